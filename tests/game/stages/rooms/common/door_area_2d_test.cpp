/*
 * Checks what a door does when it is hovered, clicked or touched: it looks for a condition
 * timeline first, and only without one plays its sound and asks for its room. The fixture records
 * the requested rooms, captures the log and opens a headless display so that the cursor can be
 * read back. Clicks go through simulated pointer input, so a test hovers the door before clicking
 * it, and the log order shows which step came first.
 */
#include "game/stages/rooms/common/door_area_2d.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_stream_player.h"
#include "engine/platform/platform.h"
#include "engine/platform/project_settings.h"
#include "engine/render/display.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/events.h"
#include "game/services/sounds.h"
#include "game/stages/rooms/room_interaction_test_tree.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {
namespace {

using Lines = std::vector<std::string>;
// Areas are centred on their position, so a door of 200 by 400 here covers x 900 to 1100 and y 300
// to 700. AWAY lies well outside it.
constexpr Vector2 DOOR{1000, 500};
constexpr Vector2 AWAY{200, 950};
constexpr const char* KITCHEN = "apartment/kitchen/kitchen";

// A door with its cursor, sound and a headless display whose cursor the tests read.
class DoorTest : public testing::RoomInteractionTestTree {
protected:
  // The cursor pictures and the sound are written as real content files, since the tests identify
  // a cursor by the path of its loaded texture.
  DoorTest() {
    write_image(DoorArea2D::DEFAULT_DOOR_CURSOR);
    write_image("cursors/arrow.png");
    write_image(UiUtils::TORCH_CURSOR);
    write_sound("sounds/door_open.wav");
    settings.set(UiUtils::DEFAULT_CURSOR_SETTING, Value("cursors/arrow.png"));
    DisplayOptions options;
    options.headless = true;
    display.open(options);
    events().room.change_room.connect([this](const std::string& room) { rooms.push_back(room); });
  }

  // Builds a usable door unless told otherwise: an empty room id gives one that leads nowhere, and
  // with_sound false leaves the sound unset.
  DoorArea2D* door(const std::string& room_id = KITCHEN, Lines conditions = {}, bool with_sound = true) {
    return make_area<DoorArea2D>("door_kitchen", DOOR, {200, 400}, true, nullptr, [&](DoorArea2D& d) {
      d._room_id = room_id;
      d._overwrite_interact_timeline_conditions = conditions;
      if (with_sound) {
        EXPECT_TRUE(d.set("_sound", Value("sounds/door_open.wav")));
      }
    });
  }
  // Gives "none" when no custom cursor is set, which keeps that case apart from the default arrow.
  std::string cursor() const {
    return display.custom_cursor() ? display.custom_cursor()->resource_path() : std::string("none");
  }
  // The door's lines from the click on (the availability tests before it log the lookup too).
  Lines click_lines() const {
    Lines lines = only(log, {"Clicked on", "Starting timeline", "Timeline does not", "Playing"});
    // Without a logged click on the kitchen door the search ends at the end of the list, and the
    // result is empty.
    auto first = std::find(lines.begin(), lines.end(), std::string("Clicked on door to room: ") + KITCHEN);
    return Lines(first, lines.end());
  }

  ProjectSettings settings;
  Display display;
  std::vector<std::string> rooms;
};

// Both conditions are on but only the second has a timeline. The lookup therefore misses once for
// "first", logs that, and goes on to "second", whose timeline starts instead of the room change.
TEST_F(DoorTest, AConditionTimelineHoldsTheDoorShutUntilTheConditionIsCleared) {
  add_story_timeline("zad_door_condition_second", "It will not open. Not yet.\n");
  set_condition("first");
  set_condition("second");
  DoorArea2D* d = door(KITCHEN, {"first", "second"});
  hover(DOOR);
  click(DOOR);
  // Nothing after the start: the running timeline makes the door unavailable before any lookup.
  EXPECT_EQ(click_lines(),
            (Lines{"Clicked on door to room: apartment/kitchen/kitchen", "Clicked on interactable object: door_kitchen",
                   "Timeline does not exist, checking further...", "Starting timeline..."}));
  EXPECT_EQ(current_timeline(), "zad_door_condition_second");
  EXPECT_TRUE(rooms.empty());
  EXPECT_FALSE(sounds().player()->is_playing());
  end_timeline();

  // Cleared: the same click plays the door sound and asks for the kitchen.
  set_condition("second", false);
  hover(DOOR);
  log.clear();
  click(DOOR);
  const Lines lines = click_lines();
  ASSERT_GE(lines.size(), 4u);
  // Only the first four lines are compared, because the door is available again after the click
  // and further lookups may add lines of their own.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4),
            (Lines{"Clicked on door to room: apartment/kitchen/kitchen", "Clicked on interactable object: door_kitchen",
                   "Timeline does not exist, checking further...", "Playing sound: sounds/door_open.wav"}));
  EXPECT_EQ(rooms, (Lines{KITCHEN}));
  EXPECT_TRUE(sounds().player()->is_playing());
  EXPECT_EQ(current_timeline(), "none");
  (void)d;
}

