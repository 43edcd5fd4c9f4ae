/*
 * Shows two story pictures, the hiding creature and the desk close-up, from scene files written
 * for the test, and sends narrative events to them. The creature's picture takes its image from
 * current_room_name and its notes from a story variable when it is shown, so the room is written
 * before show() is called. The desk's picture answers the pen event by starting the animation at
 * once and the sound after a delay, which the tests step through by advancing time.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_stream_player.h"
#include "engine/resources/packed_scene.h"
#include "engine/scene2d/animated_sprite2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/scene2d/sprite_frames.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/file.h"
#include "game/stages/rooms/apartment/props_test_tree.h"
#include "game/story/backgrounds/desk_close_up.h"
#include "game/story/backgrounds/zad_hiding_day_6.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

constexpr const char* HIDING = "story/backgrounds/zad_hiding_day_6/zad_hiding_day_6.json";
constexpr const char* DESK = "story/backgrounds/desk_close_up/desk_close_up.json";

class PropsBackgroundsTest : public testing::PropsTestTree {
protected:
  PropsBackgroundsTest() {
    // The map belongs to the class, not to one picture, so it is emptied before and after each
    // test to keep the uids of one test's content from reaching the next.
    BasicNarrativeBackground::forget_scene_uid_map();
    for (const char* image : {"bedroom", "living_room", "bathroom", "notes", "pen_1", "pen_2"}) {
      write_image(std::string("story/backgrounds/") + image + ".png");
    }
    write_sound("sounds/pen_falling.wav");
    write_content(HIDING, R"({"uid": "uid://zad_hiding_day_6", "root": {
      "name": "ZadHidingDay6", "type": "zad_hiding_day_6",
      "properties": {"_image_bedroom": "story/backgrounds/bedroom.png",
                     "_image_living_room": "story/backgrounds/living_room.png",
                     "_image_bathroom": "story/backgrounds/bathroom.png"},
      "children": [
        {"name": "Background", "type": "Sprite2D", "properties": {"centered": false}},
        {"name": "StickyNotes", "type": "Sprite2D", "properties": {"texture": "story/backgrounds/notes.png"}}]}})");
    write_content(DESK, R"({"uid": "uid://desk_close_up",
      "resources": {"pen": {"type": "SpriteFrames", "properties": {"animations": [
        {"name": "roll", "speed": 5.0, "loop": false,
         "frames": ["story/backgrounds/pen_1.png", "story/backgrounds/pen_2.png"]}]}}},
      "root": {"name": "DeskCloseUp", "type": "desk_close_up", "children": [
        {"name": "Pen", "type": "AnimatedSprite2D", "properties": {"sprite_frames": {"sub": "pen"}, "animation": "roll"}},
        {"name": "PenFalling", "type": "AudioStreamPlayer", "properties": {"stream": "sounds/pen_falling.wav"}}]}})");
  }
  ~PropsBackgroundsTest() override { BasicNarrativeBackground::forget_scene_uid_map(); }

  template <class T>
  T* show(const std::string& path) {
    // The tree owns the picture, so the pointer is good only until the node is freed. Null means
    // the scene did not load or its root is not a T; in the second case the node still stays in
    // the tree.
    auto scene = loader.load_as<PackedScene>(path);
    return scene ? dynamic_cast<T*>(root()->add_child(scene->instantiate())) : nullptr;
  }
};

TEST_F(PropsBackgroundsTest, TheHidingCreatureIsInTheRoomThePlayerIsIn) {
  // The kitchen and an empty name stand for rooms without an image of their own, which show the
  // bedroom.
  const struct {
    const char* room;
    const char* image;
  } cases[] = {
      {"apartment/bedroom/bedroom", "bedroom"},
      {"apartment/living_room/living_room", "living_room"},
      {"apartment/bathroom/bathroom", "bathroom"},
      {"apartment/kitchen/kitchen", "bedroom"},
      {"", "bedroom"},
  };
  for (const auto& c : cases) {
    set_variable("current_room_name", Value(c.room));
    auto* picture = show<ZadHidingDay6>(HIDING);
    ASSERT_TRUE(picture);
    EXPECT_EQ(path_of(picture->get_node_as<Sprite2D>("Background")->get_texture()),
              std::string("story/backgrounds/") + c.image + ".png")
        << c.room;
    EXPECT_FALSE(picture->get_node("StickyNotes")->is_visible());
    // Freed, with a frame to carry it out, so that the next case starts without this picture in
    // the tree.
    picture->queue_free();
    frames(1);
  }
  // Like every story picture it marked itself seen.
  EXPECT_TRUE(file().is_unlockable_unlocked("scenes/uid://zad_hiding_day_6"));
  // Seen is recorded under the file path as well as the uid, so either name finds it unlocked.
  EXPECT_TRUE(file().is_unlockable_unlocked(std::string("scenes/") + HIDING));
}

TEST_F(PropsBackgroundsTest, NotesStuckOnTheCreatureStayForTheSlot) {
  auto* picture = show<ZadHidingDay6>(HIDING);
  ASSERT_TRUE(picture);
  custom_narrative_events().attach_sticky_notes_to_zad();
  EXPECT_TRUE(picture->get_node("StickyNotes")->is_visible());
  EXPECT_EQ(runner->get_variable(ZadHidingDay6::ATTACHED_STICKY_NOTES), Value(true));
  picture->queue_free();
  frames(1);
  // This is a new object built from the same scene, so only the stored variable can tell it to
  // show the notes.
  EXPECT_TRUE(show<ZadHidingDay6>(HIDING)->get_node("StickyNotes")->is_visible());
}

TEST_F(PropsBackgroundsTest, ThePenFallsOnePointEightSecondsAfterItStartsRolling) {
  auto* desk = show<DeskCloseUp>(DESK);
  ASSERT_TRUE(desk);
  auto* pen = desk->get_node_as<AnimatedSprite2D>("Pen");
  auto* falling = desk->get_node_as<AudioStreamPlayer>("PenFalling");
  EXPECT_FALSE(pen->is_playing());

  custom_narrative_events().pen_roll();
  EXPECT_TRUE(pen->is_playing());
  EXPECT_EQ(pen->get_animation(), "roll");
  // The two waits straddle the 1.8 s delay: silent at 1.75 s, playing at 1.85 s.
  seconds(1.75);
  EXPECT_FALSE(falling->is_playing());
  seconds(0.1);
  EXPECT_TRUE(falling->is_playing());
}

TEST_F(PropsBackgroundsTest, APictureGoneBeforeThePenLandsPlaysNothing) {
  auto* desk = show<DeskCloseUp>(DESK);
  ASSERT_TRUE(desk);
  custom_narrative_events().pen_roll();
  // The picture goes at 1.0 s and time runs on to 2.0 s, past the 1.8 s at which the sound would
  // have started.
  seconds(1.0);
  desk->queue_free();
  seconds(1.0);  // no access to the freed sound player (the sanitizer build would say so)
  SUCCEED();
}

// A picture whose scene lacks one of its parts says which, when it is shown, and still shows.
TEST_F(PropsBackgroundsTest, APictureMissingAPartNamesItWhenShown) {
  testing::LogCapture log;
  write_content("story/backgrounds/bare_hiding.json",
                R"({"uid": "uid://bare_hiding", "root": {"name": "ZadHidingDay6", "type": "zad_hiding_day_6"}})");
  write_content("story/backgrounds/bare_desk.json",
                R"({"uid": "uid://bare_desk", "root": {"name": "DeskCloseUp", "type": "desk_close_up"}})");
  ASSERT_TRUE(show<ZadHidingDay6>("story/backgrounds/bare_hiding.json"));
  auto* desk = show<DeskCloseUp>("story/backgrounds/bare_desk.json");
  ASSERT_TRUE(desk);
  // Each message names the root node and the part, and a count of 1 also rules out repeats.
  for (const char* part :
       {"'ZadHidingDay6' has no sprite Background", "'ZadHidingDay6' has no StickyNotes",
        "'DeskCloseUp' has no animated sprite Pen", "'DeskCloseUp' has no sound player PenFalling"}) {
    EXPECT_EQ(log.count(part), 1u) << part;
  }
  // With neither the pen sprite nor the sound player there, the event and the 2 s that outlast its
  // delay must pass without using either.
  custom_narrative_events().pen_roll();
  seconds(2.0);

  // The complete scenes say nothing.
  log.clear();
  show<ZadHidingDay6>(HIDING);
  show<DeskCloseUp>(DESK);
  EXPECT_FALSE(log.contains(" has no "));
}

}  // namespace
}  // namespace zad::game
