/*
 * Clicks the hallway's way out under different story conditions and checks the timeline, the
 * rattle, the requested screens, the flags kept in meta progress and the autosave. The door takes
 * the first true condition in a fixed order and starts that row's timeline; what the exit does
 * waits until that timeline has ended. The fixture writes the sounds and timelines, records screen
 * requests and runs a frame before a test adds its door. A test has to store its door in the
 * shared pointer before it asks whether the door rattles.
 */
#include "game/stages/rooms/apartment/hallway/outside.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_stream_player.h"
#include "game/common/custom_resources/meta_progress.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/stages/rooms/room_interaction_test_tree.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {
namespace {

using Lines = std::vector<std::string>;
using hallway::Outside;
constexpr Vector2 DOOR{960, 500};

class OutsideTest : public testing::RoomInteractionTestTree {
protected:
  OutsideTest() {
    write_sound(Outside::DEFAULT_RATTLE_SOUND);
    // "day5_go_outside" only where a test adds it.
    for (const char* name : {"hallway_day2_outside_not", "hallway_day2_go_outside", "hallway_day4_go_outside",
                             "zad_good_end_exit_door", "zad_bad_end_exit", "zad_night6_return_from_title"}) {
      add_story_timeline(name, std::string(name) + " says something.\n");
    }
    // The timeline itself raises the click counter, so the count grows by playing it and not by
    // the door's own code.
    add_story_timeline("night6_exit_door",
                       "set ZADRoute.Temporary.night6_exit_door_clicks += 1\nThe handle turns. The door does not.\n");
    // Keeps the requested screens in order, so a test can check both that an exit happened and
    // that it happened once.
    events().game.change_scenes.connect([this](const std::string& screen) { screens.push_back(screen); });
    // The tests read the recorded room back from a save, so autosaving has to be on.
    runner->saves().set_autosave_enabled(true);
    frames(1);  // File's delayed start
  }

  // The room the autosave of the default slot recorded, once the writes are done ("" for none).
  std::string autosaved_room() {
    file().flush_saves();
    const std::string slot = file().default_slot_name();
    // Stops before asking for the details of a slot that nothing has written.
    if (!runner->saves().has_slot(slot)) return "";
    return runner->saves().slot_info(slot).as_dict().get("room").as_text();
  }

  Outside* exit_door() { return make_area<Outside>("outside", DOOR, {260, 620}); }
  void click_door() {
    hover(DOOR);
    click(DOOR);
  }
  // Needs the door pointer to be set. A door without a rattle player counts as silent.
  bool rattling() const { return door->door_rattle() && door->door_rattle()->is_playing(); }
  MetaProgress& meta() { return *file().progress().meta_progress(); }