TEST_F(DoorTest, TheConditionLookupLogsWithEveryAvailabilityTestWhileHovered) {
  set_condition("first");
  door(KITCHEN, {"first"});
  frames(3);
  EXPECT_EQ(log.count("Timeline does not exist, checking further..."), 0u);  // not hovered: no lookup
  hover(DOOR);
  const size_t after_entry = log.count("Timeline does not exist, checking further...");
  EXPECT_GE(after_entry, 1u);
  frames(3);
  // The single condition has no timeline, so each lookup logs one miss: three frames under the
  // pointer add exactly three.
  EXPECT_EQ(log.count("Timeline does not exist, checking further..."), after_entry + 3);
}

// Both variables are set before the door is made, and neither may affect its outline, its
// availability or the click.
TEST_F(DoorTest, DoorsWorkAtNightAndWhileDefaultInteractionsAreBlocked) {
  set_variable("ZADRoute.is_night", Value(true));
  set_variable("ZADRoute.block_default_interactions", Value(true));
  DoorArea2D* d = door();
  hover(DOOR);
  EXPECT_TRUE(d->can_interact());
  EXPECT_EQ(outline_of(d), InteractableArea2D::DEFAULT_OUTLINE_THICKNESS);
  click(DOOR);
  EXPECT_EQ(rooms, (Lines{KITCHEN}));
}

TEST_F(DoorTest, ADoorWithoutSoundStillChangesTheRoomAndOneLeadingNowhereIsUnusable) {
  door(KITCHEN, {}, false);
  hover(DOOR);
  log.clear();
  click(DOOR);
  // Nothing is played, not even a "null".
  EXPECT_FALSE(log.contains("Playing sound"));
  EXPECT_EQ(rooms, (Lines{KITCHEN}));
  EXPECT_FALSE(sounds().player()->is_playing());

  // The first door is removed and the pointer moved off before another door with the same name
  // takes its place.
  root()->get_node("door_kitchen")->queue_free();
  hover(AWAY);
  DoorArea2D* nowhere = door("");
  hover(DOOR);
  EXPECT_FALSE(nowhere->can_interact());
  EXPECT_EQ(cursor(), "cursors/arrow.png");
  click(DOOR);
  // Still only the request from the first door; the one with an empty room id added nothing.
  EXPECT_EQ(rooms.size(), 1u);
}

TEST_F(DoorTest, TheDoorCursorShowsWhileTheDoorIsUsable) {
  DoorArea2D* d = door();
  // Puts the arrow in place as a known starting point before the first hover.
  UiUtils::reset_mouse_cursor();
  EXPECT_EQ(cursor(), "cursors/arrow.png");
  hover(DOOR);
  EXPECT_EQ(cursor(), DoorArea2D::DEFAULT_DOOR_CURSOR);
  EXPECT_EQ(display.custom_cursor_hotspot(), d->door_cursor_hotspot);
  hover(AWAY);
  EXPECT_EQ(cursor(), "cursors/arrow.png");

  // A timeline starting under the pointer takes the door cursor away; its end gives it back.
  add_story_timeline("story_talks", "Someone is talking.\n");
  hover(DOOR);
  runner->start("story_talks");
  // The door reacts to the timeline in its frame update, so a frame has to pass with the pointer
  // resting on it.
  frames(1);
  EXPECT_EQ(cursor(), "cursors/arrow.png");
  end_timeline();
  EXPECT_EQ(cursor(), DoorArea2D::DEFAULT_DOOR_CURSOR);

  // With the flashlight on, leaving the door gives the torch back.
  set_variable("ZADRoute.flashlight_active", Value(true));
  hover(AWAY);
  EXPECT_EQ(cursor(), UiUtils::TORCH_CURSOR);
}

// Hiding the door under the pointer must not leave the door cursor behind. Clearing the cursor
// afterwards shows that the reset repeats and is not a single reaction to hiding.
TEST_F(DoorTest, AHiddenDoorResetsTheCursorEveryFrame) {
  DoorArea2D* d = door();
  hover(DOOR);
  d->hide();
  frames(1);
  EXPECT_EQ(cursor(), "cursors/arrow.png");
  display.set_custom_cursor(nullptr);  // someone else's cursor is taken back on the next frame
  frames(1);
  EXPECT_EQ(cursor(), "cursors/arrow.png");
}

TEST_F(DoorTest, OnATouchScreenTheCursorNeverChanges) {
  Platform platform;
  // Set before the door is made, so the door meets a touch screen from the start.
  platform.set_feature("mobile", true);
  door();
  // Starts from no cursor at all, so that even a reset to the arrow would show as a change.
  display.set_custom_cursor(nullptr);
  hover(DOOR);
  touch(0, DOOR, true);
  frames(1);
  hover(AWAY);
  EXPECT_EQ(cursor(), "none");
  EXPECT_EQ(rooms, (Lines{KITCHEN}));  // the touch went through
}

}  // namespace
}  // namespace zad::game
