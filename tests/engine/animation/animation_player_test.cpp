/*
 * Drives an AnimationPlayer frame by frame on a headless tree and checks what its tracks do to a
 * sibling node, which signals it raises and where it stands in time. Frames last 1/60 s, so
 * expected positions follow from the number of frames run. Further tests sample a track directly,
 * read animations from their value form and play one that comes from a scene file. The Recorder
 * node counts method calls, which shows when a key is passed, passed again or skipped.
 */
#include "engine/animation/animation_player.h"

#include <gtest/gtest.h>

#include "engine/files/content_fs.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/scene2d/sprite2d.h"
#include "support/fixtures.h"
#include "support/headless_tree.h"
#include "support/log_capture.h"

namespace zad {
namespace {

// A target whose method calls can be counted.
class Recorder : public Registered<Recorder, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "AnimationTestRecorder";
  // Registers mark() under the name that method_track() puts into its keys; the player finds the
  // method by that name.
  static void bind(ClassBuilder<Recorder>& b) { b.method("mark", &Recorder::mark, {"tag"}); }
  void mark(int tag) { marks.push_back(tag); }
  // Tags in call order, repeats included, so a key called twice shows up twice.
  std::vector<int> marks;
};

AnimationKey key(double time, Value value) {
  AnimationKey k;
  k.time = time;
  k.value = std::move(value);
  return k;
}

// Two keys, at 0 and at `length`, with nothing but the default interpolation between them. The
// position halfway through is the midpoint of `from` and `to`.
AnimationTrack position_track(Vector2 from, Vector2 to, double length) {
  AnimationTrack t;
  t.node_path = "Box";
  t.property = "position";
  t.keys = {key(0.0, to_value(from)), key(length, to_value(to))};
  return t;
}

// Takes pairs of time and tag; each becomes a key that calls mark(tag) on the Box.
AnimationTrack method_track(std::vector<std::pair<double, int>> keys) {
  AnimationTrack t;
  t.kind = TrackKind::Method;
  t.node_path = "Box";
  for (auto [time, tag] : keys) {
    AnimationKey k;
    k.time = time;
    k.method = "mark";
    k.args = {tag};
    t.keys.push_back(k);
  }
  return t;
}

// Holder has the children Box and Player. The animation "move" lasts 1 s, takes the Box from x = 0
// to x = 100 and calls mark(5) at 0.5 s, so x is 100 times the position in seconds. The two
// vectors record the signals by animation name.
class AnimationPlayerTest : public testing::HeadlessTree {
protected:
  AnimationPlayerTest() {
    holder = add<Node2D>("Holder");
    box = holder->make_child<Recorder>("Box");
    player = holder->make_child<AnimationPlayer>("Player");
    auto move = std::make_shared<Animation>();
    move->length = 1.0;
    move->add_track(position_track({0, 0}, {100, 0}, 1.0));
    move->add_track(method_track({{0.5, 5}}));
    player->add_animation("move", move);
    player->animation_finished.connect([this](const std::string& name) { finished.push_back(name); });
    player->animation_started.connect([this](const std::string& name) { started.push_back(name); });
  }

  double x() const { return box->position.x; }

