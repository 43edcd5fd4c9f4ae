/*
 * Feeds an animated sprite known time steps and checks the frame, the progress within it, the
 * playing state and how often its signals fire. The fixture hands each of its tests a sprite with
 * frames already set and four signals wired to counters, so a test calls play, then advance with a
 * number of seconds, then reads the sprite and the counters. The tree tests at the end let a
 * headless tree supply the time instead, which brings in pausing and autoplay.
 */
#include "engine/scene2d/animated_sprite2d.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/scene2d/sprite_frames.h"
#include "support/headless_tree.h"
#include "support/log_capture.h"

namespace zad {
namespace {

// Four frames at 10 fps (0.1 s each) in "walk", two in "blink" that do not loop.
std::shared_ptr<SpriteFrames> make_frames() {
  auto frames = std::make_shared<SpriteFrames>();
  // The widths 2, 3, 4 and 5 differ so that a test can tell from current_texture() which frame is
  // shown.
  for (int i = 0; i < 4; ++i) frames->add_frame("walk", Texture::filled(2 + i, 2, {1, 1, 1, 1}));
  frames->set_animation_speed("walk", 10);
  frames->add_frame("blink", Texture::filled(8, 8, {1, 0, 0, 1}));
  frames->add_frame("blink", Texture::filled(9, 9, {0, 1, 0, 1}), 2.0);  // twice as long
  frames->set_animation_speed("blink", 10);
  frames->set_animation_loop("blink", false);
  return frames;
}

struct Counts {
  int finished = 0, changed = 0, looped = 0, frame_changed = 0;
};

class AnimatedSprite2DTest : public ::testing::Test {
protected:
  AnimatedSprite2DTest() {
    // Set before the handlers are connected, so signals raised by this call stay out of the
    // counts.
    sprite.set_sprite_frames(make_frames());
    sprite.animation_finished.connect([this] { ++counts.finished; });
    sprite.animation_changed.connect([this] { ++counts.changed; });
    sprite.animation_looped.connect([this] { ++counts.looped; });
    sprite.frame_changed.connect([this] { ++counts.frame_changed; });
  }
  AnimatedSprite2D sprite;
  Counts counts;
};

TEST_F(AnimatedSprite2DTest, ForwardsAdvancesByFpsAndLoops) {
  sprite.play("walk");
  EXPECT_EQ(counts.changed, 0);  // the frames made their first animation current already
  sprite.advance(0.05);
  EXPECT_EQ(sprite.get_frame(), 0);
  EXPECT_NEAR(sprite.get_frame_progress(), 0.5, 1e-9);
  sprite.advance(0.3);
  EXPECT_EQ(sprite.get_frame(), 3);
  sprite.advance(0.1);  // past the last frame: back to the first
  EXPECT_EQ(sprite.get_frame(), 0);
  EXPECT_EQ(counts.looped, 1);
  // Frames 1, 2 and 3, then 0 again: the wrap counts as a frame change too.
  EXPECT_EQ(counts.frame_changed, 4);
  EXPECT_EQ(counts.finished, 0);
  EXPECT_TRUE(sprite.is_playing());
  EXPECT_EQ(sprite.current_texture()->width(), 2);
}

TEST_F(AnimatedSprite2DTest, NonLoopingFinishesOnceAndStaysOnItsLastFrame) {
  sprite.play("blink");
  sprite.advance(0.12);
  EXPECT_EQ(sprite.get_frame(), 1);
  sprite.advance(0.15);  // the second frame lasts 0.2 s
  EXPECT_EQ(counts.finished, 0);
  // The second frame was entered with 0.02 s left over; 0.15 and 0.04 bring it to 0.21 s, just
  // past its 0.2 s.
  sprite.advance(0.04);
  EXPECT_EQ(counts.finished, 1);
  EXPECT_FALSE(sprite.is_playing());
  EXPECT_EQ(sprite.get_frame(), 1);
  sprite.advance(1.0);
  EXPECT_EQ(counts.finished, 1);

  // Playing it again after its end starts over.
  sprite.play("blink");
  EXPECT_EQ(sprite.get_frame(), 0);
  EXPECT_TRUE(sprite.is_playing());
}

TEST_F(AnimatedSprite2DTest, BackwardsStartsAtTheEndAndFinishesAtTheFirstFrame) {
  sprite.play_backwards("blink");
  EXPECT_EQ(sprite.get_frame(), 1);
  EXPECT_DOUBLE_EQ(sprite.get_frame_progress(), 1.0);
  EXPECT_LT(sprite.get_playing_speed(), 0.0);
  // Runs back through the 0.2 s of frame 1 and 0.01 s into frame 0, so 0.1 s more passes the
  // start.
  sprite.advance(0.21);
  EXPECT_EQ(sprite.get_frame(), 0);
  EXPECT_EQ(counts.finished, 0);
  sprite.advance(0.1);
  EXPECT_EQ(counts.finished, 1);
  EXPECT_EQ(sprite.get_frame(), 0);

  // A looping animation played backwards wraps to its last frame.
  sprite.play_backwards("walk");
  EXPECT_EQ(sprite.get_frame(), 3);
  // The four frames take 0.4 s from the end of frame 3 to the start of frame 0; the other 0.05 s
  // falls in frame 3 after the wrap.
  sprite.advance(0.45);
  EXPECT_EQ(sprite.get_frame(), 3);
  EXPECT_EQ(counts.looped, 1);
}

TEST_F(AnimatedSprite2DTest, ReplayingTheCurrentAnimationContinuesAndSwitchingSignals) {
  sprite.play("walk");
  sprite.advance(0.25);
  const int changes = counts.changed;
  sprite.play("walk");
  EXPECT_EQ(sprite.get_frame(), 2);
  EXPECT_EQ(counts.changed, changes);
  // Reversing mid-way turns around on the same frame.
  sprite.play("walk", 1.0, true);
  // The sprite was halfway through frame 2, so 0.05 s takes it back to that frame's start and 0.05
  // s more into frame 1.
  sprite.advance(0.1);
  EXPECT_EQ(sprite.get_frame(), 1);

  sprite.play("blink");
  EXPECT_EQ(counts.changed, changes + 1);
  EXPECT_EQ(sprite.get_animation(), "blink");
  EXPECT_EQ(sprite.get_frame(), 0);
}

TEST_F(AnimatedSprite2DTest, SpeedScaleAndCustomSpeedMultiply) {
  sprite.set_speed_scale(2.0);
  sprite.play("walk", 1.5);
  sprite.advance(0.11);  // 10 fps * 2 * 1.5 = 30 frames per second
  EXPECT_EQ(sprite.get_frame(), 3);
  // The position was 0.11 * 30 = 3.3 frames. Now 10 * -1 * 1.5 gives 15 frames per second
  // backwards, and 1/15 s leads to 2.3.
  sprite.set_speed_scale(-1.0);  // a negative scale plays backwards
  sprite.advance(1.0 / 15 + 1e-9);
  EXPECT_EQ(sprite.get_frame(), 2);
}

TEST_F(AnimatedSprite2DTest, StopRewindsAndAMissingAnimationWarns) {
  sprite.play("walk");
  sprite.advance(0.25);
  sprite.stop();
  EXPECT_FALSE(sprite.is_playing());
  EXPECT_EQ(sprite.get_frame(), 0);
  sprite.advance(1.0);
  EXPECT_EQ(sprite.get_frame(), 0);

  testing::LogCapture log;
  sprite.play("run");
  EXPECT_FALSE(sprite.is_playing());
  EXPECT_EQ(log.count("no animation \"run\""), 1u);
}

using AnimatedSprite2DTreeTest = testing::HeadlessTree;

TEST_F(AnimatedSprite2DTreeTest, AdvancesWithTheFramesAndStopsWhilePaused) {
  auto* sprite = add<AnimatedSprite2D>("sprite");
  sprite->set_sprite_frames(make_frames());
  sprite->play("walk");
  frames(7);  // 7/60 s: into the second frame
  EXPECT_EQ(sprite->get_frame(), 1);
  tree.set_paused(true);
  frames(30);
  EXPECT_EQ(sprite->get_frame(), 1);
  tree.set_paused(false);
  // Counting on from 7 frames gives 13/60 s, about 0.217 s, which is in the third frame. Had the
  // 30 paused frames counted, the sprite would be elsewhere.
  frames(6);
  EXPECT_EQ(sprite->get_frame(), 2);
}

TEST_F(AnimatedSprite2DTreeTest, AutoplayStartsWhenReady) {
  auto sprite = std::make_unique<AnimatedSprite2D>();
  sprite->set_sprite_frames(make_frames());
  sprite->autoplay = "blink";
  // The tree takes ownership, so the returned pointer is used from here on. No frame is run before
  // the checks: entering the tree is enough to start the animation.
  AnimatedSprite2D* raw = root()->add_child(std::move(sprite));
  EXPECT_TRUE(raw->is_playing());
  EXPECT_EQ(raw->get_animation(), "blink");
}

}  // namespace
}  // namespace zad
