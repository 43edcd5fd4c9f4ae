// Engine core costs: raising a signal, one frame of a large idle tree, resuming many coroutines.
#include <benchmark/benchmark.h>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace {

using namespace zad;

// Stands for the receiver that connect() takes with each callback.
struct Listener : Object {};

void BM_SignalRaise10Listeners(benchmark::State& state) {
  Signal<int> s;
  std::vector<std::unique_ptr<Listener>> listeners;
  int64_t sum = 0;
  for (int i = 0; i < 10; ++i) {
    // Held by pointer, so a listener's address stays the same when the vector grows; the signal
    // was given that address.
    listeners.push_back(std::make_unique<Listener>());
    s.connect(listeners.back().get(), [&sum](int v) { sum += v; });
  }
  for (auto _ : state) {
    s.emit(1);
    benchmark::DoNotOptimize(sum);
  }
  // The rate is calls per second and the inversion makes it seconds per call: 1000 rounds in 20
  // microseconds are 10000 calls, shown as 2n.
  state.counters["ns_per_listener"] = benchmark::Counter(10.0 * static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SignalRaise10Listeners);

void BM_FrameOf10000IdleNodes(benchmark::State& state) {
  SceneTree tree;
  // A realistic shape: 100 groups of 100 nodes, some nested.
  for (int g = 0; g < 100; ++g) {
    Node* group = tree.root()->make_child<Node>("group");
    for (int i = 0; i < 99; ++i) {
      // Every tenth node hangs from the group and the next nine go under it. As i = 0 is such a
      // node, the group has a child before the first lookup. With the group itself that makes 100
      // nodes, 10000 in all.
      Node* parent = (i % 10 == 0) ? group : group->child(group->child_count() - 1);
      parent->make_child<Node>("n");
    }
  }
  for (auto _ : state) tree.step(1.0 / 60.0);
}
BENCHMARK(BM_FrameOf10000IdleNodes)->Unit(benchmark::kMicrosecond);

class Waiter : public Node {
public:
  int resumed = 0;
  Task wait_once() {
    co_await next_frame();
    ++resumed;
  }
};

void BM_Resume1000WaitingCoroutines(benchmark::State& state) {
  SceneTree tree;
  auto* w = tree.root()->make_child<Waiter>("w");
  for (auto _ : state) {
    // Starting the 1000 coroutines is kept off the clock, so the time is that of the step that
    // resumes them.
    state.PauseTiming();
    for (int i = 0; i < 1000; ++i) w->wait_once();
    state.ResumeTiming();
    tree.step(1.0 / 60.0);
  }
  benchmark::DoNotOptimize(w->resumed);
}
BENCHMARK(BM_Resume1000WaitingCoroutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