  Node2D* holder;
  Recorder* box;
  AnimationPlayer* player;
  std::vector<std::string> finished;
  std::vector<std::string> started;
};

TEST_F(AnimationPlayerTest, PlaysForwardsAppliesTracksAndFinishesOnce) {
  // Starts away from the track's first value, so that the check after play() can tell whether it
  // was applied without a frame.
  box->position = {42, 42};
  player->play("move");
  // The first frame applies at once.
  EXPECT_EQ(box->position, Vector2(0, 0));
  EXPECT_EQ(started, (std::vector<std::string>{"move"}));
  // 30 frames are 0.5 s: x is 50 and the key at exactly 0.5 has been called.
  frames(30);
  EXPECT_NEAR(x(), 50.0, 1e-6);
  EXPECT_EQ(box->marks, (std::vector<int>{5}));
  EXPECT_TRUE(player->is_playing());
  EXPECT_EQ(player->get_current_animation(), "move");
  // 59 frames in all are just short of 1 s, so nothing has finished; the next frame reaches the
  // end.
  frames(29);
  EXPECT_TRUE(finished.empty());
  frames(1);
  EXPECT_EQ(finished, (std::vector<std::string>{"move"}));
  // Compared exactly: the end applies the last key's own value, without the rounding left by
  // adding up sixtieths.
  EXPECT_EQ(x(), 100.0);
  EXPECT_FALSE(player->is_playing());
  // Finishing clears the current name but keeps the assigned one.
  EXPECT_EQ(player->get_current_animation(), "");
  EXPECT_EQ(player->get_assigned_animation(), "move");
  // Further frames must neither finish again nor call the key again.
  frames(10);
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_EQ(box->marks.size(), 1u);
}

TEST_F(AnimationPlayerTest, PlaysBackwardsFromTheEndThroughTheSameFrames) {
  player->play("move");
  frames(60);
  ASSERT_EQ(finished.size(), 1u);
  // The forward run is over, so playing backwards starts at the end, at x = 100. After 15 frames
  // the position is 0.75 s, after 30 it is 0.5 s, where the key sits.
  player->play_backwards("move");
  EXPECT_EQ(x(), 100.0);
  frames(15);
  EXPECT_NEAR(x(), 75.0, 1e-6);
  EXPECT_EQ(box->marks.size(), 1u);
  frames(15);
  // Passing the key backwards calls it again.
  EXPECT_EQ(box->marks, (std::vector<int>{5, 5}));
  frames(30);
  EXPECT_EQ(x(), 0.0);
  EXPECT_EQ(finished, (std::vector<std::string>{"move", "move"}));
  EXPECT_FALSE(player->is_playing());
}

TEST_F(AnimationPlayerTest, ReversingMidwayGoesBackFromWhereItIs) {
  player->play("move");
  // 20 frames are a third of a second, short of the key at 0.5. The way back takes the same 20
  // frames, so frame 19 must not finish yet.
  frames(20);
  EXPECT_NEAR(x(), 100.0 / 3.0, 1e-6);
  player->play_backwards("move");
  EXPECT_NEAR(x(), 100.0 / 3.0, 1e-6);  // not restarted from the end
  // Turning round in the middle of a run does not raise animation_started again.
  EXPECT_EQ(started.size(), 1u);
  frames(19);
  EXPECT_TRUE(finished.empty());
  frames(1);
  EXPECT_EQ(x(), 0.0);
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_TRUE(box->marks.empty());  // the key at 0.5 was never reached
}

TEST_F(AnimationPlayerTest, LoopingWrapsCallsKeysEachRoundAndNeverFinishes) {
  auto spin = std::make_shared<Animation>();
  spin->length = 0.5;
  spin->loop = true;
  spin->add_track(method_track({{0.0, 0}, {0.25, 1}}));
  player->add_animation("spin", spin);
  player->play("spin");
  // A round is 30 frames. Key 0 is called at once by play(), key 1 at frame 15, key 0 again on the
  // wrap at frame 30, key 1 at 45 and key 0 at 60. The 61st frame leaves the position at 1/60 s.
  frames(61);  // two rounds of 0.5 s and a frame
  EXPECT_TRUE(player->is_playing());
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(box->marks, (std::vector<int>{0, 1, 0, 1, 0}));
  EXPECT_NEAR(player->get_current_animation_position(), 1.0 / 60.0, 1e-9);
}

TEST_F(AnimationPlayerTest, PauseKeepsPositionStopResetsAndSeekApplies) {
  player->play("move");
  frames(15);
  // The 15 frames spent paused do not count: x stays at 25, and the 15 after resuming bring it to
  // 50.
  player->pause();
  frames(15);
  EXPECT_NEAR(x(), 25.0, 1e-6);
  // A paused animation is not playing but, unlike a finished one, keeps its current name.
  EXPECT_FALSE(player->is_playing());
  EXPECT_EQ(player->get_current_animation(), "move");
  player->play();  // resumes, no new start
  EXPECT_EQ(started.size(), 1u);
  frames(15);
  EXPECT_NEAR(x(), 50.0, 1e-6);

  player->stop();
  EXPECT_EQ(player->get_current_animation_position(), 0.0);
  EXPECT_NEAR(x(), 50.0, 1e-6);  // stop applies nothing
  frames(5);
  EXPECT_NEAR(x(), 50.0, 1e-6);
  // From 0 to 0.8 the seek jumps over the key at 0.5. The one recorded mark comes from the
  // playback before the stop.
  player->seek(0.8, true);
  EXPECT_NEAR(x(), 80.0, 1e-6);
  EXPECT_EQ(box->marks.size(), 1u);  // seeking over a key does not call it
  player->play("move");              // stopped: starts again from 0
  EXPECT_EQ(x(), 0.0);
}

TEST_F(AnimationPlayerTest, AnotherAnimationRaisesChangedAndSpeedScales) {
  auto fast = std::make_shared<Animation>();
  fast->length = 1.0;
  fast->add_track(position_track({0, 10}, {0, 20}, 1.0));
  player->add_animation("fast", fast);
  std::vector<std::pair<std::string, std::string>> changes;
  player->animation_changed.connect(
      [&](const std::string& from, const std::string& to) { changes.emplace_back(from, to); });
  player->play("move");
  frames(10);
  // The player's scale and the speed given to play() multiply: 2.0 * 1.5 = 3. Ten frames then
  // cover 0.5 s, which takes y from 10 to 15, and ten more reach the end.
  player->speed_scale = 2.0;
  player->play("fast", 1.5);
  EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"move", "fast"}}));
  frames(10);  // 10/60 s at 3x = 0.5
  EXPECT_NEAR(box->position.y, 15.0, 1e-6);
  frames(10);
  // "move" was replaced before its end and therefore raises no finished signal.
  EXPECT_EQ(finished, (std::vector<std::string>{"fast"}));
}

