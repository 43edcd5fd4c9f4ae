#pragma once
// ThreadPool: a few threads that run queued jobs in the background (decoding images ahead of a
// room). Jobs start in the order queued; the pool starts its threads on the first job and joins
// them when it goes, after the queued jobs have run. Jobs touch only what they own (copies of
// their inputs) and thread-safe services; they report back through whatever they were given
// (a promise, a locked queue).

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zad {

class ThreadPool {
public:
  // 0: one thread fewer than the processor has, at least one and at most four.
  explicit ThreadPool(unsigned threads = 0);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // False (the job is not run) when no thread could be started. A job `first` goes before the
  // queued ones.
  bool submit(std::function<void()> job, bool first = false);
  unsigned thread_count() const { return _wanted; }

private:
  void run();
  unsigned _wanted;
  std::vector<std::thread> _threads;
  std::deque<std::function<void()>> _jobs;
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _stopping = false;
};

}  // namespace zad
