#pragma once
// Worker: runs one job at a time on a thread of its own and hands the completion back to the
// main loop, at the end of a frame (through MainThreadInbox). The owner keeps the queue; the
// Worker only knows the job in flight.
//
// Before the completion runs, the Worker waits for its thread and forgets it, so the completion
// may start the next job. join() (a flush at program end) waits for the thread at once; the
// completion that thread posted is then dropped, and the caller handles the job's result itself.
// A Worker destroyed with a job in flight waits for it; its completion never runs.
//
// The job must touch only data it owns (its inputs are copies) and files under their locks.

#include <functional>
#include <memory>

namespace zad {

class Worker {
public:
  Worker();
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Main thread. Starts `job` on a new thread; `on_done` runs later on the main loop. False (and
  // nothing runs) when a job is in flight or no thread can be started: the caller then runs the
  // job on the main loop itself (run_here).
  bool start(std::function<void()> job, std::function<void()> on_done);
  // Runs the job and its completion now, on the calling (main) thread.
  static void run_here(const std::function<void()>& job, const std::function<void()>& on_done);

  // A thread is recorded (started and not yet completed or joined).
  bool busy() const;
  // Waits for the thread in flight, if any, and forgets it. Answers whether there was one.
  bool join();

  // Jobs of every Worker whose thread is still running them (completions not counted). A headless
  // run steps game time much faster than the clock, and uses this to keep game time from racing
  // past a job that real time is still doing.
  static int jobs_running();

  // Tests: make every start() fail as if the system had no threads left.
  static void set_threads_available(bool available);

private:
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace zad