  Outside* door = nullptr;
  Lines screens;
};

// Each row with only its condition true: what a click starts and whether the door rattles.
TEST_F(OutsideTest, TheFirstRowThatAppliesDecidesTheClick) {
  add_story_timeline("day5_go_outside", "The door opens.\n");
  struct Case {
    const char* condition;  // "" for none
    const char* starts;     // "none" for nothing
    bool rattles;
  };
  // The rows stand in the door's own order of precedence. With no condition true the door rattles
  // and starts nothing; the night6_exit_door row does both.
  const Case cases[] = {
      {"day2_no_kitchen", "hallway_day2_outside_not", false},
      {"hallway_day2_can_go_outside", "hallway_day2_go_outside", false},
      {"day4_leave_house_not_yet", "hallway_day4_go_outside", false},
      {"day5_can_exit_apartment", "day5_go_outside", false},
      {"night6_exit_door", "night6_exit_door", true},
      {"good_end_exit_door", "zad_good_end_exit_door", false},
      {"bad_end_exit", "zad_bad_end_exit", false},
      {"", "none", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("condition ") + c.condition);
    if (*c.condition) set_condition(c.condition);
    door = exit_door();
    click_door();
    EXPECT_EQ(current_timeline(), c.starts);
    EXPECT_EQ(rattling(), c.rattles);
    EXPECT_TRUE(screens.empty());  // no exit runs before its timeline has ended

    // Cleared so that the next row again has only its own condition true.
    if (*c.condition) set_condition(c.condition, false);
    runner->end_timeline(true);
    // Ending the timeline may have run an exit, such as the day two row's change to the title, and
    // that must not count against the next row.
    screens.clear();
    door->queue_free();
    // Moves the pointer off the door, so the next round's hover arrives at the new door from
    // outside.
    hover({100, 100});
  }
}

TEST_F(OutsideTest, EarlierRowsWinAndTheirMissingTimelineMakesTheDoorUnusable) {
  // These are rows 2, 5 and 7, and row 2 wins.
  set_condition("hallway_day2_can_go_outside");
  set_condition("night6_exit_door");
  set_condition("bad_end_exit");
  door = exit_door();
  click_door();
  EXPECT_EQ(current_timeline(), "hallway_day2_go_outside");
  runner->end_timeline(true);  // (its exit to the title is another test's)
  frames(1);

  // Row 4 true without its timeline: unusable, although row 5 would apply.
  set_condition("hallway_day2_can_go_outside", false);
  set_condition("day5_can_exit_apartment");
  hover(DOOR);
  EXPECT_FALSE(door->can_interact());
  click(DOOR);
  EXPECT_EQ(current_timeline(), "none");
  // Row 5 would have rattled, and so would the row without a condition, so silence shows that the
  // door fell through to neither.
  EXPECT_FALSE(rattling());
}

TEST_F(OutsideTest, TheDayTwoExitGoesToTheTitleOnceItsTimelineHasEnded) {
  set_condition("hallway_day2_can_go_outside");
  door = exit_door();
  click_door();
  EXPECT_EQ(current_timeline(), "hallway_day2_go_outside");
  EXPECT_FALSE(meta().day2_interruption);
  Lines changed;
  // Connected after the click, so the list holds only what changes from here until the exit is
  // done.
  runner->variables().variable_changed.connect(
      [&](const Value& v) { changed.push_back(v.as_dict().get("variable").as_text()); });

  end_timeline();
  EXPECT_EQ(runner->get_variable("current_room_name"), Value(Outside::OUTSIDE_ROOM));
  EXPECT_EQ(changed, (Lines{"current_room_name"}));  // set by path
  EXPECT_TRUE(meta().day2_interruption);
  EXPECT_EQ(screens, (Lines{"ui/title/title"}));
  EXPECT_EQ(autosaved_room(), Outside::OUTSIDE_ROOM);  // saved after the room was set

  // The connection went with its run: another timeline ending does nothing more.
  runner->start("zad_bad_end_exit");
  end_timeline();
  EXPECT_EQ(screens.size(), 1u);
}

// Same exit as on day two, with the same room, title screen and autosave, but day2_interruption
// stays false.
TEST_F(OutsideTest, TheDayFourExitSetsNoCrossRunFlag) {
  set_condition("day4_leave_house_not_yet");
  door = exit_door();
  click_door();
  end_timeline();
  EXPECT_EQ(runner->get_variable("current_room_name"), Value(Outside::OUTSIDE_ROOM));
  EXPECT_FALSE(meta().day2_interruption);
  EXPECT_EQ(screens, (Lines{"ui/title/title"}));
  EXPECT_EQ(autosaved_room(), Outside::OUTSIDE_ROOM);
}

TEST_F(OutsideTest, OnNightSixOnlyTheFourthCountedClickLetsThePlayerOut) {
  set_condition("night6_exit_door");
  door = exit_door();
  // Clicks 1 to 3 each play the timeline, leave the counter at the click's number and let nobody
  // out.
  for (int click_number = 1; click_number <= 3; ++click_number) {
    SCOPED_TRACE(click_number);
    click_door();
    EXPECT_EQ(current_timeline(), "night6_exit_door");
    EXPECT_TRUE(rattling());
    end_timeline();
    EXPECT_EQ(runner->get_variable("ZADRoute.Temporary.night6_exit_door_clicks"), Value(click_number));
    EXPECT_TRUE(screens.empty());
    EXPECT_FALSE(meta().night6_exit);
  }
  // The timeline raises the counter from 3 to 4 before it ends, and the exit is decided at that
  // end, so this click is the one that passes.
  click_door();
  end_timeline();
  EXPECT_TRUE(meta().night6_exit);
  // The return timeline is already current when the title has been requested, so the end of the
  // door's timeline leads straight into another one.
  EXPECT_EQ(current_timeline(), "zad_night6_return_from_title");
  EXPECT_EQ(screens, (Lines{"ui/title/title"}));
}

TEST_F(OutsideTest, ASceneMayGiveItsOwnRattle) {
  write_sound("sounds/other_rattle.wav");
  door = make_area<Outside>("outside", DOOR, {260, 620}, true, nullptr, [](Outside& d) {
    auto* own = d.make_child<AudioStreamPlayer>(Outside::RATTLE_NAME);
    own->set("stream", Value("sounds/other_rattle.wav"));
  });
  ASSERT_NE(door->door_rattle(), nullptr);
  EXPECT_EQ(door->door_rattle()->stream()->resource_path(), "sounds/other_rattle.wav");
  // A single player means the door took the one from the scene and did not add its default beside
  // it.
  EXPECT_EQ(door->find_all_of_type<AudioStreamPlayer>().size(), 1u);
  click_door();
  EXPECT_TRUE(rattling());
}

}  // namespace
}  // namespace zad::game
