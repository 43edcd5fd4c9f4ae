/*
 * Checks which camera a CameraRig gives the view to and how the view then gets there: by a cut, by
 * an eased transition, within limits, following a node or shaking. The fixture adds cameras to a
 * headless tree, runs frames and reads the result back from the viewport's canvas transform, so
 * the tests see what would be drawn and not just what the rig stores. The active camera changes as
 * soon as a priority is set, whereas the view itself is updated when a frame runs. Time is counted
 * in frames of 1/60 s.
 */
#include "engine/camera/camera_rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/camera/camera_2d.h"
#include "engine/camera/camera_shake.h"
#include "engine/camera/default_camera_2d.h"
#include "engine/render/viewport.h"
#include "engine/scene2d/marker2d.h"
#include "support/headless_tree.h"

namespace zad {
namespace {

constexpr Vector2 HALF{Viewport::WIDTH / 2.0, Viewport::HEIGHT / 2.0};

class CameraRigTest : public testing::HeadlessTree {
protected:
  Camera2D* camera(const std::string& name, Vector2 at, int priority) {
    // The camera joins the tree first and gets its place and priority afterwards, so creating one
    // already counts as raising it.
    auto* c = add<Camera2D>(name);
    c->position = at;
    c->set_priority(priority);
    return c;
  }
  CameraRig& rig() { return CameraRig::of(tree); }
  // The world point at the centre of the viewport, read back from the canvas transform.
  Vector2 view_center() { return Viewport::of(tree).viewport_to_canvas(HALF); }
};

TEST_F(CameraRigTest, HighestPriorityHasTheViewAndEqualRaiseHandsItOver) {
  std::vector<std::pair<std::string, std::string>> changes;
  rig().active_camera_changed.connect([&](Camera2D* now, Camera2D* before) {
    changes.emplace_back(now ? now->name() : "-", before ? before->name() : "-");
  });
  // Start wins at first with 3 against 2. The steps below change one priority at a time and check
  // the active camera without running a frame in between.
  auto* start = camera("Start", {0, 0}, 3);
  auto* move = camera("Move", {100, 0}, 2);
  frames();
  EXPECT_EQ(rig().get_active_camera(), start);
  EXPECT_TRUE(start->is_active());

  struct Step {
    Camera2D* cam;
    int priority;
    const char* active;
  };
  const Step steps[] = {
      {move, 3, "Move"},                       // raised to the active one's priority: takes the view
      {start, 3, "Start"},                     // the same value set again is a raise too
      {start, 2, "Move"},                      // lowered below: the highest other takes over
      {start, 0, "Move"},  {move, 0, "Move"},  // equal again, but Move was raised last
      {start, 5, "Start"},
  };
  for (const Step& s : steps) {
    s.cam->set_priority(s.priority);
    EXPECT_EQ(rig().get_active_camera()->name(), s.active) << s.cam->name() << " -> " << s.priority;
  }
  // A disabled camera gives up the view even with the higher priority, 5 against 0, and gets it
  // back as soon as it is enabled.
  start->set_enabled(false);
  EXPECT_EQ(rig().get_active_camera(), move);
  start->set_enabled(true);
  EXPECT_EQ(rig().get_active_camera(), start);
  // Seven changes in all: the two steps that lower Start and then Move to 0 leave Move active and
  // so add no entry.
  EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"Start", "-"},
                                                                       {"Move", "Start"},
                                                                       {"Start", "Move"},
                                                                       {"Move", "Start"},
                                                                       {"Start", "Move"},
                                                                       {"Move", "Start"},
                                                                       {"Start", "Move"}}));
}

