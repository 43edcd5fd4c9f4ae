/*
 * Runs a job on a std::thread and posts a completion that joins that thread from the main loop.
 * State is shared because a posted completion can outlive its Worker: it holds only a weak pointer
 * and the generation of its start(), and does nothing once either is out of date. Whether the
 * recorded thread is joinable is the one test for a job in flight.
 */
#include "engine/platform/worker.h"

#include <atomic>
#include <system_error>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/main_thread_inbox.h"

namespace zad {

namespace {
std::atomic<bool> g_threads_available{true};
std::atomic<int> g_jobs_running{0};
}  // namespace

struct Worker::State {
  std::thread thread;
  uint64_t generation = 0;  // which start() the recorded thread belongs to
};

Worker::Worker() : _state(std::make_shared<State>()) {}

Worker::~Worker() { join(); }

void Worker::set_threads_available(bool available) { g_threads_available = available; }

int Worker::jobs_running() { return g_jobs_running.load(); }

bool Worker::busy() const { return _state->thread.joinable(); }

bool Worker::join() {
  if (!_state->thread.joinable()) return false;
  _state->thread.join();
  _state->thread = std::thread();
  ++_state->generation;  // the joined thread's completion is stale now
  return true;
}

bool Worker::start(std::function<void()> job, std::function<void()> on_done) {
  if (busy() || !g_threads_available) return false;
  if (SceneTree* tree = SceneTree::current()) MainThreadInbox::attach(*tree);
  const uint64_t generation = ++_state->generation;
  std::weak_ptr<State> weak = _state;
  auto completion = [weak, generation, on_done = std::move(on_done)] {
    auto state = weak.lock();
    // The first start() gives generation 1 and a join() raises it to 2, so a completion carrying 1
    // stops here instead of joining the thread of a later job.
    if (!state || state->generation != generation || !state->thread.joinable()) return;
    state->thread.join();
    state->thread = std::thread();
    if (on_done) on_done();
  };
  // Counted before the thread exists, since a quick job could otherwise reach its own decrement
  // first; the catch block takes the count back when no thread was made.
  ++g_jobs_running;
  try {
    _state->thread = std::thread([job = std::move(job), completion = std::move(completion)]() mutable {
      job();
      --g_jobs_running;
      MainThreadInbox::post(std::move(completion));
    });
  } catch (const std::system_error& e) {
    --g_jobs_running;
    // std::thread reports a failed start only by throwing; this is the one place we catch.
    log::warning(std::string("Worker thread could not start: ") + e.what());
    return false;
  }
  return true;
}

void Worker::run_here(const std::function<void()>& job, const std::function<void()>& on_done) {
  if (job) job();
  if (on_done) on_done();
}

}  // namespace zad
