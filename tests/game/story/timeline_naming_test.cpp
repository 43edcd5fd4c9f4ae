/*
 * Checks how timeline names are composed from a route, a day or night marker, a day number, a room
 * and an optional suffix, and how story conditions are read. One overload of entry_timeline_name
 * takes plain values; the other takes the story variables and is tested on trees parsed from JSON.
 * Each test builds its own variables, so the order of the tests does not matter.
 */
#include "game/story/timeline_naming.h"

#include <gtest/gtest.h>

#include "narrative/variables/story_variables.h"

namespace zad::game {
namespace {

TEST(TimelineNamingTest, EntryNamesFromRouteTimeOfDayDayRoomAndExtraData) {
  struct Case {
    const char* route;
    bool night;
    int64_t day;
    const char* room;
    const char* extra;
    const char* expected;
  };
  // The day is written without padding, and extra brings its own underscore only when it is not
  // empty: "checked_everything" ends the name in "_kitchen_checked_everything", while "" ends it
  // in "_kitchen".
  const Case cases[] = {
      {"zad", false, 1, "kitchen", "", "zad_day1_kitchen"},
      {"zad", true, 1, "bedroom", "", "zad_night1_bedroom"},
      {"zad", false, 7, "living_room", "", "zad_day7_living_room"},
      {"zad", true, 12, "wc_ceiling", "", "zad_night12_wc_ceiling"},
      {"zad", false, 1, "kitchen", "checked_everything", "zad_day1_kitchen_checked_everything"},
      {"zuro", true, 2, "outside", "late", "zuro_night2_outside_late"},
      // An empty route still gives the separator: the name simply does not exist.
      {"", false, 3, "hallway", "", "_day3_hallway"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(timeline_naming::entry_timeline_name(c.route, c.night, c.day, c.room, c.extra), c.expected) << c.expected;
  }
}

TEST(TimelineNamingTest, EntryNameReadsTheLiveVariables) {
  StoryVariables variables;
  variables.set_default_tree(*Value::parse(R"({"current_route": "zad", "ZADRoute": {"day": 4, "is_night": true}})"));
  EXPECT_EQ(timeline_naming::entry_timeline_name(variables, "bedroom"), "zad_night4_bedroom");

  // Only the flag true makes it night; a text "true" or a 1 does not.
  variables.write("ZADRoute.is_night", Value("true"));
  // The day stays 4 through both writes, so only the night part of the name can change.
  EXPECT_EQ(timeline_naming::entry_timeline_name(variables, "bedroom"), "zad_day4_bedroom");
  variables.write("ZADRoute.is_night", Value(1));
  EXPECT_EQ(timeline_naming::entry_timeline_name(variables, "bedroom"), "zad_day4_bedroom");

  // Without a route variable the prefix is empty rather than "null".
  StoryVariables bare;
  bare.set_default_tree(*Value::parse(R"({"ZADRoute": {"day": 2, "is_night": false}})"));
  EXPECT_EQ(timeline_naming::entry_timeline_name(bare, "kitchen"), "_day2_kitchen");
}

TEST(TimelineNamingTest, ConditionFamiliesHaveTheirOwnInfix) {
  // The families share the route prefix and differ in the infix alone, so the same condition name
  // under two families leads to two different timelines.
  EXPECT_EQ(timeline_naming::room_condition_timeline_name("zad", "dinner_no_kitchen"),
            "zad_condition_dinner_no_kitchen");
  EXPECT_EQ(timeline_naming::interaction_condition_timeline_name("zad", "night6_mirror"),
            "zad_interaction_condition_night6_mirror");
  EXPECT_EQ(timeline_naming::door_condition_timeline_name("zad", "night6_exit_door"),
            "zad_door_condition_night6_exit_door");
}

TEST(TimelineNamingTest, OnlyTheFlagTrueMakesAConditionTrue) {
  StoryVariables variables;
  variables.set_default_tree(
      *Value::parse(R"({"ZADRoute": {"TimelineConditions": {"on": true, "off": false, "one": 1, "text": "true"}}})"));
  EXPECT_TRUE(timeline_naming::is_condition_true(variables, "on"));
  // A missing leaf and an empty name must read as false as well, next to values that are merely
  // truthy, such as 1 and "true".
  for (const char* name : {"off", "one", "text", "missing", ""}) {
    EXPECT_FALSE(timeline_naming::is_condition_true(variables, name)) << name;
  }
}

}  // namespace
}  // namespace zad::game
