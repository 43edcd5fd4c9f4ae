/*
 * Runs tweens against a small node type whose fields are bound by name, so a tween can reach them
 * through strings. A test first builds its chain of steps, then moves the headless tree forward by
 * seconds or frames and reads the results back. The tree keeps count of its live tweens, which
 * shows whether finished or orphaned ones are dropped. The easing curves are tested apart from the
 * tree, as plain functions.
 */
#include "engine/core/tween.h"

#include <gtest/gtest.h>

#include "support/headless_tree.h"

namespace zad {
namespace {

using testing::HeadlessTree;
using TweenTest = HeadlessTree;

class Dial : public Registered<Dial, Node> {
public:
  static constexpr const char* TYPE_NAME = "dial_test";
  static void bind(ClassBuilder<Dial>& b) {
    b.field("level", &Dial::level);
    b.field("count", &Dial::count);
    b.field("tint", &Dial::tint);
    b.field("label", &Dial::label);
  }
  double level = 0.0;
  int64_t count = 0;
  Color tint{0, 0, 0, 1};
  std::string label = "before";
};

TEST(Easing, EndpointsAndShapes) {
  for (auto trans : {TransitionType::Linear, TransitionType::Sine, TransitionType::Quad, TransitionType::Cubic}) {
    for (auto ease : {EaseType::In, EaseType::Out, EaseType::InOut}) {
      EXPECT_NEAR(ease_value(0.0, trans, ease), 0.0, 1e-12);
      EXPECT_NEAR(ease_value(1.0, trans, ease), 1.0, 1e-12);
    }
  }
  // In starts slowly and lies under the straight line, Out starts fast and lies above it, and
  // InOut crosses the middle at 0.5.
  EXPECT_LT(ease_value(0.25, TransitionType::Sine, EaseType::In), 0.25);
  EXPECT_GT(ease_value(0.25, TransitionType::Sine, EaseType::Out), 0.25);
  EXPECT_NEAR(ease_value(0.5, TransitionType::Sine, EaseType::InOut), 0.5, 1e-12);
}

TEST_F(TweenTest, PropertyStepsInSequenceAndInParallel) {
  auto* d = add<Dial>("d");
  auto t = d->create_tween();
  t->tween_property(d, "level", 1.0, 0.5);
  // parallel() joins this step to the one before it, so at 0.25 s both are halfway: level near 0.5
  // and green near 0.25.
  t->parallel().tween_property(d, "tint", Value::list({1.0, 0.5, 0.0, 1.0}), 0.5);
  t->tween_property(d, "count", 10, 0.5);
  t->tween_property(d, "label", "after", 0.1);
  int finished = 0;
  t->finished.connect([&] { ++finished; });
  seconds(0.25);
  EXPECT_NEAR(d->level, 0.5, 0.05);
  EXPECT_NEAR(d->tint.g, 0.25, 0.03);
  EXPECT_EQ(d->count, 0);
  // Now at 0.75 s: the first pair ended at 0.5 s, count is halfway through its own step, and label
  // starts only at 1.0 s.
  seconds(0.5);
  EXPECT_DOUBLE_EQ(d->level, 1.0);
  EXPECT_GT(d->count, 0);
  EXPECT_EQ(d->label, "before");  // texts jump at the end of their tweener
  // 1.25 s passes the chain's full length of 0.5 + 0.5 + 0.1 = 1.1 s.
  seconds(0.5);
  EXPECT_EQ(d->count, 10);
  EXPECT_EQ(d->label, "after");
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(tree.tween_count(), 0u);
}

TEST_F(TweenTest, KilledTweenStopsAndNeverSignals) {
  auto* d = add<Dial>("d");
  auto t = d->create_tween();
  t->tween_property(d, "level", 1.0, 1.0);
  bool finished = false;
  t->finished.connect([&] { finished = true; });
  seconds(0.5);
  t->kill();
  double at_kill = d->level;
  // Long enough to pass the tween's planned end, so a step that still ran would change level or
  // signal.
  seconds(1.0);
  EXPECT_DOUBLE_EQ(d->level, at_kill);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(t->is_valid());
}

TEST_F(TweenTest, TweenDiesWithItsNodeAndPausesWithIt) {
  auto* d = add<Dial>("d");
  auto t = d->create_tween();
  t->tween_property(d, "level", 1.0, 1.0);
  tree.set_paused(true);
  seconds(0.5);
  EXPECT_DOUBLE_EQ(d->level, 0.0);
  tree.set_paused(false);
  d->queue_free();
  frames(2);
  EXPECT_FALSE(t->is_valid());
  EXPECT_EQ(tree.tween_count(), 0u);
}

TEST_F(TweenTest, CallbacksAndIntervalsKeepTheirOrder) {
  std::vector<int> calls;
  auto t = tree.create_tween();
  t->tween_callback([&] { calls.push_back(1); });
  // Holds back the second callback, which is why one frame yields just the first.
  t->tween_interval(0.2);
  t->tween_callback([&] { calls.push_back(2); });
  frames(1);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  seconds(0.25);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace zad
