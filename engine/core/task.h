#pragma once
// Task: the coroutine type for sequences that wait, written as straight code:
//
//   Task Fade::run() {
//     co_await next_frame();
//     co_await seconds(0.5);
//     co_await wait_for(tween->finished);
//   }
//
// A task starts at once and runs until its first wait. A member coroutine of an Object is bound
// to that object: it never resumes after the object is freed (its frame is destroyed instead).
// Waits inside a coroutine bound to a Node follow that node's process mode, so a wait in a menu
// that runs while paused keeps running. A wait whose source never completes holds the frame only
// as long as the source exists; when the source goes away the frame is destroyed and leaks nothing.
// Awaiting a Task resumes the awaiter when that task finishes; if the task is destroyed first, the
// awaiter is destroyed too (a replaced fade never signals, so whoever waited does not continue).

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/core/scene_tree_timer.h"
#include "engine/core/signal.h"
#include "engine/core/tween.h"

namespace zad {

// Owns a suspended coroutine frame. Resuming gives the frame back to the coroutine; dropping the
// last reference without resuming destroys the frame.
struct CoroutineFrame {
  std::coroutine_handle<> handle;
  Weak<Object> bound;
  bool has_bound = false;

  CoroutineFrame(std::coroutine_handle<> h, Weak<Object> b, bool has_b);
  ~CoroutineFrame();
  CoroutineFrame(const CoroutineFrame&) = delete;
  CoroutineFrame& operator=(const CoroutineFrame&) = delete;

  void resume() {
    auto h = std::exchange(handle, {});
    if (!h) return;
    if (has_bound && !bound.valid()) {
      h.destroy();
      return;
    }
    h.resume();
  }
};

namespace detail {
// Counts live coroutine frames of Task, so tests can prove that nothing leaks.
struct FrameCounter {
  FrameCounter();
  ~FrameCounter();
  FrameCounter(const FrameCounter&) = delete;
  FrameCounter& operator=(const FrameCounter&) = delete;
};
}  // namespace detail

struct TaskState {
  bool done = false;
  std::vector<std::shared_ptr<CoroutineFrame>> waiters;
};

// An Object type whose definition is complete (a lambda's own closure type is not, inside its body).
// The formatter of this toolchain splits a requires-expression badly.
// clang-format off
template <class T>
concept CompleteObject = requires { sizeof(T); } && std::derived_from<T, Object>;
// clang-format on

class Task {
public:
  struct promise_type {
    detail::FrameCounter counter;
    std::shared_ptr<TaskState> state = std::make_shared<TaskState>();
    Weak<Object> bound;
    bool has_bound = false;
    Node* pause_owner = nullptr;  // valid while bound is

    promise_type() = default;
    // A task destroyed before it finished takes its awaiters with it. They hold the task's state
    // themselves, so leaving them in it would keep both alive for ever.
    ~promise_type() {
      if (state->done) return;
      std::vector<std::shared_ptr<CoroutineFrame>> dropped;
      dropped.swap(state->waiters);
    }
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    // Member coroutines receive *this first: bind to it.
    template <class Self, class... A>
    requires CompleteObject<std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, A&&...) { bind(&self); }
    // A free coroutine whose first parameter is an object binds to that object.
    template <class Self, class... A>
    requires CompleteObject<std::remove_cvref_t<Self>>
    explicit promise_type(Self* self, A&&...) { bind(self); }

    void bind(Object* object) {
      bound = object;
      has_bound = object != nullptr;
      pause_owner = dynamic_cast<Node*>(object);
    }
    Node* owner_node() const { return has_bound && bound.valid() ? pause_owner : nullptr; }

