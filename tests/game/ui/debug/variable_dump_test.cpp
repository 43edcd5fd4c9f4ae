/*
 * Checks the text tree that the debug view draws from the story variables: variables first, then
 * folders, with false, zero and empty text left out.
 */
#include "game/ui/debug/variable_dump.h"

#include <gtest/gtest.h>

#include "engine/core/value.h"

namespace zad::game {
namespace {

// A parse failure is recorded with its text, and an empty Value is returned so that the test goes
// on without dereferencing an empty optional.
Value tree(const char* text) {
  auto v = Value::parse(text);
  EXPECT_TRUE(v) << text;
  return v ? *v : Value();
}

TEST(VariableDump, DrawsTheDocumentedExample) {
  const std::string expected =
      "[Narrative Variables]\n"
      "|-- quest_state = zad_bed\n"
      "    `-- [ZADRoute]\n"
      "    |-- day = 3\n"
      "    `-- is_night = true";
  EXPECT_EQ(variable_dump::dump(tree(R"({"quest_state": "zad_bed", "ZADRoute": {"day": 3, "is_night": true}})")),
            expected);
}

TEST(VariableDump, BranchesOfDeeperFoldersAndHiddenEntries) {
  // Folders come after variables whatever the tree's order; hidden entries leave no line and do
  // not count when deciding which entry is last.
  const Value t = tree(R"({
    "A": {"x": 1, "Inner": {"deep": "yes"}, "Empty": {"off": false, "zero": 0, "nothing": ""}},
    "top": 2.5,
    "hidden": false,
    "B": {"list": [1, "two"], "none": null}
  })");
  // A folder's entries share the indent of its heading. A is followed by B, so its indent starts
  // with a bar; B is last and gets four spaces. Inner counts as the last entry of A because Empty
  // holds nothing visible and disappears.
  const std::string expected =
      "[Narrative Variables]\n"
      "|-- top = 2.5\n"
      "|   |-- [A]\n"
      "|   |-- x = 1\n"
      "|       `-- [Inner]\n"
      "|       `-- deep = yes\n"
      "    `-- [B]\n"
      "    |-- list = [1, \"two\"]\n"
      "    `-- none = null";
  EXPECT_EQ(variable_dump::dump(t), expected);
}

// A folder with nothing visible goes too, and when nothing at all is left even the heading is
// dropped. Null, an empty list and a single space still count as visible.
TEST(VariableDump, OnlyFalseZeroAndEmptyValuesGiveAnEmptyDump) {
  EXPECT_EQ(variable_dump::dump(tree(R"({"a": false, "b": 0, "c": 0.0, "d": "", "F": {"e": false, "G": {}}})")), "");
  EXPECT_EQ(variable_dump::dump(tree("{}")), "");
  struct Case {
    const char* value;
    bool visible;
  };
  for (const Case& c :
       {Case{"true", true}, Case{"false", false}, Case{"-1", true}, Case{"0", false}, Case{"0.0", false},
        Case{"0.1", true}, Case{"\"\"", false}, Case{"\" \"", true}, Case{"null", true}, Case{"[]", true}}) {
    EXPECT_EQ(variable_dump::is_visible_value(*Value::parse(c.value)), c.visible) << c.value;
  }
}

}  // namespace
}  // namespace zad::game
