/*
 * Checks how a signal calls its listeners and what happens when the set of listeners changes while
 * it is being raised. Listeners may be tied to an object, whose destruction silences them, or
 * stand alone. Most tests raise the signal and then compare a counter or a list of calls, while
 * the deferred case also needs a current call queue that is flushed by hand.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/call_queue.h"

namespace zad {
namespace {

struct Listener : Object {};

TEST(Signal, ListenersRunInConnectionOrderBeforeEmitReturns) {
  Signal<int> s;
  std::vector<std::string> calls;
  Listener a, b;
  s.connect(&a, [&](int v) { calls.push_back("a" + std::to_string(v)); });
  s.connect(&b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
  s.connect([&](int v) { calls.push_back("free" + std::to_string(v)); });
  s.emit(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "free7"}));
}

TEST(Signal, FreedListenerIsSkippedSilently) {
  Signal<> s;
  int calls = 0;
  auto gone = std::make_unique<Listener>();
  Listener kept;
  // The weights 100 and 1 make the sum show who ran: a total of 1 means only the surviving
  // listener did.
  s.connect(gone.get(), [&] { calls += 100; });
  s.connect(&kept, [&] { calls += 1; });
  gone.reset();
  s.emit();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.connection_count(), 1u);
}

TEST(Signal, OnceDisconnectsBeforeItRuns) {
  Signal<> s;
  int calls = 0;
  // Raising again from inside the listener must not run it a second time.
  s.connect(
      [&] {
        ++calls;
        // If the connection were still in place here, this would call the same listener again
        // without end.
        s.emit();
      },
      ConnectFlags::Once);
  s.emit();
  s.emit();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.connection_count(), 0u);
}

TEST(Signal, DisconnectingDuringRaiseIsSafe) {
  Signal<> s;
  std::vector<std::string> calls;
  Listener a, b, c;
  s.connect(&a, [&] {
    calls.push_back("a");
    s.disconnect(&b);  // another listener, later in the list
  });
  s.connect(&b, [&] { calls.push_back("b"); });
  // Declared ahead of the connection because the listener captures it by reference and uses it
  // only once the signal is raised, when it has been assigned.
  Connection self;
  self = s.connect(&c, [&] {
    calls.push_back("c");
    self.disconnect();  // itself
  });
  s.emit();
  s.emit();
  // In the first raise a removes b before its turn, and c runs and removes itself. The second
  // raise finds only a.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "a"}));
  EXPECT_FALSE(self.connected());
}

TEST(Signal, ListenerAddedDuringRaiseRunsFromTheNextRaise) {
  Signal<> s;
  int late = 0;
  bool added = false;
  s.connect([&] {
    if (!added) {
      added = true;
      s.connect([&] { ++late; });
    }
  });
  s.emit();
  EXPECT_EQ(late, 0);
  s.emit();
  EXPECT_EQ(late, 1);
}

TEST(Signal, ListenerThatDestroysTheSignalStopsTheRaise) {
  auto s = std::make_unique<Signal<>>();
  int after = 0;
  // The signal is destroyed while its own emit is still running, so emit must notice this and not
  // go on to the next listener.
  s->connect([&] { s.reset(); });
  s->connect([&] { ++after; });
  s->emit();
  EXPECT_EQ(after, 0);
}

TEST(Signal, DeferredConnectionRunsWhenTheQueueFlushesAndNotForAFreedListener) {
  CallQueue queue;
  // Must come before the raise, since deferred calls are put into the current queue.
  queue.make_current();
  Signal<std::string> s;
  std::vector<std::string> got;
  Listener kept;
  auto gone = std::make_unique<Listener>();
  s.connect(
      &kept, [&](const std::string& v) { got.push_back(v); }, ConnectFlags::Deferred);
  s.connect(
      gone.get(), [&](const std::string& v) { got.push_back("gone " + v); }, ConnectFlags::Deferred);
  s.emit("x");
  EXPECT_TRUE(got.empty());
  // The listener dies after the raise but before the flush, so its existence has to be checked
  // again when the queued call is run.
  gone.reset();
  queue.flush();
  EXPECT_EQ(got, (std::vector<std::string>{"x"}));
}

TEST(Signal, RaiseWithoutListenersDoesNothing) {
  Signal<int, std::string> s;
  s.emit(1, "a");
  EXPECT_EQ(s.connection_count(), 0u);
}

}  // namespace
}  // namespace zad
