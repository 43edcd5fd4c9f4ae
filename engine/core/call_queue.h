#pragma once
// CallQueue: calls deferred to the end of the frame. The scene tree owns one and makes it current
// while it exists; calls queued while a flush runs are run in the same flush, after the others.

#include <functional>
#include <vector>

namespace zad {

class CallQueue {
public:
  CallQueue();
  ~CallQueue();
  CallQueue(const CallQueue&) = delete;
  CallQueue& operator=(const CallQueue&) = delete;

  void push(std::function<void()> fn);
  // Runs every queued call, including those queued meanwhile.
  void flush();
  size_t size() const { return _calls.size(); }

  void make_current();
  static CallQueue* current();
  // Queues on the current queue; without one the call runs at once.
  static void push_current(std::function<void()> fn);

private:
  std::vector<std::function<void()>> _calls;
  CallQueue* _previous = nullptr;
};

}  // namespace zad
