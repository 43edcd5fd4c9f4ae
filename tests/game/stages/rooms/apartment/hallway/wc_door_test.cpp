/*
 * Takes the toilet door through its stages and checks the timelines it starts and the rooms it
 * asks for. The first click only marks it as stuck, the second marks it as resolved and enters the
 * room when the timeline ends, and later clicks enter at once unless the night six block is on.
 * The stages are kept in story variables, so a test can play through them or set them directly.
 */
#include "game/stages/rooms/apartment/hallway/wc_door.h"

#include <gtest/gtest.h>

#include "game/services/events.h"
#include "game/stages/rooms/room_interaction_test_tree.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {
namespace {

using Lines = std::vector<std::string>;
using hallway::WcDoor;
constexpr Vector2 DOOR{600, 500};
constexpr const char* WC = "apartment/wc/wc";

class WcDoorTest : public testing::RoomInteractionTestTree {
protected:
  WcDoorTest() {
    add_story_timeline("hallway_try_wc_door", "Stuck.\n");
    add_story_timeline("hallway_try_wc_door_resolve", "It gives.\n");
    add_story_timeline("zad_night6_wc_door_not_active", "zad: OCCUPIED.\n");
    // Records room requests in order, so a test can tell one entry from two.
    events().room.change_room.connect([this](const std::string& room) { rooms.push_back(room); });
    door = make_area<WcDoor>("wc_door", DOOR, {220, 600}, true, nullptr, [](WcDoor& d) { d._room_id = WC; });
  }
  void click_door() {
    hover(DOOR);
    click(DOOR);
  }
  bool flag(const char* path) const { return runner->get_variable(path).as_bool(); }

  WcDoor* door = nullptr;
  Lines rooms;
};

TEST_F(WcDoorTest, TwoTriesPlayTimelinesTheSecondEntersWhenItEndsTheThirdIsAnOrdinaryDoor) {
  // Stuck: a timeline only.
  click_door();
  EXPECT_EQ(current_timeline(), "hallway_try_wc_door");
  EXPECT_TRUE(flag(WcDoor::STUCK));
  EXPECT_FALSE(flag(WcDoor::RESOLVED));
  end_timeline();
  EXPECT_TRUE(rooms.empty());

  // Resolved: the toilet is entered once that timeline has ended, not before.
  click_door();
  EXPECT_EQ(current_timeline(), "hallway_try_wc_door_resolve");
  EXPECT_TRUE(flag(WcDoor::RESOLVED));
  EXPECT_TRUE(rooms.empty());
  end_timeline();
  EXPECT_EQ(rooms, (Lines{WC}));

  // Ordinary: the door's own click, and the resolve connection went with its run.
  log.clear();
  // The log was cleared just before, so the message must come from this click.
  click_door();
  EXPECT_TRUE(log.contains("Clicked on door to room: apartment/wc/wc"));
  EXPECT_EQ(current_timeline(), "none");
  // Exactly one more entry: a connection left over from the second try would show up here as an
  // extra one.
  EXPECT_EQ(rooms, (Lines{WC, WC}));
}

TEST_F(WcDoorTest, TheStagesLiveInTheStoryVariablesAndNightSixBlocksTheOpenDoor) {
  // The fixture has already made the door, so these values take effect only because it reads the
  // variables when clicked.
  set_variable(WcDoor::STUCK, Value(true));
  set_variable(WcDoor::RESOLVED, Value(true));
  set_variable(WcDoor::NIGHT6_BLOCKED, Value(true));
  click_door();
  EXPECT_EQ(current_timeline(), "zad_night6_wc_door_not_active");
  end_timeline();
  // Unlike the resolving timeline, the blocked one leads nowhere when it ends.
  EXPECT_TRUE(rooms.empty());

  set_variable(WcDoor::NIGHT6_BLOCKED, Value(false));
  click_door();
  EXPECT_EQ(rooms, (Lines{WC}));
}

// With neither stage reached, the stuck timeline takes precedence over the block.
TEST_F(WcDoorTest, TheNightSixBlockWaitsUntilTheDoorHasBeenOpenedOnce) {
  set_variable(WcDoor::NIGHT6_BLOCKED, Value(true));
  click_door();
  EXPECT_EQ(current_timeline(), "hallway_try_wc_door");
}

}  // namespace
}  // namespace zad::game
