#pragma once
// NewestRequest: the runner's one rule for listeners that start, end or load from inside a
// notification: the newest request wins. Each request (a start, an advance, an end) renews the
// counter; code that raises a notification holds the ticket of its own request and stops as soon
// as the ticket has gone stale, so the interrupted request never acts after a newer one.
//
//   const auto request = _requests.current();
//   if (!request.notify(textbox_shown)) return;  // a listener started something else
//
// A ticket refers to its counter: keep it only where the counter's owner outlives it (a member
// coroutine of the runner node never resumes after the node is freed).

#include <cstdint>
#include <utility>

#include "engine/core/signal.h"

namespace zad {

class NewestRequest {
public:
  class Ticket {
  public:
    bool is_current() const { return _owner->_value == _value; }
    bool is_stale() const { return !is_current(); }
    // Raises the signal and answers whether this request still stands afterwards.
    template <class... Params, class... Args>
    bool notify(Signal<Params...>& signal, Args&&... args) const {
      signal.emit(std::forward<Args>(args)...);
      return is_current();
    }

  private:
    friend class NewestRequest;
    Ticket(const NewestRequest& owner, uint64_t value) : _owner(&owner), _value(value) {}
    const NewestRequest* _owner;
    uint64_t _value;
  };

  // The request being carried out now.
  Ticket current() const { return Ticket(*this, _value); }
  // A new request: every ticket handed out before goes stale.
  Ticket renew() { return Ticket(*this, ++_value); }

private:
  uint64_t _value = 0;
};

}  // namespace zad
