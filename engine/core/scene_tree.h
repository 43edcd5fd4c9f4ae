#pragma once
// SceneTree: owns the root node, the current scene, the pause flag, the frame clock, timers,
// tweens, the end-of-frame call queue, the input map and state, and the waiting coroutines.
//
// One frame (step) is: input -> per-frame processing -> timers and tweens -> deferred calls (end of
// frame) -> frees -> scene swap -> render hook. Waits for "the next frame" resume at the start of
// the processing phase of a later frame.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/call_queue.h"
#include "engine/core/frame_clock.h"
#include "engine/core/node.h"
#include "engine/input/input_map.h"
#include "engine/input/input_state.h"

namespace zad {

class InputEvent;
class Tween;
class SceneTreeTimer;
struct CoroutineFrame;

class SceneTree {
public:
  explicit SceneTree(std::unique_ptr<FrameClock> clock = std::make_unique<FixedStepClock>());
  ~SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  // The tree most recently created and still alive (the game has one).
  static SceneTree* current();

  Node* root() const { return _root.get(); }
  // The scene under the root that change_scene swaps.
  Node* current_scene() const { return _current_scene.get(); }
  // Swaps the current scene at the end of this frame (the old one is freed).
  void change_scene(std::unique_ptr<Node> scene);
  // A change_scene asked for in this frame that has not happened yet.
  bool scene_change_pending() const { return _scene_change_pending; }

  // --- frame ---
  // Runs one frame with the clock's delta (or the given one).
  void step();
  void step(double delta);
  uint64_t frame() const { return _frame; }
  double delta() const { return _delta; }
  FrameClock& clock() { return *_clock; }
  double now() const { return _clock->now(); }
  void set_render_hook(std::function<void()> hook) { _render = std::move(hook); }

  // --- pause ---
  bool is_paused() const { return _paused; }
  void set_paused(bool paused);
  // Whether something with this resolved mode runs now.
  bool mode_runs(ProcessMode resolved) const;

  // --- deferred calls and frees ---
  void call_deferred(std::function<void()> fn) { _calls.push(std::move(fn)); }
  CallQueue& call_queue() { return _calls; }
  void queue_delete(Node* node);

  // --- input ---
  // Queued for the input phase of the next frame.
  void push_input(std::unique_ptr<InputEvent> event);
  // Delivered now through the three phases: every node's _input, the user interface, unhandled.
  void deliver_input(InputEvent& event);
  // The user interface phase; answers whether the UI consumed the event.
  void set_gui_input_handler(std::function<bool(InputEvent&)> handler) { _gui_input = std::move(handler); }
  void set_input_as_handled();
  InputMap& input_map() { return _input_map; }
  InputState& input_state() { return _input_state; }

  // --- groups ---
  std::vector<Node*> get_nodes_in_group(std::string_view group) const;
  void call_group(std::string_view group, std::string_view method, const ValueList& args = {});

  // --- notifications ---
  void notify_all(Notification what);
  Signal<Notification> notification_sent;

  // --- timers and tweens ---
  // A one-shot timer that follows the owner's process mode (or the explicit mode when no owner).
  std::shared_ptr<SceneTreeTimer> create_timer(double seconds, Node* owner = nullptr,
                                               ProcessMode mode = ProcessMode::Pausable);
  // A tween bound to a node (may be null: then it follows `mode`).
  std::shared_ptr<Tween> create_tween(Node* owner = nullptr, ProcessMode mode = ProcessMode::Pausable);
  size_t tween_count() const { return _tweens.size(); }
  size_t timer_count() const { return _timers.size(); }

  // --- coroutine waits (used by the awaitables in task.h) ---
  void wait_frames(std::shared_ptr<CoroutineFrame> frame, int frames, Node* owner, ProcessMode mode);
  size_t frame_waiter_count() const { return _frame_waiters.size(); }

  // --- extensions ---
  // Per-tree state that upper engine modules attach (the viewport, the physics space, the UI
  // root); created on first use, destroyed after the nodes when the tree goes.
  template <class T>
  T& extension() {
    auto& slot = _extensions[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // --- quitting ---
  void quit(int exit_code = 0);
  bool quit_requested() const { return _quit_requested; }
  // Whether the application quits right after it delivered a window close request. A game that
  // asks before quitting turns this off and calls quit() itself.
  void set_auto_accept_quit(bool accept) { _auto_accept_quit = accept; }
  bool is_auto_accept_quit() const { return _auto_accept_quit; }
  int exit_code() const { return _exit_code; }

  // Raised at the start of each frame's processing phase, before nodes process.
  Signal<> process_frame;
  // Raised after the frees and the scene swap, before rendering.
  Signal<> frame_post_draw_prepare;
  Signal<Node*> node_added;
  Signal<Node*> node_removed;

  // Used by Node.
  void on_node_entered(Node* node);
  void on_node_exiting(Node* node);

private:
  struct FrameWaiter {
    std::shared_ptr<CoroutineFrame> frame;
    int frames_left;
    Weak<Node> owner;
    bool has_owner;
    ProcessMode mode;
    uint64_t registered_frame;
  };

  bool runs_for(const Node* owner, bool has_owner, ProcessMode mode) const;
  void process_input_phase();
  void process_nodes(Node* node, ProcessMode inherited, double delta);
  void resume_frame_waiters();
  void process_timers_and_tweens(double delta);
  void process_frees();
  void process_scene_swap();
  void input_phase(Node* node, InputEvent& event, bool unhandled);

  std::unique_ptr<FrameClock> _clock;
  std::unique_ptr<Node> _root;
  std::unique_ptr<Node> _pending_scene;
  bool _scene_change_pending = false;
  Weak<Node> _current_scene;

  CallQueue _calls;
  InputMap _input_map;
  InputState _input_state;
  std::vector<std::unique_ptr<InputEvent>> _input_queue;
  InputEvent* _current_event = nullptr;
  std::function<bool(InputEvent&)> _gui_input;
  std::vector<Weak<Node>> _delete_queue;
  std::vector<std::shared_ptr<SceneTreeTimer>> _timers;
  std::vector<std::shared_ptr<Tween>> _tweens;
  std::vector<FrameWaiter> _frame_waiters;
  std::vector<Node*> _process_list;
  // Nodes that left the tree while the process list was being run: skipped, maybe already freed.
  std::vector<const Node*> _left_during_process;
  bool _processing_nodes = false;
  std::function<void()> _render;

  std::unordered_map<std::type_index, std::shared_ptr<void>> _extensions;
  SceneTree* _previous_current = nullptr;
  uint64_t _frame = 0;
  double _delta = 0.0;
  bool _paused = false;
  bool _quit_requested = false;
  bool _auto_accept_quit = true;
  int _exit_code = 0;
  bool _in_step = false;
};

}  // namespace zad
