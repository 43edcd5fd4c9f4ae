/*
 * Keeps the ownership tree of nodes and passes tree entry, readiness, exit, visibility and
 * notifications through it. A node's _tree pointer is set on entry and cleared on exit, and
 * add_child and remove_child start those walks only when the parent is itself in a tree. Entry
 * runs from parent to children, readiness and exit hooks from children to parent. Hooks and signal
 * handlers run in the middle of these walks and may change the child lists, so the loops go by
 * index and recheck the size.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"

namespace zad {

// Name, visibility and mode writes go through the setters, so by-name access keeps the same rules
// as direct calls.
void Node::bind(ClassBuilder<Node>& b) {
  b.property("name", &Node::name, &Node::set_name);
  b.property("visible", &Node::is_visible, &Node::set_visible);
  b.property("process_mode", &Node::process_mode, &Node::set_process_mode);
  b.method("show", &Node::show);
  b.method("hide", &Node::hide);
  b.method("queue_free", &Node::queue_free);
  b.method("add_to_group", &Node::add_to_group, {"group"});
  b.method("is_in_group", &Node::is_in_group, {"group"});
  b.method("is_visible_in_tree", &Node::is_visible_in_tree);
  b.method("get_path", &Node::get_path);
}

Node::Node() { _name = "Node"; }

Node::~Node() {
  // Children go first so that each sees a valid parent while it is destroyed.
  while (!_children.empty()) _children.pop_back();
}

void Node::set_name(std::string name) {
  if (name.empty()) name = "Node";
  if (_parent) {
    _name.clear();  // so that the node does not clash with itself
    // Without the clear above, setting "Box" on a node already called "Box" would turn it into
    // "Box2".
    _name = _parent->unique_child_name(name);
    return;
  }
  _name = std::move(name);
}

// Collects the nodes upward, then joins them in reverse with a slash before each name.
std::string Node::get_path() const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n; n = n->_parent) chain.push_back(n);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    path += "/";
    path += (*it)->_name;
  }
  return path;
}

Node* Node::child(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }

int Node::index_in_parent() const {
  if (!_parent) return -1;
  const auto& siblings = _parent->_children;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

// Tries the wanted name, then appends 2, 3 and so on: with "Coin" and "Coin2" taken the answer is
// "Coin3". The number is appended, not increased, so a taken "Box2" becomes "Box22".
std::string Node::unique_child_name(const std::string& wanted) const {
  auto taken = [this](const std::string& n) {
    return std::any_of(_children.begin(), _children.end(), [&](const auto& c) { return c->_name == n; });
  };
  if (!taken(wanted)) return wanted;
  for (int i = 2;; ++i) {
    std::string candidate = wanted + std::to_string(i);
    if (!taken(candidate)) return candidate;
  }
}

Node* Node::add_child(std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  if (child->_parent) {
    log::error("add_child: node '" + child->_name + "' already has a parent");
    return nullptr;
  }
  Node* raw = child.get();
  // Chosen before the child joins the list, where its own name would count as taken.
  raw->_name = unique_child_name(raw->_name);
  raw->_parent = this;
  _children.push_back(std::move(child));
  if (_tree) {
    // The whole subtree enters before any of it is made ready by this call, so a _ready hook can
    // rely on its relatives within the subtree being in the tree.
    raw->propagate_enter_tree(_tree);
    child_entered_tree.emit(raw);
    raw->propagate_ready();
  }
  return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
  auto it = std::find_if(_children.begin(), _children.end(), [child](const auto& c) { return c.get() == child; });
  if (it == _children.end()) return nullptr;
  if (_tree) {
    child_exiting_tree.emit(child);
    // Runs while the child is still linked, so exit hooks can reach their parent.
    child->propagate_exit_tree();
  }
  // Find again: exit notifications may have moved siblings.
  it = std::find_if(_children.begin(), _children.end(), [child](const auto& c) { return c.get() == child; });
  // A handler may already have taken the child out, leaving nothing to give back.
  if (it == _children.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  _children.erase(it);
  owned->_parent = nullptr;
  return owned;
}

void Node::move_child(Node* child, size_t to_index) {
  auto it = std::find_if(_children.begin(), _children.end(), [child](const auto& c) { return c.get() == child; });
  if (it == _children.end()) return;
  std::unique_ptr<Node> owned = std::move(*it);
  _children.erase(it);
  // The index counts positions after the removal: in A, B, C, moving A to 1 gives B, A, C. Larger
  // values mean the end.
  to_index = std::min(to_index, _children.size());
  _children.insert(_children.begin() + static_cast<long>(to_index), std::move(owned));
}

// An absolute path first climbs to the topmost ancestor, whose name must match the first part; the
// rest is then walked down like a relative path. An empty path gives this node itself.
Node* Node::get_node(std::string_view path) const {
  const Node* node = this;
  if (!path.empty() && path.front() == '/') {
    while (node->_parent) node = node->_parent;
    path.remove_prefix(1);
    // "/root/..." names the topmost node itself first.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    if (first != node->_name) return nullptr;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  // The node test ends the walk with null after a missing child or a ".." above the top.
  while (!path.empty() && node) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Skipping empty parts lets "A//B" and a trailing slash resolve.
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      node = node->_parent;
      continue;
    }
    const Node* next = nullptr;
    for (const auto& c : node->_children) {
      if (c->_name == part) {
        next = c.get();
        break;
      }
    }
    node = next;
  }
  return const_cast<Node*>(node);
}

// Searches depth first, so a match deep below the first child wins over the second child itself.
Node* Node::find_child(std::string_view name, bool recursive) const {
  for (const auto& c : _children) {
    if (c->_name == name) return c.get();
    if (recursive) {
      if (Node* found = c->find_child(name, true)) return found;
    }
  }
  return nullptr;
}

bool Node::is_ancestor_of(const Node* node) const {
  for (const Node* n = node ? node->_parent : nullptr; n; n = n->_parent) {
    if (n == this) return true;
  }
  return false;
}

std::vector<Node*> Node::find_all_of_type_name(std::string_view type_name, bool include_self) const {
  std::vector<Node*> out;
  // The lambda receives itself as an argument because it has no name to call in its own body.
  auto visit = [&](auto&& self, const Node* n, bool include) -> void {
    if (include && n->is_class(type_name)) out.push_back(const_cast<Node*>(n));
    for (const auto& c : n->_children) self(self, c.get(), true);
  };
  visit(visit, this, include_self);
  return out;
}

void Node::add_to_group(const std::string& group) {
  if (!is_in_group(group)) _groups.push_back(group);
}

void Node::remove_from_group(const std::string& group) { std::erase(_groups, group); }

bool Node::is_in_group(std::string_view group) const {
  return std::find(_groups.begin(), _groups.end(), group) != _groups.end();
}

void Node::queue_free() {
  if (_queued_for_deletion) return;
  SceneTree* tree = _tree ? _tree : SceneTree::current();
  if (!tree) {
    log::warning("queue_free: no scene tree for node '" + _name + "'");
    return;
  }
  // Set only once a tree is found, so a call that failed for lack of one can be repeated later;
  // afterwards it keeps the node from being queued twice.
  _queued_for_deletion = true;
  tree->queue_delete(this);
}

void Node::set_visible(bool visible) {
  if (_visible == visible) return;
  _visible = visible;
  // Under a hidden ancestor the visible-in-tree state does not change, so only the signal fires
  // and the _visibility_changed hooks are left out.
  bool parent_visible = !_parent || _parent->is_visible_in_tree();
  visibility_changed.emit();
  if (parent_visible) propagate_visibility_changed();
}

void Node::propagate_visibility_changed() {
  _visibility_changed();
  for (size_t i = 0; i < _children.size(); ++i) {
    Node* c = _children[i].get();
    // A child hidden by its own flag was not visible before or after, and neither was anything
    // below it.
    if (c->_visible) {
      c->visibility_changed.emit();
      c->propagate_visibility_changed();
    }
  }
}

bool Node::is_visible_in_tree() const {
  for (const Node* n = this; n; n = n->_parent) {
    if (!n->_visible) return false;
  }
  return true;
}

// The nearest node with a mode of its own decides, starting with this one.
ProcessMode Node::effective_process_mode() const {
  for (const Node* n = this; n; n = n->_parent) {
    if (n->_process_mode != ProcessMode::Inherit) return n->_process_mode;
  }
  return ProcessMode::Pausable;
}

bool Node::can_process() const {
  SceneTree* tree = _tree ? _tree : SceneTree::current();
  ProcessMode mode = effective_process_mode();
  // With no tree there is no pause state to ask, so only Disabled stops the node.
  return tree ? tree->mode_runs(mode) : mode != ProcessMode::Disabled;
}

std::shared_ptr<Tween> Node::create_tween() {
  SceneTree* tree = _tree ? _tree : SceneTree::current();
  if (!tree) {
    log::error("create_tween: node '" + _name + "' is not in a scene tree");
    // Callers get a usable object even on failure, but no tree is told about this tween.
    return std::make_shared<Tween>(this, ProcessMode::Pausable);
  }
  return tree->create_tween(this);
}

void Node::propagate_notification(Notification what) {
  // A handler may free this node, so the weak handle is checked before its members are touched
  // again.
  Weak<Node> self(this);
  _notification(what);
  if (!self) return;
  for (size_t i = 0; i < _children.size(); ++i) {
    Weak<Node> c(_children[i].get());
    c->propagate_notification(what);
    if (!self) return;
  }
}

void Node::propagate_enter_tree(SceneTree* tree) {
  _tree = tree;
  // The tree pointer and registration come first, so that _enter_tree can already use the tree.
  tree->on_node_entered(this);
  _enter_tree();
  tree_entered.emit();
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->propagate_enter_tree(tree);
}

void Node::propagate_ready() {
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->propagate_ready();
  // Runs once in a node's life, even if it leaves and enters again. The flag also stops a second
  // call for a child that add_child made ready during this loop. The tree check skips a node that
  // a child's hook has taken out.
  if (!_ready_done && _tree) {
    _ready_done = true;
    _ready();
    ready.emit();
  }
}

void Node::propagate_exit_tree() {
  tree_exiting.emit();
  for (size_t i = _children.size(); i-- > 0;) {
    // An exit handler may have shortened the list since the index was taken.
    if (i < _children.size()) _children[i]->propagate_exit_tree();
  }
  _exit_tree();
  if (_tree) _tree->on_node_exiting(this);
  // Cleared after _exit_tree, which may still need the tree, and before tree_exited, whose
  // handlers see the node as outside.
  _tree = nullptr;
  tree_exited.emit();
}

}  // namespace zad