TEST_F(AnimationPlayerTest, StopsWhileTheTreeIsPausedUnlessItsModeSaysOtherwise) {
  player->play("move");
  frames(6);
  tree.set_paused(true);
  // 6 frames gave x = 10. The 30 paused ones add nothing, and with ProcessMode::Always 6 more give
  // x = 20 although the tree is still paused.
  frames(30);
  EXPECT_NEAR(x(), 10.0, 1e-6);
  player->set_process_mode(ProcessMode::Always);
  frames(6);
  EXPECT_NEAR(x(), 20.0, 1e-6);
}

TEST_F(AnimationPlayerTest, MissingAnimationsAndTargetsAreReported) {
  testing::LogCapture log;
  player->play("nope");
  EXPECT_TRUE(log.contains("ERROR: AnimationPlayer /root/Holder/Player: no animation 'nope'"));
  // A name that is not found leaves the player idle.
  EXPECT_FALSE(player->is_playing());

  auto lost = std::make_shared<Animation>();
  AnimationTrack t = position_track({0, 0}, {1, 1}, 1.0);
  t.node_path = "Nobody";
  lost->add_track(t);
  player->add_animation("lost", lost);
  log.clear();
  player->play("lost");
  frames(5);
  // One report for the whole run, not one per frame. The missing node does not stop the animation
  // either, as the next check shows.
  EXPECT_EQ(log.count("has no node 'Nobody'"), 1u);
  EXPECT_TRUE(player->is_playing());
}

TEST(AnimationTrackSample, InterpolatesEasesStepsAndComponents) {
  AnimationTrack linear;
  linear.keys = {key(0.0, Value(0.0)), key(1.0, Value(10.0)), key(2.0, Value(0.0))};
  AnimationTrack eased = linear;
  // The easing sits on the key that starts a stretch, so it shapes 0 to 1 and leaves 1 to 2
  // linear. Halfway, sine in-out gives 5 just as linear does, so the last check samples at 0.1,
  // where it gives about 0.24 against 1.0.
  eased.keys[0].transition = TransitionType::Sine;
  eased.keys[0].ease = EaseType::InOut;
  AnimationTrack nearest = linear;
  nearest.interpolation = TrackInterpolation::Nearest;
  AnimationTrack text;
  // Texts cannot be blended, so the earlier one holds until the time of the next key.
  text.keys = {key(0.0, Value("closed")), key(0.5, Value("open"))};
  AnimationTrack colour;
  colour.keys = {key(0.0, to_value(Color(1, 0, 0, 0))), key(1.0, to_value(Color(0, 0, 1, 1)))};

  struct Case {
    const AnimationTrack* track;
    double time;
    Value expected;
  };
  // Times before the first key or after the last give that key's value. Linear at 1.5 lies halfway
  // from 10 down to 0, so 5. Nearest holds the key already passed: still 10 at 1.7, though the key
  // at 2.0 is closer. Colours blend per component, alpha included.
  const Case cases[] = {
      {&linear, -1.0, Value(0.0)},    {&linear, 0.25, Value(2.5)},  {&linear, 1.5, Value(5.0)},
      {&linear, 9.0, Value(0.0)},     {&eased, 0.5, Value(5.0)},    {&eased, 1.5, Value(5.0)},
      {&nearest, 0.99, Value(0.0)},   {&nearest, 1.0, Value(10.0)}, {&nearest, 1.7, Value(10.0)},
      {&text, 0.49, Value("closed")}, {&text, 0.5, Value("open")},  {&colour, 0.5, to_value(Color(0.5, 0, 0.5, 0.5))},
  };
  for (const Case& c : cases) EXPECT_EQ(c.track->sample(c.time), c.expected) << c.time;
  // Sine in-out is slow at the start.
  EXPECT_LT(eased.sample(0.1).as_real(), linear.sample(0.1).as_real());
}