TEST_F(CameraRigTest, CamerasLeavingTheTreeGiveUpTheViewAtTheEndOfTheFrame) {
  auto* a = camera("A", {0, 0}, 1);
  auto* b = camera("B", {500, 0}, 4);
  frames();
  EXPECT_EQ(rig().get_active_camera(), b);
  // The node is freed at the end of the frame, so the hand-over shows only after one has run.
  b->queue_free();
  frames();
  EXPECT_EQ(rig().get_active_camera(), a);
  // The last camera leaving keeps the last view.
  a->queue_free();
  frames();
  // There is no active camera any more, yet the view stays at A's position instead of jumping
  // elsewhere.
  EXPECT_EQ(rig().get_active_camera(), nullptr);
  EXPECT_TRUE(view_center().is_equal_approx({0, 0}));
}

TEST_F(CameraRigTest, TheViewMovesOverTheDefaultCamerasDurationWithSineInOut) {
  auto* main = add<DefaultCamera2D>("DefaultCamera2D");
  main->transition_duration = 1.0;
  auto* a = camera("A", {0, 0}, 1);
  auto* b = camera("B", {1000, 0}, 0);
  frames();
  EXPECT_TRUE(view_center().is_equal_approx({0, 0}));  // the first camera takes the view at once
  int finished = 0;
  rig().transition_finished.connect([&](Camera2D* c) {
    EXPECT_EQ(c, b);
    ++finished;
  });

  // Both cameras now have priority 1. B was raised last, so it takes the view and the one-second
  // transition starts.
  b->set_priority(1);
  EXPECT_TRUE(rig().is_transitioning());
  frames();  // the frame of the change shows where the view was
  EXPECT_TRUE(view_center().is_equal_approx({0, 0}));
  // Sine in-out: slow at both ends and exactly half way at half time. At a quarter of the time it
  // gives (1 - cos 45°) / 2, about 0.146, so the view is near x = 146.
  auto eased = [](double t) { return (1.0 - std::cos(std::numbers::pi * t)) / 2.0; };
  frames(15);
  EXPECT_NEAR(view_center().x, 1000 * eased(0.25), 1e-6);
  frames(15);
  EXPECT_NEAR(view_center().x, 500.0, 1e-6);
  // With the two steps of 15 this makes 59 of the 60 frames, so the transition is one frame short
  // of its end and must not have finished.
  frames(29);
  EXPECT_EQ(finished, 0);
  EXPECT_LT(view_center().x, 1000.0);
  frames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(rig().is_transitioning());
  EXPECT_TRUE(view_center().is_equal_approx({1000, 0}));
  frames(5);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(rig().get_active_camera(), b);
  EXPECT_FALSE(a->is_active());
}

TEST_F(CameraRigTest, ATransitionFollowsAMovingTargetAndRestartsFromWhereTheViewIs) {
  auto* main = add<DefaultCamera2D>("DefaultCamera2D");
  main->transition_duration = 0.5;
  auto* a = camera("A", {0, 0}, 1);
  auto* b = camera("B", {1000, 0}, 0);
  frames();
  b->set_priority(1);
  // The first frame still shows the old view, so 15 more are half of the 30 that 0.5 s takes.
  frames(1 + 15);  // half way: 500
  EXPECT_NEAR(view_center().x, 500.0, 1e-6);
  a->set_priority(2);  // back to A from the middle
  frames(1 + 15);
  // The new blend starts at 500, where the view was, and heads for A at 0, so half way is 250.
  // Starting again from B would give 500 here.
  EXPECT_NEAR(view_center().x, 250.0, 1e-6);
  a->position = {-1000, 0};  // the target moves: the blend heads for where it is now
  frames(1);
  // One frame later the blend is a little over half done, about 0.55. From 500 towards -1000 that
  // gives roughly -330, while the old target would have left the view above zero.
  EXPECT_LT(view_center().x, 0.0);
  frames(15);
  EXPECT_TRUE(view_center().is_equal_approx({-1000, 0}));
}

