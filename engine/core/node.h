#pragma once
// Node: the element of the scene tree. A parent owns its children; freeing is deferred to the end
// of the frame through queue_free. Nodes get notified when they enter and leave the tree, once
// when they are ready (children before their parent), when their visibility changes, every frame
// while they process, on input, and on application life-cycle notifications.
//
// Visibility lives on every node: a hidden node hides its whole subtree (is_visible_in_tree).
// Process modes decide whether a node processes and receives input while the tree is paused.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_registry.h"
#include "engine/core/signal.h"

namespace zad {

class SceneTree;
class InputEvent;
class Tween;

enum class ProcessMode { Inherit, Pausable, WhenPaused, Always, Disabled };

// Application and tree notifications delivered to every node through _notification.
enum class Notification {
  WindowCloseRequest,  // the window's close button; the game decides when to quit
  FocusIn,
  FocusOut,
  ApplicationPaused,   // sent to the background
  ApplicationResumed,  // back in the foreground
  GoBackRequest,       // the platform's back request (a phone's back button)
  TranslationChanged,  // the locale changed
  Paused,              // the tree paused
  Unpaused,
};

class Node : public Registered<Node, Object> {
public:
  static constexpr const char* TYPE_NAME = "Node";
  static void bind(ClassBuilder<Node>& b);

  Node();
  ~Node() override;

  // --- names and paths ---
  const std::string& name() const { return _name; }
  void set_name(std::string name);
  // "/root/Game/UI" when in the tree, else the path from the topmost ancestor.
  std::string get_path() const;
  // The content path of the scene file this node is the root of ("" when not made by a scene).
  const std::string& scene_file_path() const { return _scene_file_path; }
  void set_scene_file_path(std::string path) { _scene_file_path = std::move(path); }

  // --- hierarchy ---
  Node* parent() const { return _parent; }
  const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
  size_t child_count() const { return _children.size(); }
  Node* child(size_t index) const;
  int index_in_parent() const;

  // Takes ownership; a duplicate name gets a numeric suffix. Returns the child.
  Node* add_child(std::unique_ptr<Node> child);
  template <class T>
  T* add_child(std::unique_ptr<T> child) {
    return static_cast<T*>(add_child(std::unique_ptr<Node>(std::move(child))));
  }
  // Constructs T, names it and adds it.
  template <class T, class... A>
  T* make_child(std::string name, A&&... args) {
    auto node = std::make_unique<T>(std::forward<A>(args)...);
    node->set_name(std::move(name));
    return add_child(std::move(node));
  }
  // Gives the child back to the caller (leaving the tree if it was in it).
  std::unique_ptr<Node> remove_child(Node* child);
  void move_child(Node* child, size_t to_index);

  // "Child/Grandchild", "../Sibling", "/root/Game"; null when absent.
  Node* get_node(std::string_view path) const;
  template <class T>
  T* get_node_as(std::string_view path) const {
    return dynamic_cast<T*>(get_node(path));
  }
  // First descendant with that name, in tree order (parent before children).
  Node* find_child(std::string_view name, bool recursive = true) const;
  bool is_ancestor_of(const Node* node) const;

  // Every descendant (optionally this node too) of type T or derived, parent before children.
  template <class T>
  std::vector<T*> find_all_of_type(bool include_self = false) const {
    std::vector<T*> out;
    collect_of_type<T>(this, include_self, out);
    return out;
  }
  // The same by registered type name (derived types included).
  std::vector<Node*> find_all_of_type_name(std::string_view type_name, bool include_self = false) const;

  // --- groups ---
  void add_to_group(const std::string& group);
  void remove_from_group(const std::string& group);
  bool is_in_group(std::string_view group) const;
  const std::vector<std::string>& groups() const { return _groups; }

  // --- tree ---
  SceneTree* get_tree() const { return _tree; }
  bool is_inside_tree() const { return _tree != nullptr; }
  bool is_ready() const { return _ready_done; }
  // Freed at the end of the frame (right away when not in a tree and without a parent: never).
  void queue_free();
  bool is_queued_for_deletion() const { return _queued_for_deletion; }

  // --- visibility ---
  bool is_visible() const { return _visible; }
  void set_visible(bool visible);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  bool is_visible_in_tree() const;

  // --- processing ---
  ProcessMode process_mode() const { return _process_mode; }
  void set_process_mode(ProcessMode mode) { _process_mode = mode; }
  // The effective mode with Inherit resolved through the ancestors (Pausable at the root).
  ProcessMode effective_process_mode() const;
  // Whether this node processes now, given the tree's pause flag.
  bool can_process() const;
  void set_process(bool enabled) { _processing = enabled; }
  bool is_processing() const { return _processing; }
  void set_process_input(bool enabled) { _processing_input = enabled; }
  bool is_processing_input() const { return _processing_input; }
  void set_process_unhandled_input(bool enabled) { _processing_unhandled_input = enabled; }
  bool is_processing_unhandled_input() const { return _processing_unhandled_input; }

  // A tween bound to this node: it follows the node's process mode and dies with the node.
  std::shared_ptr<Tween> create_tween();

  // --- signals ---
  Signal<> tree_entered;
  Signal<> tree_exiting;
  Signal<> tree_exited;
  Signal<> ready;
  Signal<> visibility_changed;
  Signal<Node*> child_entered_tree;
  Signal<Node*> child_exiting_tree;

  // --- hooks for derived types ---
  virtual void _enter_tree() {}
  virtual void _exit_tree() {}
  virtual void _ready() {}
  // Override to process every frame. The base version marks the node as not processing so that
  // idle nodes cost nothing; an override must not call it.
  virtual void _process(double delta) { _process_overridden = false; }
  virtual void _input(InputEvent& event) {}
  virtual void _unhandled_input(InputEvent& event) {}
  virtual void _notification(Notification what) {}
  // Visible-in-tree changed for this node (its own flag or an ancestor's).
  virtual void _visibility_changed() {}

  // Used by SceneTree: delivers a notification to this node and its subtree.
  void propagate_notification(Notification what);

private:
  friend class SceneTree;

  template <class T>
  static void collect_of_type(const Node* node, bool include, std::vector<T*>& out) {
    if (include) {
      if (auto* t = dynamic_cast<T*>(const_cast<Node*>(node))) out.push_back(t);
    }
    for (const auto& c : node->_children) collect_of_type<T>(c.get(), true, out);
  }

  void propagate_enter_tree(SceneTree* tree);
  void propagate_ready();
  void propagate_exit_tree();
  void propagate_visibility_changed();
  std::string unique_child_name(const std::string& wanted) const;

  std::string _name;
  std::string _scene_file_path;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::string> _groups;
  SceneTree* _tree = nullptr;
  ProcessMode _process_mode = ProcessMode::Inherit;
  bool _visible = true;
  bool _ready_done = false;
  bool _queued_for_deletion = false;
  bool _processing = true;
  bool _process_overridden = true;  // until the base _process says otherwise
  bool _processing_input = true;
  bool _processing_unhandled_input = true;
};

}  // namespace zad