TEST(AnimationDescription, ReadsTracksFromValuesAndRefusesBadOnes) {
  std::string error;
  // A path reads as node, property and an optional component. The second key uses the short form,
  // a list of time and value.
  auto anim = Animation::from_value(*Value::parse(R"({"length": 2, "loop": true, "tracks": [
          {"path": "Sprite:modulate:a", "keys": [{"time": 0, "value": 0, "transition": "sine", "ease": "out"},
                                                  [1, 1]]},
          {"type": "method", "path": "Sprite", "keys": [{"time": 1.5, "method": "hide"}]}]})"),
                                    &error);
  ASSERT_TRUE(anim) << error;
  EXPECT_EQ(anim->length, 2.0);
  EXPECT_TRUE(anim->loop);
  ASSERT_EQ(anim->tracks().size(), 2u);
  EXPECT_EQ(anim->tracks()[0].node_path, "Sprite");
  EXPECT_EQ(anim->tracks()[0].property, "modulate");
  // Components count from 0 in the order r, g, b, a, so "a" is 3.
  EXPECT_EQ(anim->tracks()[0].component_index(), 3);
  EXPECT_EQ(anim->tracks()[0].keys[0].transition, TransitionType::Sine);
  EXPECT_EQ(anim->tracks()[1].kind, TrackKind::Method);
  EXPECT_EQ(anim->tracks()[1].keys[0].method, "hide");

  // The tracks read back as a value that reads in again the same.
  Value written = anim->get("tracks");
  auto copy = std::make_shared<Animation>();
  EXPECT_TRUE(copy->set("tracks", written));
  // Compares the written values, so a field lost on the way out or in again would show.
  EXPECT_EQ(copy->get("tracks"), written);

  struct Bad {
    const char* text;
    const char* error;
  };
  // Each text breaks one rule and is paired with a piece of the message it must cause. An unknown
  // key such as "speed" is refused rather than ignored.
  const Bad bad[] = {
      {R"({"tracks": [{"path": "Sprite", "keys": []}]})", "node:property"},
      {R"({"tracks": [{"path": "S:position", "keys": [{"time": 0}]}]})", "needs a \"value\""},
      {R"({"tracks": [{"path": "S:position", "interpolation": "cubic", "keys": []}]})", "unknown interpolation"},
      {R"({"tracks": [{"path": "S:modulate:q", "keys": []}]})", "unknown component 'q'"},
      {R"({"tracks": [{"type": "method", "path": "S", "keys": [{"time": 0}]}]})", "needs a \"method\""},
      {R"({"length": -1})", "\"length\""},
      {R"({"speed": 2})", "unknown key 'speed'"},
  };
  for (const Bad& b : bad) {
    std::string why;
    EXPECT_FALSE(Animation::from_value(*Value::parse(b.text), &why)) << b.text;
    EXPECT_NE(why.find(b.error), std::string::npos) << b.text << " -> " << why;
  }
}

class AnimationFromScene : public testing::HeadlessTree {
protected:
  AnimationFromScene() { fs.mount(testing::fixture_dir("scenes")); }
  ContentFS fs;
  // Holds a pointer to `fs`, which must be declared first so that it is built before the loader
  // and destroyed after it.
  ResourceLoader loader{&fs};
};

TEST_F(AnimationFromScene, AutoplayRunsTheSceneFilesAnimation) {
  auto scene = loader.load_as<PackedScene>("good/room.json");
  ASSERT_TRUE(scene);
  Node* room = root()->add_child(scene->instantiate());
  auto* lamp = room->get_node_as<Sprite2D>("Lamp");
  auto* animator = room->get_node_as<AnimationPlayer>("Animator");
  ASSERT_TRUE(lamp && animator);
  // No play() was called here: entering the tree is enough to start the autoplay animation.
  EXPECT_TRUE(animator->is_playing());
  EXPECT_EQ(animator->get_current_animation(), "blink");
  frames(15);
  // 15 frames take the alpha to 0.5 and 30 take it to 0.
  EXPECT_NEAR(lamp->modulate.a, 0.5, 1e-6);
  frames(15);
  EXPECT_NEAR(lamp->modulate.a, 0.0, 1e-6);
  // Only the alpha component is animated.
  EXPECT_EQ(lamp->modulate.r, 1.0);

  animator->play("show");
  // Switching applies the start of "show" at once, which hides the lamp; later frames make it
  // visible again.
  EXPECT_FALSE(lamp->is_visible());
  frames(15);
  EXPECT_TRUE(lamp->is_visible());
}

}  // namespace
}  // namespace zad
