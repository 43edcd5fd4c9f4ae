/*
 * Exercises StoryVariables, a tree of folders and values addressed by dotted paths. The fixture
 * loads a small default tree and collects every variable_changed signal in a list, so a test can
 * check both what the tree holds and whether anyone was told. Writes come in two forms, a silent
 * one and a notifying one, and several tests end by counting the signals. The last test swaps the
 * whole tree and checks that the defaults stay intact.
 */
#include "narrative/variables/story_variables.h"

#include <gtest/gtest.h>

namespace zad {
namespace {

// Key order matters here, since the listing tests compare names in order. "Sub" stands between two
// variables on purpose, so a listing has to skip a folder in the middle.
Value tree() {
  return *Value::parse(R"({
    "current_room_name": "",
    "ZADRoute": {
      "day": 1,
      "relationship": 0,
      "zad_choices_counter": 0,
      "Night6InteractedObjects": {"night6_clock": "", "night6_sink": "A", "Sub": {"x": 1}, "night6_bed": "N"},
      "TimelineConditions": {"night6_mirror": false}
    }
  })");
}

class StoryVariablesTest : public ::testing::Test {
protected:
  StoryVariablesTest() {
    vars.set_default_tree(tree());
    // Connected after the default tree is set, so the list holds only what a test itself triggers.
    vars.variable_changed.connect([this](const Value& v) { changes.push_back(v); });
  }
  StoryVariables vars;
  std::vector<Value> changes;
};

TEST_F(StoryVariablesTest, ReadsByPathAndMissingNamesGiveNoValue) {
  EXPECT_EQ(vars.get("ZADRoute.day"), Value(1));
  EXPECT_EQ(vars.get("ZADRoute.Night6InteractedObjects.night6_sink"), Value("A"));
  // Covers a misspelt name, a path that goes on below a plain value, an unknown root, and empty
  // segments at either end. For each, get gives null instead of failing.
  for (const char* missing : {"ZADRoute.dya", "ZADRoute.day.more", "Nope.day", "", ".", "ZADRoute.", ".ZADRoute"}) {
    EXPECT_FALSE(vars.find(missing)) << missing;
    EXPECT_TRUE(vars.get(missing).is_null()) << missing;
    EXPECT_FALSE(vars.has(missing)) << missing;
  }
  EXPECT_NE(vars.get("ZADRoute.TimelineConditions.unknown"), Value(true));
  EXPECT_TRUE(vars.has("ZADRoute.TimelineConditions"));
  EXPECT_TRUE(vars.is_folder("ZADRoute.TimelineConditions"));
  EXPECT_FALSE(vars.is_variable("ZADRoute.TimelineConditions"));
  EXPECT_TRUE(vars.is_variable("ZADRoute.TimelineConditions.night6_mirror"));
}

TEST_F(StoryVariablesTest, AFlagIsTrueOnlyWhenItHoldsExactlyTrue) {
  EXPECT_FALSE(vars.is_true("ZADRoute.TimelineConditions.night6_mirror"));
  vars.write("ZADRoute.TimelineConditions.night6_mirror", Value(true));
  EXPECT_TRUE(vars.is_true("ZADRoute.TimelineConditions.night6_mirror"));
  // A number, a text, a folder or a missing name is not a set flag.
  vars.write("ZADRoute.day", Value(1));
  // day holds the number 1 here, so a check for truthiness instead of exactly true would fail.
  for (const char* path : {"ZADRoute.day", "ZADRoute.Night6InteractedObjects.night6_sink",
                           "ZADRoute.TimelineConditions", "ZADRoute.TimelineConditions.unknown"}) {
    EXPECT_FALSE(vars.is_true(path)) << path;
  }
}

TEST_F(StoryVariablesTest, DirectWriteIsSilentAndSetVariableNotifies) {
  EXPECT_TRUE(vars.write("ZADRoute.day", 2));
  EXPECT_EQ(vars.get("ZADRoute.day"), Value(2));
  EXPECT_TRUE(changes.empty());

  EXPECT_TRUE(vars.set_variable("ZADRoute.relationship", 0));  // unchanged value still notifies
  ASSERT_EQ(changes.size(), 1u);
  // The signal carries the full dotted path and the value. A count of one also shows that the
  // earlier write added nothing.
  EXPECT_EQ(changes[0], Value::dict({{"variable", "ZADRoute.relationship"}, {"value", 0}}));
}

TEST_F(StoryVariablesTest, NeverCreatesOrOverwritesFolders) {
  EXPECT_FALSE(vars.write("ZADRoute.invented", 1));
  EXPECT_FALSE(vars.set_variable("ZADRoute.invented", 1));
  // Replacing a folder with a number would lose the variables inside it, so the write is refused
  // and reports false.
  EXPECT_FALSE(vars.write("ZADRoute.TimelineConditions", 1));
  EXPECT_FALSE(vars.set_variable("", 1));
  EXPECT_FALSE(vars.has("ZADRoute.invented"));
  EXPECT_TRUE(vars.is_folder("ZADRoute.TimelineConditions"));
  // A refused set_variable must not notify either.
  EXPECT_TRUE(changes.empty());
}

TEST_F(StoryVariablesTest, DirectWriteInsideAListenerDoesNotRecurse) {
  // The listener pattern the game uses: count relationship changes with a silent write.
  vars.variable_changed.connect([this](const Value& v) {
    if (v.as_dict().get("variable") == Value("ZADRoute.relationship")) {
      vars.write("ZADRoute.zad_choices_counter", vars.get("ZADRoute.zad_choices_counter").as_int() + 1);
    }
  });
  vars.set_variable("ZADRoute.relationship", 1);
  vars.set_variable("ZADRoute.relationship", 1);
  // The second call sets the same value but still notifies, so the counter goes 0, 1, 2.
  EXPECT_EQ(vars.get("ZADRoute.zad_choices_counter"), Value(2));
  // Still two, because the listener's write is silent; with set_variable in its place the list
  // would hold four.
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(StoryVariablesTest, ListsFoldersInTheTreeOrder) {
  EXPECT_EQ(vars.variable_names("ZADRoute.Night6InteractedObjects"),
            (std::vector<std::string>{"night6_clock", "night6_sink", "night6_bed"}));
  EXPECT_EQ(vars.folder_names("ZADRoute.Night6InteractedObjects"), (std::vector<std::string>{"Sub"}));
  EXPECT_EQ(vars.variable_names(), (std::vector<std::string>{"current_room_name"}));
  EXPECT_EQ(vars.folder_names(), (std::vector<std::string>{"ZADRoute"}));
  // A path to a variable, or to nothing, lists as empty.
  EXPECT_TRUE(vars.variable_names("ZADRoute.day").empty());
  EXPECT_TRUE(vars.variable_names("Nope").empty());
}

TEST_F(StoryVariablesTest, ResetAndReplaceStartFromTheDefaultTree) {
  vars.write("ZADRoute.day", 5);
  Value copy = vars.tree();
  vars.reset();
  EXPECT_EQ(vars.get("ZADRoute.day"), Value(1));
  EXPECT_EQ(copy.as_dict().get("ZADRoute").as_dict().get("day"), Value(5));  // copies are independent

  // A saved tree from before a variable existed gains it; saved values and order win.
  vars.replace_tree(*Value::parse(R"({"ZADRoute": {"relationship": 4, "day": 6}, "old": 1})"));
  EXPECT_EQ(vars.get("ZADRoute.day"), Value(6));
  EXPECT_EQ(vars.get("ZADRoute.relationship"), Value(4));
  // Absent from the saved tree, so it comes from the default one, while "old", unknown to the
  // defaults, is kept.
  EXPECT_EQ(vars.get("ZADRoute.TimelineConditions.night6_mirror"), Value(false));
  EXPECT_EQ(vars.get("old"), Value(1));
  // Saved names come first in their saved order, then the missing default is appended. The
  // filled-in folders don't show up among variables.
  EXPECT_EQ(vars.variable_names("ZADRoute"), (std::vector<std::string>{"relationship", "day", "zad_choices_counter"}));
  // Neither reset nor replace_tree notifies, so listeners don't learn of a swapped tree through
  // this signal.
  EXPECT_TRUE(changes.empty());

  // Writing the live tree never changes the default one.
  vars.write("ZADRoute.day", 9);
  EXPECT_EQ(vars.default_tree().as_dict().get("ZADRoute").as_dict().get("day"), Value(1));
}

}  // namespace
}  // namespace zad
