/*
 * Checks which timeline a click on an interactable object starts and how the object looks around
 * that click. A table of cases varies the default timeline, night, the block flag and the listed
 * conditions, then compares the predicted name, the hover outline, the log and the timeline
 * actually running. The timelines are added once and shared by the cases, while variables and the
 * object are set up anew for each. The remaining tests cover the state right after a click and the
 * settings read and written by name.
 */
#include "game/stages/rooms/common/interactable_object_area_2d.h"

#include <gtest/gtest.h>

#include "game/stages/rooms/room_interaction_test_tree.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {
namespace {

using Lines = std::vector<std::string>;
constexpr Vector2 CENTRE{700, 500};

class InteractableObjectTest : public testing::RoomInteractionTestTree {
protected:
  // The node is named kettle whatever its settings, which is the name the expected log lines
  // carry, and it sits at CENTRE, where the tests hover and click.
  InteractableObjectArea2D* object(const std::string& default_timeline, Lines conditions = {}) {
    return make_area<InteractableObjectArea2D>("kettle", CENTRE, {200, 200}, true, nullptr,
                                               [&](InteractableObjectArea2D& o) {
                                                 o.dialog_timeline = default_timeline;
                                                 o._overwrite_interact_timeline_conditions = conditions;
                                               });
  }
};

// What a click on an object starts, by time of day, the block flag and the conditions.
TEST_F(InteractableObjectTest, TheNextTimelineFollowsNightTheBlockAndTheConditions) {
  // Condition "first" gets no timeline and neither does zad_kettle_gone, so cases naming them take
  // the path for a missing timeline.
  add_story_timeline("zad_kettle", "A kettle. It has seen things.\n");
  add_story_timeline("zad_interaction_condition_second", "The kettle is warm.\n");
  add_story_timeline("zad_interaction_condition_third", "The kettle hums.\n");
  struct Case {
    const char* name;
    const char* default_timeline;
    Lines conditions;
    Lines true_conditions;
    bool night;
    bool blocked;
    const char* starts;  // "" for nothing
  };
  // Night and the block take away the default only. In "condition at night" the object has
  // zad_kettle as default and "second" is true, so zad_interaction_condition_second still starts.
  const Case cases[] = {
      {"day: the default", "zad_kettle", {}, {}, false, false, "zad_kettle"},
      {"night: no default", "zad_kettle", {}, {}, true, false, ""},
      {"blocked: no default", "zad_kettle", {}, {}, false, true, ""},
      {"default missing", "zad_kettle_gone", {}, {}, false, false, ""},
      {"default unset", "", {}, {}, false, false, ""},
      {"false condition: the default", "zad_kettle", {"second"}, {}, false, false, "zad_kettle"},
      {"condition at night", "zad_kettle", {"second"}, {"second"}, true, false, "zad_interaction_condition_second"},
      {"condition while blocked", "", {"second"}, {"second"}, false, true, "zad_interaction_condition_second"},
      {"condition without timeline passed over",
       "",
       {"first", "second"},
       {"first", "second"},
       false,
       false,
       "zad_interaction_condition_second"},
      {"first in list order wins",
       "",
       {"third", "second"},
       {"second", "third"},
       false,
       false,
       "zad_interaction_condition_third"},
      {"true condition without timeline, no default", "", {"first"}, {"first"}, false, false, ""},
      {"true condition not listed", "", {"second"}, {"third"}, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Variables outlive a case, so all three are reset first. "second" is true in "first in list
    // order wins"; left true, it would start its timeline in the last case, which lists "second"
    // and expects nothing.
    for (const char* name : {"first", "second", "third"}) set_condition(name, false);
    for (const std::string& name : c.true_conditions) set_condition(name);
    set_variable("ZADRoute.is_night", Value(c.night));
    set_variable("ZADRoute.block_default_interactions", Value(c.blocked));
    InteractableObjectArea2D* area = object(c.default_timeline, c.conditions);
    hover(CENTRE);

    // The conversion to std::string makes this a comparison of text; two const char pointers would
    // be compared by address.
    const bool usable = std::string(c.starts) != "";
    EXPECT_EQ(area->get_next_timeline_name(), c.starts);
    EXPECT_EQ(area->can_interact(), usable);
    EXPECT_EQ(outline_of(area), usable ? InteractableArea2D::DEFAULT_OUTLINE_THICKNESS : 0.0);
    // Drops earlier lines so the count below covers this click alone.
    log.clear();
    click(CENTRE);
    EXPECT_EQ(current_timeline(), usable ? std::string(c.starts) : "none");
    EXPECT_EQ(log.count("Clicked on interactable object: kettle"), usable ? 1u : 0u);

    // A timeline left running would make the next case's object unavailable, whatever its
    // conditions say.
    if (runner->is_running()) end_timeline();
    area->queue_free();
    hover({1800, 1000});
  }
}

TEST_F(InteractableObjectTest, AClickLogsTheObjectAndItsTimelineMakesItUnavailable) {
  add_story_timeline("zad_kettle", "A kettle. It has seen things.\nStill a kettle.\n");
  InteractableObjectArea2D* area = object("zad_kettle");
  hover(CENTRE);
  click(CENTRE);
  // Exactly one matching line is expected, so a click that was handled twice would fail here.
  EXPECT_EQ(only(log, {"Clicked on"}), (Lines{"Clicked on interactable object: kettle"}));
  EXPECT_EQ(current_timeline(), "zad_kettle");
  // Re-evaluated right after the click: the outline is out before the next frame.
  EXPECT_FALSE(area->can_interact());
  EXPECT_EQ(outline_of(area), 0.0);
}

TEST_F(InteractableObjectTest, AnObjectReadsItsSettingsByName) {
  // Starts with an empty timeline and no conditions, so the values read back below can only come
  // from set.
  auto* area = object("");
  EXPECT_TRUE(area->set("dialog_timeline", Value("zad_kettle")));
  // The list of values becomes a list of strings in the same order, and get turns it back into an
  // equal list.
  EXPECT_TRUE(area->set("_overwrite_interact_timeline_conditions", Value(ValueList{Value("second"), Value("third")})));
  EXPECT_TRUE(area->set("_outline_thickness", Value(4.5)));
  EXPECT_EQ(area->dialog_timeline, "zad_kettle");
  EXPECT_EQ(area->_overwrite_interact_timeline_conditions, (Lines{"second", "third"}));
  EXPECT_EQ(area->get("_overwrite_interact_timeline_conditions"), Value(ValueList{Value("second"), Value("third")}));
  EXPECT_EQ(area->_outline_thickness, 4.5);
  // A number is not accepted as a timeline name, and set reports that by returning false.
  EXPECT_FALSE(area->set("dialog_timeline", Value(3)));
}

}  // namespace
}  // namespace zad::game
