/*
 * Checks that the story signal "setup_night6_end" switches off the night-six object conditions and
 * the block on the toilet door, and leaves the other conditions alone. The fixture loads the
 * story's real variables, turns the conditions on and adds a short timeline whose first step is
 * that signal, so starting the timeline is enough to trigger the clearing. The tests then compare
 * which conditions are still true, try the toilet door before and after, and repeat the signal on
 * a tree that lacks most of the names.
 */
#include "game/stages/rooms/apartment/wc/night_6_end_setup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/services/events.h"
#include "game/stages/rooms/apartment/hallway/wc_door.h"
#include "game/stages/rooms/room_interaction_test_tree.h"
#include "narrative/files/json_value.h"
#include "narrative/runner/dialogue_runner.h"
#include "support/fixtures.h"

namespace zad::game {
namespace {

using Lines = std::vector<std::string>;
using wc::Night6EndSetup;
// The parent path of the conditions; helpers join a name to it with a dot, as in
// ZADRoute.TimelineConditions.night6_kettle.
constexpr const char* CONDITIONS = "ZADRoute.TimelineConditions";

// The night-six object conditions the end of the night clears, written out here on their own so
// that a name dropped from or misspelt in the code shows.
const Lines NIGHT6_OBJECT_CONDITIONS = {"night6_window",
                                        "night6_wardrobe",
                                        "night6_bed",
                                        "night6_nightstand",
                                        "night6_microwave",
                                        "night6_stove",
                                        "night6_oven",
                                        "night6_bar",
                                        "night6_kettle",
                                        "night6_cupboards",
                                        "night6_fridge",
                                        "night6_kitchen_sink",
                                        "night6_rainy_window",
                                        "night6_kitchen_vent",
                                        "night6_freezer",
                                        "night6_plants",
                                        "night6_lamp",
                                        "night6_dresser",
                                        "night6_clock",
                                        "night6_tv",
                                        "night6_sofa",
                                        "night6_exit_door",
                                        "night6_cannot_go_to_wc",
                                        "night6_big_towel",
                                        "night6_small_towel",
                                        "night6_bath",
                                        "night6_bath_furniture",
                                        "night6_mirror",
                                        "night6_bathroom_sink",
                                        "night6_toothbrush",
                                        "night6_soap",
                                        "night6_trash_bin",
                                        "night6_plunger",
                                        "night6_broom",
                                        "night6_toilet_brush",
                                        "night6_toilet_paper",
                                        "night6_toilet_bowl"};

// The story's own variable tree, with every condition switched on as in the middle of night six.
class Night6EndSetupTest : public testing::RoomInteractionTestTree {
protected:
  // The tree has to be in place before the loop, which takes its names from whatever tree the
  // runner holds. A file that cannot be read or parsed fails the expectation with the parser's
  // message, and the empty result is then never dereferenced.
  Night6EndSetupTest() {
    std::ifstream in(testing::repo_path("content/story/variables.json"));
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto tree = parse_json_value(text.str(), &error);
    EXPECT_TRUE(tree) << error;
    if (tree) runner->variables().set_default_tree(*tree);
    for (const std::string& name : runner->variables().variable_names(CONDITIONS)) {
      set_condition(name);
    }
    // Switched on separately from the loop, which only reaches names under CONDITIONS.
    set_variable(Night6EndSetup::CANNOT_GO_TO_WC, Value(true));
    add<Night6EndSetup>("night_6_end_setup");
    add_story_timeline("zad_night6_end", "signal setup_night6_end\nThe apartment is just an apartment again.\n");
  }

