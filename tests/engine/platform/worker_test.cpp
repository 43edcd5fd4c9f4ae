/*
 * Checks that a Worker runs a job on its own thread and its completion on the main thread, at the
 * end of a tree frame. A test therefore starts a job and then steps frames until the completion
 * has set a flag. The thread is joined before the completion runs, so plain locals written by the
 * job can be read afterwards without a lock. Joining by hand or destroying the worker waits for
 * the job but drops the completion. The last test drives the inbox for posted calls without a
 * tree.
 */
#include "engine/platform/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/platform/main_thread_inbox.h"
#include "support/headless_tree.h"

namespace zad {
namespace {

class WorkerTest : public testing::HeadlessTree {
protected:
  // The switch is static and outlives a test, so it is turned on again for the next one.
  ~WorkerTest() override { Worker::set_threads_available(true); }

  // Steps frames until the flag is set (the job runs in real time, the tree in fixed steps).
  bool frames_until(const bool& flag, int limit = 2000) {
    // The flag can be a plain bool because completions set it on this thread, inside frames(1).
    // Running out of rounds returns false, so a hung job fails the test instead of blocking it.
    for (int i = 0; i < limit && !flag; ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return flag;
  }
};

TEST_F(WorkerTest, CompletionRunsOnTheMainLoopAtFrameEndWhilePaused) {
  tree.set_paused(true);
  Worker worker;
  const auto main_id = std::this_thread::get_id();
  std::thread::id job_thread;
  bool done = false;
  uint64_t done_frame = 0;
  int result = 0;
  ASSERT_TRUE(worker.start(
      [&] {
        job_thread = std::this_thread::get_id();
        result = 42;
      },
      [&] {
        EXPECT_EQ(std::this_thread::get_id(), main_id);
        EXPECT_FALSE(worker.busy());  // the thread is joined before the completion runs
        done = true;
        done_frame = tree.frame();
      }));
  EXPECT_TRUE(worker.busy());
  EXPECT_FALSE(done);  // never synchronously
  ASSERT_TRUE(frames_until(done));
  EXPECT_NE(job_thread, main_id);
  EXPECT_EQ(result, 42);
  EXPECT_TRUE(tree.is_paused());
  EXPECT_GT(done_frame, 0u);
}

TEST_F(WorkerTest, CompletionMayStartTheNextJobAndOnlyOneRunsAtATime) {
  Worker worker;
  std::vector<int> order;
  bool all_done = false;
  // n is captured by value because both lambdas run after this call may have returned; run itself
  // is captured by reference and outlives them.
  std::function<void(int)> run = [&](int n) {
    ASSERT_TRUE(worker.start([&order, n] { order.push_back(n); },
                             [&, n] {
                               if (n < 3) {
                                 run(n + 1);
                               } else {
                                 all_done = true;
                               }
                             }));
    // Also reached from inside a completion through run(n + 1), so the refusal is checked for each
    // of the three jobs.
    EXPECT_FALSE(worker.start([] {}, [] {}));  // busy: refused, nothing runs
  };
  run(1);
  ASSERT_TRUE(frames_until(all_done));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(WorkerTest, JoinTakesTheThreadAndItsCompletionIsDropped) {
  Worker worker;
  std::atomic<bool> job_ran{false};
  bool completed = false;
  ASSERT_TRUE(worker.start([&] { job_ran = true; }, [&] { completed = true; }));
  // True means there was a thread to take; the second call below finds none and returns false.
  EXPECT_TRUE(worker.join());
  EXPECT_TRUE(job_ran);
  EXPECT_FALSE(worker.busy());
  EXPECT_FALSE(worker.join());
  frames(5);
  EXPECT_FALSE(completed);
}

TEST_F(WorkerTest, WithoutThreadsTheCallerRunsTheJobHere) {
  Worker::set_threads_available(false);
  Worker worker;
  EXPECT_FALSE(worker.start([] { FAIL() << "must not run"; }, [] {}));
  std::vector<std::string> steps;
  // Both calls run before this returns, job first, so no frame needs to be stepped.
  Worker::run_here([&] { steps.push_back("job"); }, [&] { steps.push_back("done"); });
  EXPECT_EQ(steps, (std::vector<std::string>{"job", "done"}));
}

TEST_F(WorkerTest, DestroyedWorkerWaitsAndNeverCompletes) {
  bool completed = false;
  std::atomic<bool> job_ran{false};
  {
    Worker worker;
    ASSERT_TRUE(worker.start(
        [&] {
          // Keeps the job running when the scope closes, so that the destructor really has to wait
          // for it.
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          job_ran = true;
        },
        [&] { completed = true; }));
  }
  EXPECT_TRUE(job_ran);
  frames(5);
  EXPECT_FALSE(completed);
}

TEST(MainThreadInbox, PostedCallsWaitForDrainWithoutATree) {
  int ran = 0;
  // The posting thread has ended before the check, so a count of 0 shows that posting merely
  // queues the call.
  std::thread([&] { MainThreadInbox::post([&] { ++ran; }); }).join();
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(MainThreadInbox::drain(), 1u);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace zad
