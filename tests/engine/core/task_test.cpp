/*
 * Exercises coroutines that wait for frames, time, signals, tweens or other tasks, and checks that
 * none outlives what it depends on. Sequencer's coroutines write to a journal after each wait, so
 * the journal shows exactly which waits were resumed. The lifetime tests compare the number of
 * live tasks before and after, which catches a suspended coroutine that would otherwise be left
 * behind unnoticed.
 */
#include "engine/core/task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_tree.h"

namespace zad {
namespace {

using testing::HeadlessTree;
using TaskTest = HeadlessTree;

class Sequencer : public Node {
public:
  std::vector<std::string>* journal = nullptr;
  Signal<int> poked;

  Task run_frames() {
    journal->push_back("start");
    co_await next_frame();
    journal->push_back("frame " + std::to_string(get_tree()->frame()));
    co_await next_frame(2);
    journal->push_back("frame " + std::to_string(get_tree()->frame()));
  }
  Task run_seconds(double s) {
    co_await seconds(s);
    journal->push_back("seconds done");
  }
  Task run_signal() {
    // The wait yields the value the signal was raised with, so emitting 42 gives "poked 42".
    int v = co_await wait_for(poked);
    journal->push_back("poked " + std::to_string(v));
  }
  // A coroutine keeps its parameters in its frame, so the suspended task shares ownership of the
  // tween it is waiting for.
  Task run_tween(std::shared_ptr<Tween> t) {
    co_await wait_for(*t);
    journal->push_back("tween done");
  }
  Task run_child() {
    co_await run_seconds(0.1);
    journal->push_back("child awaited");
  }
};

TEST_F(TaskTest, WaitsForFramesSecondsAndSignals) {
  std::vector<std::string> j;
  auto* s = add<Sequencer>("s");
  s->journal = &j;
  // The returned task is thrown away, and the coroutine still carries on. It runs at once up to
  // its first wait, which is why "start" is there before any frame.
  s->run_frames();
  EXPECT_EQ(j, (std::vector<std::string>{"start"}));
  frames(4);
  // The first wait ends in frame 1 and the second, two frames long, in frame 3; the fourth frame
  // adds nothing.
  EXPECT_EQ(j, (std::vector<std::string>{"start", "frame 1", "frame 3"}));

  j.clear();
  Task t = s->run_seconds(0.5);
  // The two steps of 0.45 and 0.1 lie on either side of the 0.5 second wait, so the task is seen
  // both unfinished and done.
  seconds(0.45);
  EXPECT_FALSE(t.done());
  seconds(0.1);
  EXPECT_TRUE(t.done());

  j.clear();
  s->run_signal();
  // The waiter resumes inside emit, so no frame has to run before the check.
  s->poked.emit(42);
  EXPECT_EQ(j, (std::vector<std::string>{"poked 42"}));
}

TEST_F(TaskTest, AwaitingATaskContinuesWhenItFinishes) {
  std::vector<std::string> j;
  auto* s = add<Sequencer>("s");
  s->journal = &j;
  s->run_child();
  seconds(0.2);
  EXPECT_EQ(j, (std::vector<std::string>{"seconds done", "child awaited"}));
}

TEST_F(TaskTest, BoundCoroutineNeverResumesAfterItsNodeIsFreedAndLeaksNothing) {
  const size_t before = Task::live_count();
  std::vector<std::string> j;
  auto* s = add<Sequencer>("s");
  s->journal = &j;
  s->run_frames();
  s->run_seconds(1.0);
  s->run_signal();
  // All three coroutines are suspended and counted: one on a frame, one on time and one on a
  // signal.
  EXPECT_EQ(Task::live_count(), before + 3);
  s->queue_free();
  seconds(1.5);
  // The node lives until the end of frame 1, so the first frame wait still resumes; nothing after.
  EXPECT_EQ(j, (std::vector<std::string>{"start", "frame 1"}));
  EXPECT_EQ(Task::live_count(), before);
}

TEST_F(TaskTest, AKilledTweenNeverResumesItsWaiterAndFreesIt) {
  const size_t before = Task::live_count();
  std::vector<std::string> j;
  auto* s = add<Sequencer>("s");
  s->journal = &j;
  auto tween = s->create_tween();
  tween->tween_interval(0.5);
  // The frame holds the tween too: killing must still break the cycle.
  s->run_tween(tween);
  // Watches the tween without owning it. Once the test gives up its own pointer, the tween can
  // only expire if the coroutine frame that shares it is destroyed too.
  std::weak_ptr<Tween> weak = tween;
  tween->kill();
  tween.reset();
  frames(2);
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(Task::live_count(), before);
  EXPECT_TRUE(weak.expired());
}

TEST_F(TaskTest, WaitsInsideANodeThatRunsWhilePausedKeepRunning) {
  std::vector<std::string> j;
  auto* menu = add<Sequencer>("menu");
  menu->journal = &j;
  menu->set_process_mode(ProcessMode::Always);
  auto* room = add<Sequencer>("room");
  room->journal = &j;
  tree.set_paused(true);
  menu->run_seconds(0.1);
  room->run_seconds(0.1);
  // Both waits are long over by the clock, but only the menu's has counted the paused time. The
  // room's wait finishes after the pause is lifted.
  seconds(0.5);
  EXPECT_EQ(j, (std::vector<std::string>{"seconds done"}));
  tree.set_paused(false);
  seconds(0.2);
  EXPECT_EQ(j.size(), 2u);
}

Task wait_for_poke(Sequencer* self, Sequencer* source) {
  co_await wait_for(source->poked);
  self->journal->push_back("never");
}

TEST_F(TaskTest, ADestroyedSignalDestroysItsWaiter) {
  const size_t before = Task::live_count();
  std::vector<std::string> j;
  auto* s = add<Sequencer>("s");
  s->journal = &j;
  auto* other = add<Sequencer>("other");
  // Waits on another node's signal; that node goes away.
  wait_for_poke(s, other);
  EXPECT_EQ(Task::live_count(), before + 1);
  // Only the node with the signal goes away. The node passed as self stays alive, so the waiter
  // must end because of the signal alone.
  other->queue_free();
  frames(1);
  EXPECT_EQ(Task::live_count(), before);
  EXPECT_TRUE(j.empty());
}

Task await_unfinished(Sequencer* self, Sequencer* child) {
  Task task = child->run_signal();
  // The inner task waits for a poke that never comes, so this wait can end only by destruction.
  co_await task;
  self->journal->push_back("never");
}

TEST_F(TaskTest, AnAwaiterOfATaskDestroyedUnfinishedIsDestroyedToo) {
  const size_t before = Task::live_count();
  std::vector<std::string> j;
  auto* s = add<Sequencer>("s");
  s->journal = &j;
  auto* child = add<Sequencer>("child");
  child->journal = &j;
  // The awaiter holds the task it waits on; the task's frame goes with its node.
  await_unfinished(s, child);
  // One for the inner task and one for the coroutine awaiting it. Freeing the child must bring
  // down both, although the awaiter's own node is still there.
  EXPECT_EQ(Task::live_count(), before + 2);
  child->queue_free();
  frames(1);
  EXPECT_EQ(Task::live_count(), before);
  EXPECT_TRUE(j.empty());
}

// A generation counter cancels stale delayed actions: only the newest request acts.
TEST_F(TaskTest, GenerationCounterPatternDropsStaleRequests) {
  struct Hinter : Node {
    int generation = 0;
    std::vector<int> shown;
    Task show_later(int value) {
      // Request 1 takes number 1, and request 2 raises the counter to 2 at 0.2 seconds. When the
      // first wakes at 0.5 seconds, 1 no longer equals 2 and it shows nothing; the second wakes at
      // about 0.7 and still matches.
      int mine = ++generation;
      // Qualified because inside this test body the plain name would find the fixture's own
      // seconds, which steps the tree instead of giving something to await.
      co_await zad::seconds(0.5);
      if (mine == generation) shown.push_back(value);
    }
  };
  auto* h = add<Hinter>("h");
  h->show_later(1);
  seconds(0.2);
  h->show_later(2);
  seconds(1.0);
  EXPECT_EQ(h->shown, (std::vector<int>{2}));
}

}  // namespace
}  // namespace zad