TEST_F(CameraRigTest, WithoutADefaultCameraOrWithZeroDurationTheViewCuts) {
  camera("A", {0, 0}, 1);
  auto* b = camera("B", {700, 0}, 0);
  frames();
  b->set_priority(1);
  frames();
  // One frame is enough to arrive, as there is no DefaultCamera2D to supply a duration. The second
  // half of the test gets the same cut from a duration of zero.
  EXPECT_TRUE(view_center().is_equal_approx({700, 0}));

  auto* main = add<DefaultCamera2D>("DefaultCamera2D");
  main->set("transition_duration", Value(0.0));
  camera("C", {-300, 0}, 9);
  frames();
  EXPECT_TRUE(view_center().is_equal_approx({-300, 0}));
}

TEST_F(CameraRigTest, TransitionsWaitWhileTheTreeIsPaused) {
  auto* main = add<DefaultCamera2D>("DefaultCamera2D");
  camera("A", {0, 0}, 1);
  auto* b = camera("B", {1000, 0}, 0);
  frames();
  b->set_priority(1);
  // One frame showing the old view and 30 of movement reach the middle, so the whole transition
  // takes one second here without a duration being set.
  frames(31);
  EXPECT_NEAR(view_center().x, 500.0, 1e-6);
  tree.set_paused(true);
  frames(30);
  EXPECT_NEAR(view_center().x, 500.0, 1e-6);
  // The transition follows the default camera's process mode: once that is Always, the remaining
  // 30 frames run although the tree is still paused.
  main->set_process_mode(ProcessMode::Always);
  frames(30);
  EXPECT_TRUE(view_center().is_equal_approx({1000, 0}));
}

TEST_F(CameraRigTest, LimitsKeepTheViewInsideAndZoomScalesIt) {
  auto* c = camera("C", {100, 100}, 1);
  c->limit_left = 0;
  c->limit_top = 0;
  c->limit_right = 3000;
  c->limit_bottom = 2000;
  struct Case {
    Vector2 at;
    Vector2 zoom;
    Vector2 center;
  };
  // At zoom 1 the view is 1920 by 1080, so its centre must stay 960 and 540 away from the limits;
  // at zoom 2 it covers half as much and the margins shrink to 480 and 270. The last case asks for
  // 2900, 1990 and is held at 2520, 1730.
  const Case cases[] = {
      {{100, 100}, {1, 1}, {960, 540}},
      {{1500, 1000}, {1, 1}, {1500, 1000}},
      {{5000, 5000}, {1, 1}, {3000 - 960, 2000 - 540}},
      {{100, 100}, {2, 2}, {480, 270}},
      {{2900, 1990}, {2, 2}, {3000 - 480, 2000 - 270}},
  };
  for (const Case& k : cases) {
    c->position = k.at;
    c->zoom = k.zoom;
    frames();
    EXPECT_TRUE(view_center().is_equal_approx(k.center, 1e-6)) << k.at.x << "," << k.at.y;
    EXPECT_TRUE(rig().get_view_zoom().is_equal_approx(k.zoom));
  }
  // A world point at the view's centre lands at the viewport's centre, scaled by the zoom.
  c->position = {1500, 1000};
  c->zoom = {2, 2};
  frames();
  // Ten units to the right of the centre in the world become 20 pixels at zoom 2.
  EXPECT_TRUE(Viewport::of(tree).canvas_to_viewport({1510, 1000}).is_equal_approx(HALF + Vector2{20, 0}));
  // Limits narrower than the view: the left and top ones win.
  c->limit_right = 500;
  c->limit_bottom = 300;
  c->zoom = {1, 1};
  frames();
  EXPECT_TRUE(view_center().is_equal_approx({960, 540}));
  // The view is wider than the 500 by 300 area, so it cannot fit. It starts at the left and top
  // limits and runs past the other two.
  EXPECT_EQ(rig().get_camera_rect(*c), Rect2(0, 0, 1920, 1080));
}

