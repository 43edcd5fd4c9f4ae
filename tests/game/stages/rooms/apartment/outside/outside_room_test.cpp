/*
 * Checks how OutsideRoom enters: it ends a running timeline at once, waits a frame and then starts
 * the day's own. When the day-two timeline ends, a timer child runs and then asks for the hallway.
 * enter_on_day() writes the day before adding the room, because the entry picks its timeline by
 * it. The tests only record room requests, so the room stays in the tree after one and can be
 * watched for a second.
 */
#include "game/stages/rooms/apartment/outside/outside_room.h"

#include <gtest/gtest.h>

#include "engine/core/timer.h"
#include "game/services/events.h"
#include "game/story_test_tree.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {
namespace {

using Lines = std::vector<std::string>;
using outside::OutsideRoom;
constexpr double RETURN_WAIT = 2.0;

class OutsideRoomTest : public testing::StoryTestTree {
protected:
  OutsideRoomTest() {
    start_services();
    frames(1);
    add_story_timeline("zad_day2_outside", "The street. The middle window looks back.\n");
    add_story_timeline("zad_day5_outside", "Out at last.\n");
    add_story_timeline("title_day2_break", "You walked out on me.\n");
    // Listens to change_room alone; change_room_and_stop_timeline leaves no entry in the list.
    events().room.change_room.connect([this](const std::string& room) { rooms.push_back(room); });
  }

  // The outside room as its scene has it, with its return timer.
  std::unique_ptr<OutsideRoom> make_room() {
    auto room = std::make_unique<OutsideRoom>();
    room->set_name("Outside");
    room->room_id = "outside";
    // The timer is added before the room joins the tree, since the room reports a missing one on
    // entry.
    room->make_child<Timer>(OutsideRoom::RETURN_TIMER)->wait_time = RETURN_WAIT;
    return room;
  }
  OutsideRoom* enter_on_day(int day) {
    EXPECT_TRUE(runner->variables().write("ZADRoute.day", Value(day)));
    return root()->add_child(make_room());
  }
  Timer* timer_of(OutsideRoom* room) const { return room->get_node_as<Timer>(OutsideRoom::RETURN_TIMER); }

  Lines rooms;
  testing::LogCapture log;
};

TEST_F(OutsideRoomTest, ARunningTimelineIsEndedAndTheEntryStartsOneFrameLater) {
  ASSERT_TRUE(runner->start("title_day2_break"));
  int ended = 0;
  runner->timeline_ended.connect([&] { ++ended; });

  enter_on_day(2);
  // Checked before any frame has run: the old timeline is ended while the room is being added, and
  // only the new start is delayed.
  EXPECT_EQ(only(log, {"Outside is"}), (Lines{"Outside is force ending current timeline"}));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(current_timeline(), "none");
  EXPECT_FALSE(log.contains("Checking for timeline"));

  frames(1);
  EXPECT_EQ(current_timeline(), "zad_day2_outside");
  EXPECT_FALSE(log.contains("Cannot play entry timeline"));
}

TEST_F(OutsideRoomTest, WithNothingRunningTheEntryStillWaitsAFrameAndNothingIsForceEnded) {
  enter_on_day(2);
  EXPECT_EQ(current_timeline(), "none");
  frames(1);
  EXPECT_EQ(current_timeline(), "zad_day2_outside");
  EXPECT_FALSE(log.contains("Outside is force ending current timeline"));
}

TEST_F(OutsideRoomTest, AfterTheDayTwoTimelineTheReturnTimerWalksThePlayerBackToTheHallway) {
  OutsideRoom* room = enter_on_day(2);
  frames(1);
  ASSERT_EQ(current_timeline(), "zad_day2_outside");
  // Longer than the timer's whole wait while the timeline is still open, showing that reading time
  // does not count towards the walk back.
  seconds(RETURN_WAIT + 1.0);
  EXPECT_TRUE(timer_of(room)->is_stopped());
  EXPECT_TRUE(rooms.empty());

  runner->end_timeline(true);
  EXPECT_FALSE(timer_of(room)->is_stopped());
  // 1.9 seconds is just short of the 2.0 wait; the next step reaches 2.1 and the request has to be
  // there.
  seconds(RETURN_WAIT - 0.1);
  EXPECT_TRUE(rooms.empty());
  seconds(0.2);
  EXPECT_EQ(rooms, (Lines{"apartment/hallway/hallway"}));

  // The hook went with its one run: a later timeline ending starts nothing.
  ASSERT_TRUE(runner->start("zad_day5_outside"));
  runner->end_timeline(true);
  seconds(RETURN_WAIT + 0.5);
  EXPECT_EQ(rooms.size(), 1u);
}

TEST_F(OutsideRoomTest, ARoomChangeAskedForMeanwhileStopsTheWalkBack) {
  for (bool stop_timeline : {false, true}) {
    SCOPED_TRACE(stop_timeline);
    rooms.clear();
    OutsideRoom* room = enter_on_day(2);
    frames(1);
    runner->end_timeline(true);
    // Makes sure the walk back is really pending, or the change below would have nothing to stop.
    ASSERT_FALSE(timer_of(room)->is_stopped());
    // The front door, or a timeline, takes the player in before the timer runs out.
    if (stop_timeline) {
      events().room.change_room_and_stop_timeline.emit("apartment/hallway/hallway");
    } else {
      events().room.change_room.emit("apartment/hallway/hallway");
    }
    seconds(RETURN_WAIT + 1.0);
    // The test's own change_room is recorded, hence 1, and the other signal is not, hence 0. A
    // walk back that still happened would add one to either count.
    EXPECT_EQ(rooms.size(), stop_timeline ? 0u : 1u);
    // Removed so that the next pass enters a fresh room with a fresh timer.
    root()->remove_child(room);
  }
}

TEST_F(OutsideRoomTest, AfterAnyOtherEntryTimelineThePlayerStaysOutside) {
  OutsideRoom* room = enter_on_day(5);
  frames(1);
  ASSERT_EQ(current_timeline(), "zad_day5_outside");
  runner->end_timeline(true);
  seconds(RETURN_WAIT + 1.0);
  // Day five has an entry timeline too, but its end must not start the timer.
  EXPECT_TRUE(timer_of(room)->is_stopped());
  EXPECT_TRUE(rooms.empty());
}

TEST_F(OutsideRoomTest, ARoomTakenOutDuringItsFirstFrameStartsNoEntry) {
  enter_on_day(2);
  // Keeping the returned pointer leaves the room alive but outside the tree, so the delayed entry
  // itself must notice that the room is gone.
  std::unique_ptr<Node> detached = root()->remove_child(root()->get_node("Outside"));
  frames(2);
  EXPECT_EQ(current_timeline(), "none");
  EXPECT_FALSE(log.contains("Checking for timeline"));
}

TEST_F(OutsideRoomTest, WithoutAReturnTimerItSaysSoAndStaysOutside) {
  auto room = std::make_unique<OutsideRoom>();
  room->set_name("Outside");
  room->room_id = "outside";
  ASSERT_TRUE(runner->variables().write("ZADRoute.day", Value(2)));
  root()->add_child(std::move(room));
  EXPECT_TRUE(log.contains("WARNING: outside_room 'Outside' has no ReturnTimer"));
  frames(1);
  // Ends the day-two timeline, the moment the timer would be started; without one the room must
  // simply stay.
  runner->end_timeline(true);
  seconds(RETURN_WAIT + 1.0);
  EXPECT_TRUE(rooms.empty());
}

}  // namespace
}  // namespace zad::game
