/*
 * Fills a character roster from JSON text and on demand, then reads the entries back. Loading
 * keeps what it can, adds a message for each problem and returns false if there was one; find()
 * and has() only look, while get_or_create() adds what is missing.
 */
#include "narrative/characters/character_roster.h"

#include <gtest/gtest.h>

namespace zad {
namespace {

TEST(CharacterRoster, ReadsNamesColoursAndDisplayTemplatesInFileOrder) {
  CharacterRoster roster;
  std::vector<std::string> problems;
  ASSERT_TRUE(roster.load_json(R"(// comments are fine
    {"zad": {"display_name": "{ZADRoute.ZAD_NAME|ZAD}", "color": "#b48cff"},
     "narrator": {"display_name": ""}})",
                               &problems));
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(roster.names(), (std::vector<std::string>{"zad", "narrator"}));
  const Character* zad = roster.find("zad");
  ASSERT_NE(zad, nullptr);
  EXPECT_EQ(zad->color, "#b48cff");
  // The lookup answers with an empty text, so the template falls back to the part after the bar.
  EXPECT_EQ(zad->display_name.render([](std::string_view) { return std::optional<Value>(Value("")); }), "ZAD");
  // An entry without a colour gets white.
  EXPECT_EQ(roster.find("narrator")->color, "#ffffff");
}

TEST(CharacterRoster, CreatesUnknownCharactersOnDemand) {
  CharacterRoster roster;
  EXPECT_FALSE(roster.has("zuro"));
  const Character& zuro = roster.get_or_create("zuro");
  EXPECT_EQ(zuro.display_name.render({}), "zuro");
  EXPECT_TRUE(roster.has("zuro"));
  // The same address means the second call found the first entry and made no copy.
  EXPECT_EQ(&roster.get_or_create("zuro"), &zuro);
}

TEST(CharacterRoster, KeepsValidEntriesAndReportsBadOnes) {
  CharacterRoster roster;
  std::vector<std::string> problems;
  // The three problems are a number in place of an entry, a colour that is not one and an unclosed
  // template. "b" stays in spite of its colour, and an empty entry like "d" is valid.
  EXPECT_FALSE(roster.load_json(R"({"a": 3, "b": {"color": "red"}, "c": {"display_name": "{x"}, "d": {}})", &problems));
  EXPECT_EQ(problems.size(), 3u);
  EXPECT_FALSE(roster.has("a"));
  EXPECT_TRUE(roster.has("b"));
  EXPECT_TRUE(roster.has("d"));
  problems.clear();
  EXPECT_FALSE(roster.load_json("{broken", &problems));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("malformed JSON"), std::string::npos);
}

}  // namespace
}  // namespace zad