  // Compares with a boolean true instead of converting, so the answer is about the stored value
  // itself.
  bool condition(const std::string& name) const {
    return runner->get_variable(std::string(CONDITIONS) + "." + name) == Value(true);
  }
  // Names come out in the order the variable tree lists them, so two snapshots of the same tree
  // can be compared directly as vectors.
  Lines true_conditions() const {
    Lines out;
    for (const std::string& name : runner->variables().variable_names(CONDITIONS)) {
      if (condition(name)) out.push_back(name);
    }
    return out;
  }
};

// The snapshot taken first is the reference for both halves: it must be unchanged after the wrong
// signals, and must have lost exactly the listed names after the right one.
TEST_F(Night6EndSetupTest, TheSignalClearsEveryNightSixObjectConditionAndTheToiletBlockAndNothingElse) {
  const Lines before = true_conditions();
  // The constructor switched on each condition the tree has, so a false value here means the name
  // itself is absent. Without this check a misspelt name would pass the later expectation of being
  // false.
  for (const std::string& name : NIGHT6_OBJECT_CONDITIONS) {
    ASSERT_TRUE(condition(name)) << name << " is not in the story's variables";
  }

  // Other arguments, and arguments that are not texts, change nothing.
  runner->text_signal.emit(Value("setup_night6"));
  // The right text wrapped in a list is still not a text argument, so it must not count.
  runner->text_signal.emit(Value(Value::list({Value("setup_night6_end")})));
  EXPECT_EQ(true_conditions(), before);

  // The signal stands before the first spoken line, so it has already been sent when start
  // returns.
  ASSERT_TRUE(runner->start("zad_night6_end"));
  for (const std::string& name : NIGHT6_OBJECT_CONDITIONS) EXPECT_FALSE(condition(name)) << name;
  EXPECT_FALSE(runner->get_variable(Night6EndSetup::CANNOT_GO_TO_WC).as_bool());
  // The expected remainder is the earlier snapshot minus the listed names, which catches both a
  // condition left on and one cleared by mistake.
  Lines kept;
  for (const std::string& name : before) {
    if (std::find(NIGHT6_OBJECT_CONDITIONS.begin(), NIGHT6_OBJECT_CONDITIONS.end(), name) ==
        NIGHT6_OBJECT_CONDITIONS.end()) {
      kept.push_back(name);
    }
  }
  EXPECT_EQ(true_conditions(), kept);
  // This name begins with "night6_bed", which is on the list. It must survive, so clearing by
  // prefix instead of by whole name would fail here.
  EXPECT_NE(std::find(kept.begin(), kept.end(), "night6_bed_end"), kept.end());
  EXPECT_FALSE(log.contains("WARNING"));
}

// The final comparison covers both clicks: it expects a single room request, so the blocked first
// click must have added none.
TEST_F(Night6EndSetupTest, AfterwardsTheToiletDoorOpensLikeAnyDoor) {
  Lines rooms;
  events().room.change_room.connect([&](const std::string& room) { rooms.push_back(room); });
  // Both flags are set so that the block from the constructor is what decides the first click.
  set_variable(hallway::WcDoor::STUCK, Value(true));
  set_variable(hallway::WcDoor::RESOLVED, Value(true));
  constexpr Vector2 DOOR{600, 500};
  make_area<hallway::WcDoor>("wc_door", DOOR, {220, 600}, true, nullptr,
                             [](hallway::WcDoor& d) { d._room_id = "apartment/wc/wc"; });
  add_story_timeline("zad_night6_wc_door_not_active", "zad: OCCUPIED.\n");

  hover(DOOR);
  click(DOOR);
  EXPECT_EQ(current_timeline(), "zad_night6_wc_door_not_active");
  end_timeline();

  ASSERT_TRUE(runner->start("zad_night6_end"));
  // The running timeline is ended first so that it cannot stand in the way of the second click.
  end_timeline();
  hover(DOOR);
  click(DOOR);
  EXPECT_EQ(rooms, (Lines{"apartment/wc/wc"}));
}

// The tree is replaced after the node was added, so the names are missing at the moment the signal
// arrives.
TEST_F(Night6EndSetupTest, ANameTheStoryLacksIsReportedAndTheOthersAreStillCleared) {
  runner->variables().set_default_tree(*Value::parse(R"({"ZADRoute": {
    "SceneState": {"night6_cannot_go_to_wc": true},
    "TimelineConditions": {"night6_window": true, "night6_toilet_bowl": true}}})"));
  // Drops what was logged during setup, so that the count below covers the signal alone.
  log.clear();
  runner->text_signal.emit(Value("setup_night6_end"));
  EXPECT_FALSE(condition("night6_window"));
  // The first and the last name of the list are the two present ones. Clearing the last proves
  // that the misses in between do not stop the work.
  EXPECT_FALSE(condition("night6_toilet_bowl"));
  EXPECT_FALSE(runner->get_variable(Night6EndSetup::CANNOT_GO_TO_WC).as_bool());
  EXPECT_TRUE(
      log.contains("WARNING: night_6_end_setup: the story has no variable ZADRoute.TimelineConditions.night6_kettle"));
  // One warning for each missing name: 37 names are listed and 2 exist, which leaves 35. The
  // toilet block exists in this tree and adds none.
  EXPECT_EQ(log.count("WARNING"), 35u);
}

}  // namespace
}  // namespace zad::game
