/*
 * Drives a tree of nodes frame by frame. Calls made at odd moments (input, deletions, scene
 * changes, coroutine waits) only park their data in members, and step() drains each of these at a
 * fixed point, so nodes queued for deletion are not freed in the middle of a tree walk. Node
 * references that outlive one call are mostly weak handles, checked again before use. Timers,
 * tweens and waits share runs_for() to decide whether they advance while the tree is paused.
 */
#include "engine/core/scene_tree.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree_timer.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/input/input_event.h"

namespace zad {
namespace {
SceneTree* g_current_tree = nullptr;
}

// The tree, its call queue and its input objects become current before the root enters, so enter
// and ready callbacks already find them.
SceneTree::SceneTree(std::unique_ptr<FrameClock> clock) : _clock(std::move(clock)) {
  if (!_clock) _clock = std::make_unique<FixedStepClock>();
  _previous_current = g_current_tree;
  g_current_tree = this;
  _calls.make_current();
  _input_map.make_current();
  _input_state.make_current();
  _input_state.set_event_sink([this](std::unique_ptr<InputEvent> e) { push_input(std::move(e)); });
  _root = std::make_unique<Node>();
  _root->set_name("root");
  _root->propagate_enter_tree(this);
  _root->propagate_ready();
}

SceneTree::~SceneTree() {
  // Waiting coroutines first: their frames may refer to nodes, never the other way round.
  _frame_waiters.clear();
  // Destroying these connections releases the coroutine frames their listeners hold.
  for (auto& t : _tweens) {
    t->finished.disconnect_all();
    t->step_finished.disconnect_all();
  }
  _tweens.clear();
  // A coroutine waiting in seconds() holds its timer, and the timer's connection holds the
  // coroutine. Clearing the list alone would leave that cycle alive.
  for (auto& t : _timers) t->timeout.disconnect_all();
  _timers.clear();
  _pending_scene.reset();
  _input_queue.clear();
  if (_root) {
    _root->propagate_exit_tree();
    _root.reset();
  }
  // Exit callbacks may have registered new waits since the first clear.
  _frame_waiters.clear();
  _tweens.clear();
  _timers.clear();
  _calls.flush();
  _extensions.clear();
  _input_state.set_event_sink(nullptr);
  if (g_current_tree == this) g_current_tree = _previous_current;
}

SceneTree* SceneTree::current() { return g_current_tree; }

// A second call before the swap replaces the first scene, which is destroyed without ever
// entering. Null is a valid request that leaves no current scene, hence the separate flag.
void SceneTree::change_scene(std::unique_ptr<Node> scene) {
  _pending_scene = std::move(scene);
  _scene_change_pending = true;
}

void SceneTree::step() { step(_clock->next_frame_delta()); }

void SceneTree::step(double delta) {
  _in_step = true;
  // Must advance before the waiters are looked at: they compare their registration frame with this
  // number.
  ++_frame;
  _delta = delta;

  process_input_phase();

  process_frame.emit();
  resume_frame_waiters();
  _process_list.clear();
  // The root inherits Pausable, so an unbroken chain of Inherit nodes stops while paused.
  process_nodes(_root.get(), ProcessMode::Pausable, delta);
  // Processed from a snapshot: nodes added meanwhile start next frame; nodes that leave the tree
  // meanwhile are skipped (they may already be freed, so they are compared by address only).
  _processing_nodes = true;
  _left_during_process.clear();
  for (Node* n : _process_list) {
    // A node removed and put back during this loop is still skipped this frame, because its
    // address stays listed.
    if (!_left_during_process.empty() &&
        std::find(_left_during_process.begin(), _left_during_process.end(), n) != _left_during_process.end()) {
      continue;
    }
    n->_process(delta);
  }
  _processing_nodes = false;

  process_timers_and_tweens(delta);
  // Runs before the frees and the swap, so a deletion or scene change requested by a deferred call
  // happens in this same frame.
  _calls.flush();
  process_frees();
  process_scene_swap();
  frame_post_draw_prepare.emit();
  if (_render) _render();
  _input_state.end_frame();
  _in_step = false;
}

bool SceneTree::mode_runs(ProcessMode resolved) const {
  switch (resolved) {
    case ProcessMode::Disabled:
      return false;
    case ProcessMode::Always:
      return true;
    case ProcessMode::WhenPaused:
      return _paused;
    case ProcessMode::Inherit:
    case ProcessMode::Pausable:
      return !_paused;
  }
  return true;
}

bool SceneTree::runs_for(const Node* owner, bool has_owner, ProcessMode mode) const {
  // has_owner tells a freed owner from none at all: a freed one answers false and does not fall
  // back to the mode.
  if (has_owner) return owner && owner->can_process();
  return mode_runs(mode);
}

void SceneTree::set_paused(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  notify_all(paused ? Notification::Paused : Notification::Unpaused);
}

// Held weakly, so a node queued twice, or freed earlier by other means, is simply null when its
// turn comes.
void SceneTree::queue_delete(Node* node) { _delete_queue.emplace_back(node); }

void SceneTree::push_input(std::unique_ptr<InputEvent> event) {
  if (event) _input_queue.push_back(std::move(event));
}

void SceneTree::process_input_phase() {
  // Events pushed by handlers land in the emptied queue and wait for the next frame.
  auto events = std::move(_input_queue);
  _input_queue.clear();
  for (auto& e : events) {
    // Code-pressed actions changed the state when they were pressed.
    if (!e->as<InputEventAction>()) _input_state.feed(*e, _input_map);
    deliver_input(*e);
  }
}

void SceneTree::deliver_input(InputEvent& event) {
  // A handler may deliver another event itself. Restoring the outer one keeps
  // set_input_as_handled() on the right event.
  InputEvent* previous = _current_event;
  _current_event = &event;
  input_phase(_root.get(), event, false);
  if (!event.handled() && _gui_input) {
    if (_gui_input(event)) event.set_handled();
  }
  if (!event.handled()) input_phase(_root.get(), event, true);
  _current_event = previous;
}

void SceneTree::set_input_as_handled() {
  if (_current_event) _current_event->set_handled();
}

void SceneTree::input_phase(Node* root, InputEvent& event, bool unhandled) {
  // Reverse tree order: the last, deepest node first, as the topmost thing on screen.
  std::vector<Weak<Node>> order;
  auto collect = [&](auto&& self, Node* n) -> void {
    order.emplace_back(n);
    for (auto& c : n->_children) self(self, c.get());
  };
  collect(collect, root);
  for (auto it = order.rbegin(); it != order.rend() && !event.handled(); ++it) {
    Node* n = it->get();
    if (!n || n->_tree != this || !n->can_process()) continue;
    if (unhandled) {
      if (n->_processing_unhandled_input) n->_unhandled_input(event);
    } else {
      if (n->_processing_input) n->_input(event);
    }
  }
}

void SceneTree::process_nodes(Node* node, ProcessMode inherited, double delta) {
  ProcessMode mode = node->_process_mode == ProcessMode::Inherit ? inherited : node->_process_mode;
  if (node->_processing && node->_process_overridden && mode_runs(mode)) _process_list.push_back(node);
  // Children are visited even when this node does not run: an Always child under a Disabled parent
  // still processes.
  for (auto& c : node->_children) process_nodes(c.get(), mode, delta);
}

void SceneTree::wait_frames(std::shared_ptr<CoroutineFrame> frame, int frames, Node* owner, ProcessMode mode) {
  _frame_waiters.push_back(FrameWaiter{std::move(frame), frames, Weak<Node>(owner), owner != nullptr, mode, _frame});
}

void SceneTree::resume_frame_waiters() {
  std::vector<FrameWaiter> waiting = std::move(_frame_waiters);
  _frame_waiters.clear();
  std::vector<FrameWaiter> keep;
  for (auto& w : waiting) {
    if (w.has_owner && !w.owner) continue;  // owner freed: drop the frame
    // A wait registered in this frame, even during input, cannot count it. Frames in which the
    // owner or mode is stopped do not count either.
    if (w.registered_frame >= _frame || !runs_for(w.owner.get(), w.has_owner, w.mode)) {
      keep.push_back(std::move(w));
      continue;
    }
    // next_frame(3) asked for in frame 10 drops to 2 in frame 11, to 1 in frame 12 and resumes in
    // frame 13.
    if (--w.frames_left > 0) {
      keep.push_back(std::move(w));
      continue;
    }
    w.frame->resume();
  }
  // Waits registered while resuming come after the ones still waiting.
  for (auto& w : _frame_waiters) keep.push_back(std::move(w));
  _frame_waiters = std::move(keep);
}

std::shared_ptr<SceneTreeTimer> SceneTree::create_timer(double seconds, Node* owner, ProcessMode mode) {
  auto timer = std::make_shared<SceneTreeTimer>(seconds, owner, mode);
  _timers.push_back(timer);
  return timer;
}

std::shared_ptr<Tween> SceneTree::create_tween(Node* owner, ProcessMode mode) {
  auto tween = std::make_shared<Tween>(owner, mode);
  _tweens.push_back(tween);
  return tween;
}

void SceneTree::process_timers_and_tweens(double delta) {
  // Timers created by a timeout listener are appended past this count and start next frame. One
  // created earlier in the frame, say in _process, already loses this frame's delta.
  const size_t timer_count = _timers.size();
  for (size_t i = 0; i < timer_count; ++i) {
    // A copy, not a reference: a listener that creates a timer can reallocate the vector.
    std::shared_ptr<SceneTreeTimer> t = _timers[i];
    if (t->_done) continue;
    if (t->_has_owner && !t->_owner) {
      t->_done = true;  // owner freed: never fires
      continue;
    }
    if (!runs_for(t->_owner.get(), t->_has_owner, t->_mode)) continue;
    t->_time_left -= delta;
    if (t->_time_left <= 0) {
      t->_time_left = 0;
      // Set before the emit, so a listener that changes the time left cannot make the timer fire
      // again.
      t->_done = true;
      t->timeout.emit();
    }
  }
  // Disconnecting waits until erase_if is done, since destroying a coroutine frame runs
  // destructors that could add timers to the vector being erased.
  std::vector<std::shared_ptr<SceneTreeTimer>> dead_timers;
  std::erase_if(_timers, [&](const auto& t) {
    if (t->_done) dead_timers.push_back(t);
    return t->_done;
  });
  // Dropping the connections releases coroutines that waited on a cancelled timer.
  for (auto& t : dead_timers) t->timeout.disconnect_all();

  const size_t tween_count = _tweens.size();
  for (size_t i = 0; i < tween_count; ++i) {
    std::shared_ptr<Tween> t = _tweens[i];
    if (!t->is_valid()) continue;
    if (t->_has_owner && !t->_owner) {
      t->_dead = true;
      continue;
    }
    if (t->_paused || !t->owner_runs(*this)) continue;
    t->step(delta);
  }
  std::vector<std::shared_ptr<Tween>> dead_tweens;
  std::erase_if(_tweens, [&](const auto& t) {
    if (!t->is_valid()) dead_tweens.push_back(t);
    return !t->is_valid();
  });
  for (auto& t : dead_tweens) {
    t->finished.disconnect_all();
    t->step_finished.disconnect_all();
  }
}

void SceneTree::process_frees() {
  // Destructors and exit callbacks may queue more nodes; looping frees those in this frame too.
  while (!_delete_queue.empty()) {
    auto queue = std::move(_delete_queue);
    _delete_queue.clear();
    for (auto& w : queue) {
      Node* n = w.get();
      if (!n) continue;
      if (n == _root.get()) {
        log::error("queue_free: the root node cannot be freed");
        continue;
      }
      if (Node* p = n->parent()) {
        std::unique_ptr<Node> owned = p->remove_child(n);
        owned.reset();
      } else {
        // Not ours to free: whoever holds it owns it. Clear the mark so it can be queued again.
        n->_queued_for_deletion = false;
      }
    }
  }
}

void SceneTree::process_scene_swap() {
  if (!_scene_change_pending) return;
  _scene_change_pending = false;
  if (Node* old = _current_scene.get()) {
    // A scene that was already detached has no parent and is left to whoever holds it.
    if (Node* p = old->parent()) p->remove_child(old).reset();
  }
  _current_scene.reset();
  if (_pending_scene) {
    Node* added = _root->add_child(std::move(_pending_scene));
    _current_scene.reset(added);
  }
}

// Parents come before their children. The pointers are raw, so they hold only until a node is
// freed.
std::vector<Node*> SceneTree::get_nodes_in_group(std::string_view group) const {
  std::vector<Node*> out;
  auto visit = [&](auto&& self, Node* n) -> void {
    if (n->is_in_group(group)) out.push_back(n);
    for (auto& c : n->_children) self(self, c.get());
  };
  visit(visit, _root.get());
  return out;
}

void SceneTree::call_group(std::string_view group, std::string_view method, const ValueList& args) {
  // A called method may free other members of the group; those are skipped. A failed call is
  // logged and the rest still run.
  std::vector<Weak<Node>> nodes;
  for (Node* n : get_nodes_in_group(group)) nodes.emplace_back(n);
  for (auto& w : nodes) {
    if (Node* n = w.get()) {
      CallResult r = n->call(method, args);
      if (!r.ok) log::error("call_group '" + std::string(group) + "': " + r.error);
    }
  }
}

void SceneTree::notify_all(Notification what) {
  _root->propagate_notification(what);
  notification_sent.emit(what);
}

// Only records the request; the current frame runs to its end, and a later call overwrites the
// exit code.
void SceneTree::quit(int exit_code) {
  _quit_requested = true;
  _exit_code = exit_code;
}

void SceneTree::on_node_entered(Node* node) { node_added.emit(node); }

void SceneTree::on_node_exiting(Node* node) {
  // Needed only while step() walks its raw pointers, where this node may be freed before its turn.
  if (_processing_nodes) _left_during_process.push_back(node);
  node_removed.emit(node);
}

}  // namespace zad