TEST_F(CameraRigTest, CamerasFollowAMarkerWithAnOffset) {
  auto* marker = add<Marker2D>("Spot");
  marker->position = {300, 200};
  auto* c = camera("C", {0, 0}, 1);
  // The path is resolved from the camera itself, so ../Spot names a sibling.
  c->set("follow_target", Value("../Spot"));
  c->offset = {10, 0};
  frames();
  EXPECT_TRUE(view_center().is_equal_approx({310, 200}));
  marker->position = {-50, 75};
  frames();
  EXPECT_TRUE(view_center().is_equal_approx({-40, 75}));
  c->set_follow_node(nullptr);
  frames();
  // With no node to follow, the camera's own position of 0, 0 counts again, and the offset is
  // still added.
  EXPECT_TRUE(view_center().is_equal_approx({10, 0}));
}

TEST_F(CameraRigTest, ShakesAddADecayingReproducibleOffset) {
  camera("C", {0, 0}, 1);
  auto* shake = add<CameraShake>("Shake");
  shake->strength = 20;
  shake->duration = 0.5;
  int finished = 0;
  shake->finished.connect([&] { ++finished; });
  frames();
  EXPECT_TRUE(view_center().is_equal_approx({0, 0}));

  auto run = [&] {
    std::vector<Vector2> offsets;
    shake->shake();
    // The shake lasts 0.5 s, or 30 frames; the two extra frames show that the offset is back at
    // exactly zero.
    for (int i = 0; i < 32; ++i) {
      frames();
      offsets.push_back(rig().get_shake_offset());
    }
    return offsets;
  };
  std::vector<Vector2> first = run();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(shake->is_shaking());
  double early = 0, late = 0;
  for (int i = 0; i < 30; ++i) {
    const double t = (i + 1) / 60.0;
    const double left = 1.0 - t / 0.5;
    // Each axis moves by at most the strength, so the length is at most 20 times the root of two,
    // and it shrinks with the square of the time left. At half time the factor is a quarter, which
    // leaves about 7.07.
    EXPECT_LE(first[i].length(), 20 * std::sqrt(2.0) * left * left + 1e-9) << i;
    (i < 10 ? early : late) += first[i].length();
  }
  EXPECT_GT(early, 0.0);
  EXPECT_GT(early / 10, late / 20);  // it fades
  EXPECT_EQ(first.back(), Vector2(0, 0));
  // The offset moves the canvas in viewport pixels.
  shake->shake();
  frames();
  Vector2 offset = rig().get_shake_offset();
  // The camera sits at the world's origin with zoom 1, so the canvas origin would be the middle of
  // the viewport and any difference is the shake.
  EXPECT_TRUE(Viewport::of(tree).canvas_transform().origin.is_equal_approx(HALF + offset));
  shake->stop();
  frames();
  EXPECT_EQ(rig().get_shake_offset(), Vector2(0, 0));
  EXPECT_EQ(finished, 1);  // stop() does not finish

  // The movement depends only on the seed and the shake's number: reproducible, and distinct
  // emitters with other seeds move differently.
  auto* a = add<CameraShake>("A");
  auto* b = add<CameraShake>("B");
  auto* c = add<CameraShake>("C");
  // A and B share a seed and are both on their first shake, so they must agree in each frame.
  a->seed = b->seed = 7;
  c->seed = 8;
  a->shake();
  b->shake();
  c->shake();
  bool differs = false;
  for (int i = 0; i < 10; ++i) {
    frames();
    EXPECT_EQ(a->get_offset(), b->get_offset()) << i;
    // One differing frame is enough, so the result is gathered over all ten rather than demanded
    // of each.
    differs = differs || !(a->get_offset() == c->get_offset());
  }
  EXPECT_TRUE(differs);
}

TEST_F(CameraRigTest, WithoutCamerasTheCanvasTransformIsLeftAlone) {
  Transform2D mine = Transform2D::make({12, 34}, 0, {1, 1});
  Viewport::of(tree).set_canvas_transform(mine);
  // A default camera on its own does not count as a camera to show, so the rig has nothing to
  // apply and the transform set by hand survives the frames.
  add<DefaultCamera2D>("DefaultCamera2D");
  frames(3);
  EXPECT_EQ(Viewport::of(tree).canvas_transform().origin, mine.origin);
}

}  // namespace
}  // namespace zad
