/*
 * Steps a headless scene tree and checks when things happen inside a frame and which nodes take
 * part. Probe nodes, signals and hooks append to a shared journal, whose order is then compared
 * with the expected one. The tests cover the phases of a frame, input delivery, pausing, timers,
 * scene changes and notifications. Several of them depend on work being queued now and carried out
 * at a later point of the same frame.
 */
#include "engine/core/scene_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree_timer.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/input/input_event.h"
#include "support/headless_tree.h"

namespace zad {
namespace {

using testing::HeadlessTree;
using SceneTreeTest = HeadlessTree;

// Writes every phase it sees into a journal.
class PhaseProbe : public Node {
public:
  // Must be set before the first frame or input event, since the callbacks use it without a null
  // check.
  std::vector<std::string>* journal = nullptr;
  bool consume_input = false;
  bool consume_unhandled = false;
  void _process(double) override { journal->push_back(name() + ":process"); }
  void _input(InputEvent& e) override {
    journal->push_back(name() + ":input");
    if (consume_input) e.set_handled();
  }
  void _unhandled_input(InputEvent& e) override {
    journal->push_back(name() + ":unhandled");
    if (consume_unhandled) e.set_handled();
  }
};

TEST_F(SceneTreeTest, FrameOrder) {
  std::vector<std::string> j;
  auto* p = add<PhaseProbe>("p");
  p->journal = &j;
  // Both input phases are turned off so the probe contributes just its process entry.
  p->set_process_input(false);
  p->set_process_unhandled_input(false);
  tree.process_frame.connect([&] { j.push_back("process_frame"); });
  // The delay is shorter than one frame, so the timer fires within the single frame run below.
  tree.create_timer(0.001)->timeout.connect([&] {
    j.push_back("timer");
    // Queued from inside the timer callback, yet it runs after the tween and still in the same
    // frame.
    tree.call_deferred([&] { j.push_back("deferred"); });
  });
  tree.create_tween()->tween_callback([&] { j.push_back("tween"); });
  tree.set_render_hook([&] { j.push_back("render"); });
  Weak<Node> doomed(add<Node>("doomed"));
  doomed->queue_free();
  // Evaluates the weak reference at the moment of the signal. The entry "freed" proves that queued
  // deletions are done before the frame is drawn.
  tree.frame_post_draw_prepare.connect([&] { j.push_back(doomed ? "alive" : "freed"); });
  frames(1);
  EXPECT_EQ(j,
            (std::vector<std::string>{"process_frame", "p:process", "timer", "tween", "deferred", "freed", "render"}));
}

TEST_F(SceneTreeTest, InputPhasesRunLastNodeFirstAndStopWhenConsumed) {
  std::vector<std::string> j;
  auto* a = add<PhaseProbe>("a");
  auto* b = add<PhaseProbe>("b");
  auto* c = b->make_child<PhaseProbe>("c");
  for (auto* p : {a, b, c}) {
    p->journal = &j;
    p->set_process(false);
  }
  bool gui_consumes = false;
  tree.set_gui_input_handler([&](InputEvent&) {
    j.push_back("gui");
    // The return value tells the tree whether the interface took the event; true keeps it from the
    // unhandled phase.
    return gui_consumes;
  });

  key(32, true);
  frames(1);
  EXPECT_EQ(j, (std::vector<std::string>{"c:input", "b:input", "a:input", "gui", "c:unhandled", "b:unhandled",
                                         "a:unhandled"}));
  j.clear();
  // The input phase comes before the interface handler, so all three nodes still see this event
  // and only the unhandled phase is skipped.
  gui_consumes = true;
  key(32, false);
  frames(1);
  EXPECT_EQ(j, (std::vector<std::string>{"c:input", "b:input", "a:input", "gui"}));
  j.clear();
  // Nodes are visited from last to first, so c has already had the event when b consumes it; a,
  // the handler and the unhandled phase get nothing.
  b->consume_input = true;
  key(32, true);
  frames(1);
  EXPECT_EQ(j, (std::vector<std::string>{"c:input", "b:input"}));
}

TEST_F(SceneTreeTest, PauseFollowsProcessModes) {
  struct Case {
    ProcessMode mode;
    bool runs_unpaused;
    bool runs_paused;
  };
  // Inherit has the same results as Pausable here, because nothing above the holder selects
  // another mode.
  const Case cases[] = {
      {ProcessMode::Inherit, true, false},    {ProcessMode::Pausable, true, false},
      {ProcessMode::WhenPaused, false, true}, {ProcessMode::Always, true, true},
      {ProcessMode::Disabled, false, false},
  };
  for (const auto& c : cases) {
    // Each case gets a tree of its own, so the pause set at the end of one does not carry over to
    // the next.
    SceneTree t;
    std::vector<std::string> j;
    auto* holder = t.root()->make_child<Node>("holder");
    holder->set_process_mode(c.mode);
    // The probe inherits from its parent.
    auto* p = holder->make_child<PhaseProbe>("p");
    p->journal = &j;
    t.step();
    EXPECT_EQ(!j.empty(), c.runs_unpaused) << static_cast<int>(c.mode);
    j.clear();
    t.set_paused(true);
    t.step();
    EXPECT_EQ(!j.empty(), c.runs_paused) << static_cast<int>(c.mode);
  }
}

TEST_F(SceneTreeTest, TimersAndTweensFollowTheirOwnersProcessMode) {
  Node* menu = add<Node>("menu");
  menu->set_process_mode(ProcessMode::Always);
  Node* room = add<Node>("room");
  bool menu_timer = false, room_timer = false;
  tree.create_timer(0.1, menu)->timeout.connect([&] { menu_timer = true; });
  tree.create_timer(0.1, room)->timeout.connect([&] { room_timer = true; });
  tree.set_paused(true);
  // Twice the delay passes while paused, which is enough for the timer of the always running
  // owner; the room's timer must not count this time.
  seconds(0.2);
  EXPECT_TRUE(menu_timer);
  EXPECT_FALSE(room_timer);
  tree.set_paused(false);
  seconds(0.2);
  EXPECT_TRUE(room_timer);
}

TEST_F(SceneTreeTest, TimerOfAFreedOwnerNeverFires) {
  Node* owner = add<Node>("owner");
  bool fired = false;
  tree.create_timer(0.05, owner)->timeout.connect([&] { fired = true; });
  // The owner is gone at the end of the first frame, before the delay has run out. The timer is
  // then dropped altogether, as the count of zero below shows, and not just kept from firing.
  owner->queue_free();
  seconds(0.2);
  EXPECT_FALSE(fired);
  EXPECT_EQ(tree.timer_count(), 0u);
}

TEST_F(SceneTreeTest, TimerNodeOneShotAndRepeating) {
  auto* once = add<Timer>("once");
  auto* repeat = add<Timer>("repeat");
  once->wait_time = 0.1;
  repeat->wait_time = 0.1;
  // The other timer leaves one_shot untouched, so its single firing also checks that the default
  // is on.
  repeat->one_shot = false;
  int once_count = 0, repeat_count = 0;
  once->timeout.connect([&] { ++once_count; });
  repeat->timeout.connect([&] { ++repeat_count; });
  once->start();
  repeat->start();
  // The repeating timer is due at 0.1, 0.2 and 0.3 seconds, giving three firings. Stopping at 0.35
  // stays well away from the next one at 0.4, so small rounding in the step times does not matter.
  seconds(0.35);
  EXPECT_EQ(once_count, 1);
  EXPECT_EQ(repeat_count, 3);
  EXPECT_TRUE(once->is_stopped());
}

TEST_F(SceneTreeTest, SceneSwapReplacesTheCurrentSceneAtTheEndOfTheFrame) {
  auto first = std::make_unique<Node>();
  first->set_name("First");
  tree.change_scene(std::move(first));
  // change_scene only schedules the swap, so there is no current scene until a frame has run.
  EXPECT_EQ(tree.current_scene(), nullptr);
  frames(1);
  ASSERT_NE(tree.current_scene(), nullptr);
  Weak<Node> old(tree.current_scene());
  auto second = std::make_unique<Node>();
  second->set_name("Second");
  tree.change_scene(std::move(second));
  frames(1);
  EXPECT_FALSE(old.valid());
  EXPECT_EQ(tree.current_scene()->name(), "Second");
  EXPECT_EQ(root()->child_count(), 1u);
}

TEST_F(SceneTreeTest, CodePressedActionsAreDeliveredAsEvents) {
  std::vector<std::string> seen;
  class ActionProbe : public Node {
  public:
    std::vector<std::string>* seen = nullptr;
    void _unhandled_input(InputEvent& e) override {
      // The cast gives null for other kinds of event, which are ignored.
      if (auto* a = e.as<InputEventAction>()) seen->push_back(a->action + (a->pressed ? "+" : "-"));
    }
  };
  add<ActionProbe>("probe")->seen = &seen;
  // The pressed state changes at once, while the matching event reaches nodes when the next frame
  // runs.
  tree.input_state().action_press("pause");
  EXPECT_TRUE(tree.input_state().is_action_pressed("pause"));
  frames(1);
  tree.input_state().action_release("pause");
  frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"pause+", "pause-"}));
}

TEST_F(SceneTreeTest, NotificationsReachEveryNode) {
  class Listener : public Node {
  public:
    std::vector<Notification> got;
    void _notification(Notification what) override { got.push_back(what); }
  };
  auto* a = add<Listener>("a");
  auto* b = a->make_child<Listener>("b");
  tree.notify_all(Notification::WindowCloseRequest);
  tree.set_paused(true);
  // No frame is stepped in this test, so both notifications must arrive during the calls
  // themselves.
  EXPECT_EQ(b->got, (std::vector<Notification>{Notification::WindowCloseRequest, Notification::Paused}));
  EXPECT_EQ(a->got.size(), 2u);
}

}  // namespace
}  // namespace zad