    Task get_return_object() { return Task(state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {
      state->done = true;
      auto waiters = std::move(state->waiters);
      for (auto& w : waiters) w->resume();
    }
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  // Coroutine frames of Task alive right now, running or suspended.
  static size_t live_count();
  bool done() const { return _state && _state->done; }
  bool valid() const { return static_cast<bool>(_state); }

  // co_await task: continues when the task finishes.
  struct Awaiter {
    std::shared_ptr<TaskState> state;
    bool await_ready() const noexcept { return !state || state->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{_state}; }

private:
  explicit Task(std::shared_ptr<TaskState> s) : _state(std::move(s)) {}
  std::shared_ptr<TaskState> _state;
};

namespace detail {
template <class P>
std::shared_ptr<CoroutineFrame> make_frame(std::coroutine_handle<P> h) {
  if constexpr (std::is_same_v<P, Task::promise_type>) {
    return std::make_shared<CoroutineFrame>(h, h.promise().bound, h.promise().has_bound);
  } else {
    return std::make_shared<CoroutineFrame>(h, Weak<Object>(), false);
  }
}
template <class P>
Node* owner_of(std::coroutine_handle<P> h) {
  if constexpr (std::is_same_v<P, Task::promise_type>) {
    return h.promise().owner_node();
  } else {
    return nullptr;
  }
}
template <class P>
const Object* bound_of(std::coroutine_handle<P> h) {
  if constexpr (std::is_same_v<P, Task::promise_type>) {
    return h.promise().has_bound ? h.promise().bound.get() : nullptr;
  } else {
    return nullptr;
  }
}
}  // namespace detail

template <class P>
void Task::Awaiter::await_suspend(std::coroutine_handle<P> h) {
  state->waiters.push_back(detail::make_frame(h));
}

// co_await next_frame() / next_frame(3): resumes after that many frames have begun. The wait
// follows the bound node's process mode, or `owner`'s, or `mode` when there is no node.
struct NextFrame {
  int frames = 1;
  Node* owner = nullptr;
  ProcessMode mode = ProcessMode::Pausable;

  bool await_ready() const noexcept { return frames <= 0; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    Node* o = owner ? owner : detail::owner_of(h);
    SceneTree* tree = (o && o->get_tree()) ? o->get_tree() : SceneTree::current();
    if (tree) tree->wait_frames(detail::make_frame(h), frames, o, mode);
    // Without a tree the frame is destroyed: nothing would ever resume it.
  }
  void await_resume() const noexcept {}
};
inline NextFrame next_frame(int frames = 1) { return NextFrame{frames, nullptr, ProcessMode::Pausable}; }
inline NextFrame next_frame(Node* owner, int frames = 1) { return NextFrame{frames, owner, ProcessMode::Pausable}; }
// A frame wait that runs while the tree is paused whatever the bound node's mode.
inline NextFrame next_frame_always(int frames = 1) {
  NextFrame f{frames, nullptr, ProcessMode::Always};
  return f;
}

// Waits for a signal; co_await answers the raised arguments (nothing, one value or a tuple).
template <class... Args>
struct SignalAwaiter {
  Signal<Args...>& signal;
  std::optional<std::tuple<std::decay_t<Args>...>> result;

  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    auto frame = detail::make_frame(h);
    // Owned by the bound object, so that a freed owner's slot is dropped with its frame.
    signal.connect(
        detail::bound_of(h),
        [this, frame](const Args&... args) {
          result.emplace(args...);
          frame->resume();
        },
        ConnectFlags::Once);
  }
  auto await_resume() {
    if constexpr (sizeof...(Args) == 0) {
      return;
    } else if constexpr (sizeof...(Args) == 1) {
      return std::get<0>(std::move(*result));
    } else {
      return std::move(*result);
    }
  }
};
template <class... Args>
SignalAwaiter<Args...> wait_for(Signal<Args...>& signal) {
  return SignalAwaiter<Args...>{signal, std::nullopt};
}

// co_await seconds(1.5): a one-shot tree timer. pausable=false keeps counting while paused.
struct SecondsAwaiter {
  double duration;
  bool pausable = true;
  Node* owner = nullptr;
  std::shared_ptr<SceneTreeTimer> timer;

  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    Node* o = owner ? owner : detail::owner_of(h);
    SceneTree* tree = (o && o->get_tree()) ? o->get_tree() : SceneTree::current();
    if (!tree) return;
    auto frame = detail::make_frame(h);
    timer = pausable ? tree->create_timer(duration, o, ProcessMode::Pausable)
                     : tree->create_timer(duration, nullptr, ProcessMode::Always);
    timer->timeout.connect(
        nullptr, [frame] { frame->resume(); }, ConnectFlags::Once);
  }
  void await_resume() const noexcept {}
};
inline SecondsAwaiter seconds(double s, bool pausable = true) { return SecondsAwaiter{s, pausable, nullptr, {}}; }
inline SecondsAwaiter seconds(Node* owner, double s) { return SecondsAwaiter{s, true, owner, {}}; }

// co_await tween / timer: until it finishes (never, if it is killed).
inline SignalAwaiter<> wait_for(Tween& tween) { return wait_for(tween.finished); }
inline SignalAwaiter<> wait_for(SceneTreeTimer& timer) { return wait_for(timer.timeout); }

}  // namespace zad
