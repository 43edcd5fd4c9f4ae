#include "engine/core/call_queue.h"

namespace zad {
namespace {
CallQueue* g_current = nullptr;
}

CallQueue::CallQueue() = default;

CallQueue::~CallQueue() {
  if (g_current == this) g_current = _previous;
}

void CallQueue::push(std::function<void()> fn) { _calls.push_back(std::move(fn)); }

void CallQueue::flush() {
  // Index loop: calls may queue more calls, which run in this flush too.
  for (size_t i = 0; i < _calls.size(); ++i) {
    auto fn = std::move(_calls[i]);
    fn();
  }
  _calls.clear();
}

void CallQueue::make_current() {
  if (g_current == this) return;
  _previous = g_current;
  g_current = this;
}

CallQueue* CallQueue::current() { return g_current; }

void CallQueue::push_current(std::function<void()> fn) {
  if (g_current) {
    g_current->push(std::move(fn));
  } else {
    fn();
  }
}

}  // namespace zad
