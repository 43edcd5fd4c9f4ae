/*
 * Runs the debug commands that set story variables from a line of text such as "day = 3". A
 * command is split into a name and a value, the name is resolved to a full path in the variable
 * tree, and the value text is turned into a typed value before it is stored. The tests cover the
 * whole run, then reading values and resolving names on their own. Problems come back as an error
 * text in the result, and a failed command must leave the variables without a change notification.
 */
#include "game/ui/debug/variable_command.h"

#include <gtest/gtest.h>

#include "narrative/variables/story_variables.h"

namespace zad::game {
namespace {

namespace cmd = variable_command;

class VariableCommandTest : public ::testing::Test {
protected:
  // Names are repeated on purpose: "day" is in two folders, and "quest_state" is both at the root
  // and deep inside ZADRoute.
  VariableCommandTest() {
    vars.set_default_tree(*Value::parse(R"({
      "quest_state": "zad_bed",
      "ZADRoute": {"day": 1, "is_night": false, "name": "", "RoomDesign": {"temperature": "warm"},
                   "Other": {"quest_state": "inner"}},
      "Second": {"day": 9}
    })"));
    vars.variable_changed.connect([this](const Value& change) { changes.push_back(change.to_text()); });
  }

  StoryVariables vars;
  std::vector<std::string> changes;
};

TEST_F(VariableCommandTest, CommandsAndTheirErrors) {
  struct Case {
    const char* command;
    const char* error;  // "" : success
    const char* path;   // the variable set (success)
    const char* value;  // its value afterwards, in text form
  };
  // The rows share one set of variables and run in order. The split is at the first equals sign,
  // so "name = b = c" stores "b = c". A folder such as ZADRoute is no variable and cannot be
  // assigned. A lone quote cannot open and close a text at once, so it counts as unclosed.
  const Case cases[] = {
      {"day = 3", "", "ZADRoute.day", "3"},
      {"{ZADRoute.day} = 4", "", "ZADRoute.day", "4"},
      {"  ZADRoute.day=5  ", "", "ZADRoute.day", "5"},
      {"{Second.day} = 2", "", "Second.day", "2"},
      // A path that is not exact falls back to its last piece.
      {"Nowhere.temperature = cold", "", "ZADRoute.RoomDesign.temperature", "\"cold\""},
      {"temperature.. = hot", "", "ZADRoute.RoomDesign.temperature", "\"hot\""},
      // Root variables come before any folder's.
      {"quest_state = zad_awake", "", "quest_state", "\"zad_awake\""},
      {"is_night = true", "", "ZADRoute.is_night", "true"},
      {"a = b = c", "Unknown variable: a", "", ""},
      {"name = b = c", "", "ZADRoute.name", "\"b = c\""},
      {"", "Empty command.", "", ""},
      {"   ", "Empty command.", "", ""},
      {"day 3", "Expected '=' in command.", "", ""},
      {"= 3", "Command must be: name = value.", "", ""},
      {"day =", "Command must be: name = value.", "", ""},
      {"{ZADRoute.nope} = 1", "Unknown variable: {ZADRoute.nope}", "", ""},
      {"ZADRoute = 1", "Unknown variable: ZADRoute", "", ""},
      {"day = \"open", "Missing closing quote.", "", ""},
      {"day = 'x\"", "Missing closing quote.", "", ""},
      {"day = \"", "Missing closing quote.", "", ""},
      {"day = \"a\"b\"", "Invalid string literal.", "", ""},
  };
  for (const Case& c : cases) {
    const cmd::Outcome outcome = cmd::run(vars, c.command);
    EXPECT_EQ(outcome.error, c.error) << c.command;
    // Failing rows have no path to look up, so their value is not checked.
    if (*c.error == '\0') {
      EXPECT_EQ(outcome.path, c.path) << c.command;
      EXPECT_EQ(vars.get(c.path).to_text(), c.value) << c.command;
    }
  }
  // Every success notified once; no failure did.
  EXPECT_EQ(changes.size(), 9u);
  // The notification carries the resolved path, not the short name typed, and the value is a
  // number rather than the text "3".
  EXPECT_EQ(changes.front(), R"({"variable": "ZADRoute.day", "value": 3})");
}

// Text that is no valid literal is kept as a plain string instead of failing: 1e400 is too large
// for a double, and "[1, 2" lacks its bracket. An exponent gives a float, so 1e3 reads as 1000.0.
TEST(VariableCommandValues, ValueTextsAreRead) {
  struct Case {
    const char* text;
    const char* read;  // the value in text form
  };
  const Case cases[] = {
      {"null", "null"},
      {"true", "true"},
      {"false", "false"},
      {"007", "7"},
      {"-12", "-12"},
      {"+5", "5"},
      {"1e3", "1000.0"},
      {"2.5", "2.5"},
      {"\"zad bed\"", "\"zad bed\""},
      {"'single'", "\"single\""},
      {"[1, \"a\"]", "[1, \"a\"]"},
      {"{\"k\": true}", "{\"k\": true}"},
      {"zad_bed", "\"zad_bed\""},
      {"b = c", "\"b = c\""},
      {"3x", "\"3x\""},
      {"inf", "\"inf\""},
      {"1e400", "\"1e400\""},
      {"+-5", "\"+-5\""},
      {"[1, 2", "\"[1, 2\""},
  };
  for (const Case& c : cases) {
    const cmd::ReadValue v = cmd::read_value(c.text);
    EXPECT_EQ(v.error, "") << c.text;
    EXPECT_EQ(v.value.to_text(), c.read) << c.text;
  }
  EXPECT_EQ(cmd::read_value("  ").error, "Value is empty.");
}

// Braces are stripped before the lookup, and an exact path reaches the inner variable that the
// short name would miss.
TEST_F(VariableCommandTest, TheFirstOfTwoSameNamesDepthFirstWins) {
  // "day" lives in ZADRoute and in Second: ZADRoute comes first in the tree.
  EXPECT_EQ(cmd::resolve(vars, "day"), "ZADRoute.day");
  // quest_state: the root's own variable before the one inside ZADRoute.Other.
  EXPECT_EQ(cmd::resolve(vars, "quest_state"), "quest_state");
  EXPECT_EQ(cmd::resolve(vars, "{ZADRoute.Other.quest_state}"), "ZADRoute.Other.quest_state");
  EXPECT_EQ(cmd::resolve(vars, "missing"), std::nullopt);
}

}  // namespace
}  // namespace zad::game
