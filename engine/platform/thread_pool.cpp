/*
 * Runs queued jobs on background threads, which submit starts one per call until _wanted are
 * running.
 */
#include "engine/platform/thread_pool.h"

#include <algorithm>
#include <system_error>

namespace zad {

ThreadPool::ThreadPool(unsigned threads) {
  if (threads == 0) {
    const unsigned hw = std::thread::hardware_concurrency();
    // hardware_concurrency may answer 0 for unknown, which gives one thread; 8 gives 7, cut to 4.
    threads = std::clamp(hw > 1 ? hw - 1 : 1u, 1u, 4u);
  }
  _wanted = threads;
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(_mutex);
    // Set under the lock, so a worker cannot miss it between testing the condition and going to
    // sleep.
    _stopping = true;
  }
  _wake.notify_all();
  for (std::thread& t : _threads) t.join();
}

bool ThreadPool::submit(std::function<void()> job, bool first) {
  std::lock_guard lock(_mutex);
  if (_threads.size() < _wanted) {
    try {
      _threads.emplace_back([this] { run(); });
    } catch (const std::system_error&) {
      // With one thread already running, the job is still queued, and the next submit tries again.
      if (_threads.empty()) return false;
    }
  }
  if (first) {
    _jobs.push_front(std::move(job));
  } else {
    _jobs.push_back(std::move(job));
  }
  _wake.notify_one();
  return true;
}

void ThreadPool::run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
      if (_jobs.empty()) return;  // stopping, and everything queued has run
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    // Runs unlocked, so other threads can queue and take jobs meanwhile.
    job();
  }
}

}  // namespace zad
