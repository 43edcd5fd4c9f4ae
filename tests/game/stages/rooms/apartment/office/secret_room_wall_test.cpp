/*
 * Covers the ways the office wall can break: at once with the hammer, at the end of the creature's
 * timeline on night six, or by a text signal. make_wall() builds the wall and click_wall() sends
 * pointer and click. Results are read from the story flags, the hole, the sound player and two
 * lists of pose events. Flags steering a click may be changed after the wall is built, but a new
 * wall takes its hole from the stored broken flag.
 */
#include "game/stages/rooms/apartment/office/secret_room_wall.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "game/services/events.h"
#include "game/services/sounds.h"
#include "game/stages/rooms/apartment/objects_test_tree.h"
#include "game/stages/rooms/apartment/office/zad_looking_at_wall.h"

namespace zad::game {
namespace {

using office::SecretRoomWall;
using office::ZadLookingAtWall;
constexpr Vector2 AT{1510, 431};
constexpr const char* BROKEN = "ZADRoute.SceneState.office_wall_broken";
constexpr const char* LOOKED = "ZADRoute.PlayerBehaviors.secret_room_window_interacted";
constexpr const char* HAS_HAMMER = "ZADRoute.PlayerBehaviors.has_hammer";
constexpr const char* DISCOVERED = "ZADRoute.PlayerBehaviors.secret_room_discovered";

class SecretRoomWallTest : public testing::ObjectsTestTree {
protected:
  SecretRoomWallTest() {
    write_sound(SecretRoomWall::DEFAULT_WALL_BREAK_SOUND);
    // Two seconds long, so it is still playing when the wall is clicked in the silent-break test.
    write_sound("sounds/other.wav", 2.0);
    add_story_timeline("zad_office_secret_room_wall", "The wall sounds hollow.\n");
    add_story_timeline("zad_secret_room", "A room.\n");
    add_story_timeline("zad_break_secret_room_wall_with_zad", "zad: STAND BACK.\n");
    // The signal stands before the text, so it is sent without the player having to advance; the
    // tests need one frame after the start.
    add_story_timeline("break_it", "signal break_wall\nCrack.\n");
    add_story_timeline("unbreak_it", "signal unbreak_wall\nAs you were.\n");
    // Both lists keep every emitted value in order, so the tests can check the number of events as
    // well as the last state.
    events().specific.toggle_zad_standing_visibility.connect([this](bool shown) { standing.push_back(shown); });
    events().specific.toggle_zad_looking_at_wallcrack_visibility.connect(
        [this](bool shown) { staring.push_back(shown); });
  }
  SecretRoomWall* make_wall() {
    wall = make_area<SecretRoomWall>("secret_room_wall", AT, {420, 710}, true, nullptr, [](SecretRoomWall& w) {
      w.dialog_timeline = "zad_office_secret_room_wall";
      w.make_child<Sprite2D>(SecretRoomWall::HOLE);
    });
    frames(1);
    return wall;
  }
  void click_wall() {
    // Moving the pointer away first makes it enter the area anew, even if the previous click left
    // it resting on the wall.
    hover({0, 0});
    click_at(AT);
  }
  bool wall_sound_playing() {
    auto* player = sounds().player();
    // The player is shared with other sounds, so playing alone proves nothing; the path tells
    // whose sound it is. The stream is tested for null before its path is read.
    return player->is_playing() && player->stream() &&
           player->stream()->resource_path() == SecretRoomWall::DEFAULT_WALL_BREAK_SOUND;
  }

