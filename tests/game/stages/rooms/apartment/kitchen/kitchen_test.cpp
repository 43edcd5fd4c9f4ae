/*
 * Enters a Kitchen room under prepared story variables and checks which timeline starts and which
 * flags change. The fixture loads the variable tree, starts the services and then registers the
 * timelines. A test sets its flags with set(), adds the room with enter() and reads the running
 * timeline straight away, because adding the room to the root is what triggers its entry. Flags
 * therefore have to be written before enter().
 */
#include "game/stages/rooms/apartment/kitchen/kitchen.h"

#include <gtest/gtest.h>

#include "game/story_test_tree.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {
namespace {

using kitchen::Kitchen;

class KitchenTest : public testing::StoryTestTree {
protected:
  static constexpr const char* VARIABLES = R"({
    "current_room_name": "", "current_route": "zad", "current_music": "", "current_music_mute": false,
    "quest_state": "",
    "ZADRoute": {
      "day": 1, "is_night": false,
      "SceneState": {"bedroom_day1_visited": false},
      "TimelineConditions": {"dinner_no_kitchen": false, "kitchen_flooded": false}
    }
  })";

  KitchenTest() {
    runner->variables().set_default_tree(*Value::parse(VARIABLES));
    start_services();
    frames(1);
    add_story_timeline("zad_day1_kitchen", "The kitchen.\n");
    add_story_timeline("zad_day1_kitchen_checked_everything", "The kitchen, last of all.\n");
    add_story_timeline("zad_day2_kitchen", "Breakfast.\n");
    add_story_timeline("zad_condition_kitchen_flooded", "Water everywhere.\n");
    // Connected last, so the count covers only what the tests cause. Writes made through set() do
    // not raise it either, which lets the first test expect zero.
    runner->variables().variable_changed.connect([this](const Value&) { ++notifications; });
  }

  Kitchen* enter(std::vector<std::string> conditions = {}) {
    // The old room goes first so that each call is a fresh entry and only one child is named
    // "Kitchen".
    if (Node* old = root()->get_node("Kitchen")) root()->remove_child(old);
    auto room = std::make_unique<Kitchen>();
    room->set_name("Kitchen");
    room->room_id = "kitchen";
    room->_overwrite_entry_timeline_conditions = std::move(conditions);
    return root()->add_child(std::move(room));
  }
  // A failed ASSERT_TRUE returns from this helper only; the calling test is marked failed but runs
  // on.
  void set(const std::string& path, const Value& value) { ASSERT_TRUE(runner->variables().write(path, value)); }
  bool flag(const char* path) const { return runner->get_variable(path) == Value(true); }

  int notifications = 0;
  testing::LogCapture log;
};

TEST_F(KitchenTest, OnDayOneTheBedroomFirstGivesTheCheckedEverythingVariantOnce) {
  struct Case {
    bool bedroom_visited;
    const char* timeline;
    bool dinner_no_kitchen;
  };
  for (const Case& c :
       {Case{false, "zad_day1_kitchen", false}, Case{true, "zad_day1_kitchen_checked_everything", true}}) {
    SCOPED_TRACE(c.timeline);
    // Ends the timeline left by the previous case, since a room entered while one is running
    // starts no entry.
    runner->clear_state();
    set(Kitchen::BEDROOM_DAY1_VISITED, Value(c.bedroom_visited));
    Kitchen* room = enter();
    EXPECT_EQ(current_timeline(), c.timeline);
    EXPECT_EQ(room->entry_timeline_name, c.timeline);
    EXPECT_EQ(flag(Kitchen::DINNER_NO_KITCHEN), c.dinner_no_kitchen);
    // In the second case the flag was true before the entry, so false here shows that the entry
    // used it up.
    EXPECT_FALSE(flag(Kitchen::BEDROOM_DAY1_VISITED));
  }
  // Both writes are direct: nobody hears of them.
  EXPECT_EQ(notifications, 0);

  // The flag was spent: the next entry is the ordinary one.
  runner->end_timeline(true);
  enter();
  EXPECT_EQ(current_timeline(), "zad_day1_kitchen");
}

TEST_F(KitchenTest, ARoomConditionTimelineOrARunningTimelineLeavesTheBedroomFlagAlone) {
  set(Kitchen::BEDROOM_DAY1_VISITED, Value(true));
  set("ZADRoute.TimelineConditions.kitchen_flooded", Value(true));
  // The condition must be both listed for the room and true in the story. It then wins over the
  // day-one choice, although the bedroom flag is set.
  enter({"kitchen_flooded"});
  EXPECT_EQ(current_timeline(), "zad_condition_kitchen_flooded");
  EXPECT_TRUE(flag(Kitchen::BEDROOM_DAY1_VISITED));
  EXPECT_FALSE(flag(Kitchen::DINNER_NO_KITCHEN));

  // Entered while that timeline still runs: no entry at all, the flag still set.
  enter();
  // This entry listed no conditions, so had it run, a day-one timeline would be current instead.
  EXPECT_EQ(current_timeline(), "zad_condition_kitchen_flooded");
  EXPECT_TRUE(flag(Kitchen::BEDROOM_DAY1_VISITED));
  EXPECT_FALSE(flag(Kitchen::DINNER_NO_KITCHEN));
}

TEST_F(KitchenTest, OnOtherDaysTheBedroomFlagChangesNothing) {
  set(Kitchen::BEDROOM_DAY1_VISITED, Value(true));
  set("ZADRoute.day", Value(2));
  enter();
  EXPECT_EQ(current_timeline(), "zad_day2_kitchen");
  EXPECT_TRUE(flag(Kitchen::BEDROOM_DAY1_VISITED));
  EXPECT_FALSE(flag(Kitchen::DINNER_NO_KITCHEN));
}

}  // namespace
}  // namespace zad::game
