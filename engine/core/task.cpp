/*
 * Counts live Task coroutine frames and destroys suspended coroutines whose last owner lets go.
 */
#include "engine/core/task.h"

#include <atomic>

namespace zad {
namespace {
std::atomic<size_t> g_live_frames{0};
}

detail::FrameCounter::FrameCounter() { ++g_live_frames; }
detail::FrameCounter::~FrameCounter() { --g_live_frames; }

size_t Task::live_count() { return g_live_frames; }

CoroutineFrame::CoroutineFrame(std::coroutine_handle<> h, Weak<Object> b, bool has_b)
    : handle(h), bound(std::move(b)), has_bound(has_b) {}

CoroutineFrame::~CoroutineFrame() {
  // resume() empties the handle first, so a resumed coroutine is not destroyed here.
  if (handle) handle.destroy();
}

}  // namespace zad