  SecretRoomWall* wall = nullptr;
  std::vector<bool> standing, staring;
};

TEST_F(SecretRoomWallTest, NothingHappensBeforeTheMiddleWindowOrOnceTheRoomIsFoundTheWallIsAlwaysUsable) {
  // The hammer alone is not enough: the middle window has not been looked at, so the click only
  // plays the ordinary timeline.
  set_variable(HAS_HAMMER, Value(true));
  make_wall();
  click_wall();
  EXPECT_EQ(current_timeline(), "zad_office_secret_room_wall");
  end_timeline();
  EXPECT_FALSE(flag(BROKEN));

  set_variable(LOOKED, Value(true));
  // Now the hammer and the look are both there, and the discovered room alone keeps the wall
  // whole.
  set_variable(DISCOVERED, Value(true));
  click_wall();
  EXPECT_FALSE(flag(BROKEN));
  end_timeline();

  // By night, with no timeline of its own to play, it still outlines and takes the click.
  set_time(3, true);
  hover({0, 0});
  hover(AT);
  EXPECT_EQ(outline_of(wall), InteractableArea2D::DEFAULT_OUTLINE_THICKNESS);
}

TEST_F(SecretRoomWallTest, TheHammerBreaksItWithTheSoundAndTheNextClickPlaysTheSecretRoom) {
  set_variable(LOOKED, Value(true));
  set_variable(HAS_HAMMER, Value(true));
  make_wall();
  EXPECT_FALSE(wall->is_hole_shown());
  click_wall();
  // True while the click's timeline is still running: the hammer does not wait for its end.
  EXPECT_TRUE(flag(BROKEN));
  EXPECT_TRUE(wall->is_hole_shown());
  EXPECT_TRUE(wall_sound_playing());
  // Not night six: the creature's poses are left alone.
  EXPECT_TRUE(standing.empty());
  end_timeline();

  click_wall();
  EXPECT_EQ(current_timeline(), "zad_secret_room");
}

TEST_F(SecretRoomWallTest, TheWallBreaksSilentlyWhileAnotherSoundPlays) {
  set_variable(LOOKED, Value(true));
  set_variable(HAS_HAMMER, Value(true));
  make_wall();
  sounds().play_sfx(loader.load_as<AudioStream>("sounds/other.wav"));
  click_wall();
  EXPECT_TRUE(flag(BROKEN));
  EXPECT_TRUE(wall->is_hole_shown());
  // Breaking must not replace the stream on the shared player, or the sound already playing would
  // be cut off.
  EXPECT_EQ(sounds().player()->stream()->resource_path(), "sounds/other.wav");
}

TEST_F(SecretRoomWallTest, OnNightSixTheCreatureBreaksItWhenItsTimelineEndsAndStaresAtTheCrack) {
  set_variable(LOOKED, Value(true));
  set_time(6, true);
  auto* staring_zad = root()->add_child(std::make_unique<ZadLookingAtWall>());
  // Hidden at the start, so being visible at the end shows that the wall's event reached it.
  staring_zad->hide();
  make_wall();
  click_wall();
  EXPECT_EQ(current_timeline(), "zad_break_secret_room_wall_with_zad");
  // The click only starts the timeline; flag, hole and poses wait for its end.
  EXPECT_FALSE(flag(BROKEN));
  EXPECT_FALSE(wall->is_hole_shown());
  end_timeline();
  EXPECT_TRUE(flag(BROKEN));
  EXPECT_TRUE(wall->is_hole_shown());
  EXPECT_EQ(standing, std::vector<bool>{false});
  EXPECT_EQ(staring, std::vector<bool>{true});
  EXPECT_TRUE(staring_zad->is_visible());

  // Once broken, the one-time connection is spent: another timeline's end breaks nothing again.
  runner->start("zad_secret_room");
  end_timeline();
  EXPECT_EQ(standing.size(), 1u);

  // With the creature out of the rooms that night, the click does nothing more.
  standing.clear();
  staring.clear();
  // Puts the variables back to their defaults, which clears the broken flag but also the look and
  // the time, so those are set again.
  runner->variables().reset();
  set_variable(LOOKED, Value(true));
  set_time(6, true);
  set_variable("ZADRoute.SceneState.night6_no_zad_in_rooms", Value(true));
  click_wall();
  EXPECT_EQ(current_timeline(), "none");
  EXPECT_FALSE(flag(BROKEN));
}

// The wall may wait for the end of the creature's timeline only if that timeline started. A
// connection left behind by the refused start would break the wall when zad_secret_room ends,
// which is the end provoked here.
TEST_F(SecretRoomWallTest, OnNightSixABreakTimelineThatCannotStartLeavesNoBreakForALaterTimeline) {
  // The content's timeline is unreadable: the runner refuses it and says so.
  runner->timelines().add(
      Timeline::from_file("zad_break_secret_room_wall_with_zad", "story/zad_break_secret_room_wall_with_zad.timeline",
                          "zad_break_secret_room_wall_with_zad.timeline", [] { return std::optional<std::string>(); }));
  set_variable(LOOKED, Value(true));
  set_time(6, true);
  make_wall();
  click_wall();
  EXPECT_EQ(current_timeline(), "none");

  // A later timeline that has nothing to do with the wall ends: the wall stays whole.
  runner->start("zad_secret_room");
  end_timeline();
  EXPECT_FALSE(flag(BROKEN));
  EXPECT_FALSE(wall->is_hole_shown());
  EXPECT_TRUE(standing.empty());
}

TEST_F(SecretRoomWallTest, TextSignalsBreakAndHideTheHoleWhichAnotherVisitShowsAgain) {
  // No look and no hammer are set, because the signals work without the click's conditions. Night
  // six is needed for the pose events checked below.
  set_time(6, true);
  make_wall();
  runner->start("break_it");
  frames(1);
  EXPECT_TRUE(flag(BROKEN));
  EXPECT_TRUE(wall->is_hole_shown());
  end_timeline();
  runner->start("unbreak_it");
  frames(1);
  EXPECT_FALSE(wall->is_hole_shown());
  // Unbreaking hides the hole but keeps the flag, which is why the wall built at the end shows the
  // hole again.
  EXPECT_TRUE(flag(BROKEN));
  EXPECT_EQ(standing, (std::vector<bool>{false, true}));
  EXPECT_EQ(staring, (std::vector<bool>{true, false}));
  end_timeline();

  // Other arguments and non-text ones are ignored.
  runner->text_signal.emit(Value("break_wall_please"));
  runner->text_signal.emit(Value(1));
  // The hole is hidden at this point, so a signal wrongly taken for a break would show it.
  EXPECT_FALSE(wall->is_hole_shown());

  wall->queue_free();
  frames(1);
  make_wall();
  EXPECT_TRUE(wall->is_hole_shown());
}

}  // namespace
}  // namespace zad::game
