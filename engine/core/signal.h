#pragma once
// Signal<Args...>: a typed notification. Listeners run synchronously in connection order when the
// signal is raised. A listener connected with an owner object is skipped silently once that object
// is freed; Once connections disconnect themselves before they run; Deferred connections run at the
// end of the frame through the current CallQueue. Connecting or disconnecting during a raise is
// safe: listeners added during a raise are first called by the next raise.

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/call_queue.h"
#include "engine/core/object.h"

namespace zad {

enum class ConnectFlags : unsigned { None = 0, Once = 1, Deferred = 2 };
constexpr ConnectFlags operator|(ConnectFlags a, ConnectFlags b) {
  return static_cast<ConnectFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool has_flag(ConnectFlags set, ConnectFlags flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

namespace detail {
struct SignalStateBase {
  virtual ~SignalStateBase() = default;
  virtual void disconnect_id(uint64_t id) = 0;
  virtual bool is_connected_id(uint64_t id) const = 0;
};
}  // namespace detail

// Handle to one connection; copying it is fine, it does not keep the connection alive.
class Connection {
public:
  Connection() = default;
  Connection(std::weak_ptr<detail::SignalStateBase> state, uint64_t id) : _state(std::move(state)), _id(id) {}
  void disconnect() {
    if (auto s = _state.lock()) s->disconnect_id(_id);
  }
  bool connected() const {
    auto s = _state.lock();
    return s && s->is_connected_id(_id);
  }

private:
  std::weak_ptr<detail::SignalStateBase> _state;
  uint64_t _id = 0;
};

template <class... Args>
class Signal {
public:
  using Function = std::function<void(Args...)>;

  Signal() : _state(std::make_shared<State>()) {}
  ~Signal() { _state->destroyed = true; }
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // listener may be null: then the connection lives until it is disconnected.
  Connection connect(const Object* listener, Function fn, ConnectFlags flags = ConnectFlags::None) {
    Slot slot;
    slot.id = ++_state->next_id;
    slot.listener = listener;
    if (listener) {
      slot.alive = listener->alive_token();
      slot.owned = true;
    }
    slot.fn = std::move(fn);
    slot.flags = flags;
    if (_state->emitting > 0) {
      _state->pending.push_back(std::move(slot));
    } else {
      _state->slots.push_back(std::move(slot));
    }
    return Connection(_state, _state->next_id);
  }
  Connection connect(Function fn, ConnectFlags flags = ConnectFlags::None) {
    return connect(nullptr, std::move(fn), flags);
  }
  template <class T>
  Connection connect(T* listener, void (T::*method)(Args...), ConnectFlags flags = ConnectFlags::None) {
    return connect(
        listener, [listener, method](Args... args) { (listener->*method)(args...); }, flags);
  }

  // Disconnects every connection of this listener.
  void disconnect(const Object* listener) {
    for (auto* list : {&_state->slots, &_state->pending}) {
      for (auto& s : *list) {
        if (s.listener == listener) s.active = false;
      }
    }
    _state->compact();
  }
  bool is_connected(const Object* listener) const {
    for (const auto* list : {&_state->slots, &_state->pending}) {
      for (const auto& s : *list) {
        if (s.active && s.listener == listener && (!s.owned || !s.alive.expired())) return true;
      }
    }
    return false;
  }
  size_t connection_count() const {
    size_t n = 0;
    for (const auto* list : {&_state->slots, &_state->pending}) {
      for (const auto& s : *list) n += (s.active && (!s.owned || !s.alive.expired())) ? 1 : 0;
    }
    return n;
  }
  void disconnect_all() {
    for (auto& s : _state->slots) s.active = false;
    _state->pending.clear();
    _state->compact();
  }

  void emit(const Args&... args) {
    std::shared_ptr<State> state = _state;  // a listener may free the signal's owner
    if (state->slots.empty()) return;
    ++state->emitting;
    const size_t count = state->slots.size();
    for (size_t i = 0; i < count && !state->destroyed; ++i) {
      Slot& slot = state->slots[i];
      if (!slot.active) continue;
      if (slot.owned && slot.alive.expired()) {
        slot.active = false;
        continue;
      }
      if (has_flag(slot.flags, ConnectFlags::Deferred)) {
        if (has_flag(slot.flags, ConnectFlags::Once)) slot.active = false;
        Function fn = slot.fn;
        std::weak_ptr<void> alive = slot.alive;
        bool owned = slot.owned;
        CallQueue::push_current([fn = std::move(fn), alive, owned, tup = std::make_tuple(args...)]() mutable {
          if (owned && alive.expired()) return;
          std::apply(fn, tup);
        });
      } else if (has_flag(slot.flags, ConnectFlags::Once)) {
        slot.active = false;
        Function fn = std::move(slot.fn);
        fn(args...);
      } else {
        slot.fn(args...);
      }
    }
    if (--state->emitting == 0) {
      for (auto& p : state->pending) state->slots.push_back(std::move(p));
      state->pending.clear();
      state->compact();
    }
  }

private:
  struct Slot {
    uint64_t id = 0;
    const Object* listener = nullptr;
    std::weak_ptr<void> alive;
    bool owned = false;
    bool active = true;
    Function fn;
    ConnectFlags flags = ConnectFlags::None;
  };
  struct State : detail::SignalStateBase {
    std::vector<Slot> slots;
    std::vector<Slot> pending;
    uint64_t next_id = 0;
    int emitting = 0;
    bool destroyed = false;

    void compact() {
      if (emitting > 0) return;
      std::erase_if(slots, [](const Slot& s) { return !s.active || (s.owned && s.alive.expired()); });
    }
    void disconnect_id(uint64_t id) override {
      for (auto* list : {&slots, &pending}) {
        for (auto& s : *list) {
          if (s.id == id) s.active = false;
        }
      }
      compact();
    }
    bool is_connected_id(uint64_t id) const override {
      for (const auto* list : {&slots, &pending}) {
        for (const auto& s : *list) {
          if (s.id == id) return s.active && (!s.owned || !s.alive.expired());
        }
      }
      return false;
    }
  };
  std::shared_ptr<State> _state;
};

}  // namespace zad
