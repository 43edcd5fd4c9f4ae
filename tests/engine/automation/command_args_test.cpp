/*
 * Checks the helpers that cut a command's argument text into words and numbers. Free text such as
 * a node name or a pattern may hold spaces, so the splitters peel off the first word, the last
 * word or a closing number of seconds and leave the rest as it was written.
 */
#include "engine/automation/command_args.h"

#include <gtest/gtest.h>

#include <string>

namespace zad::command_args {
namespace {

TEST(CommandArgs, NumbersAreTheWholeWordOrNothing) {
  EXPECT_EQ(number("0.5"), 0.5);
  EXPECT_EQ(number("-3"), -3.0);
  EXPECT_EQ(whole("12"), 12);
  // There is no partial reading: a unit after the number, a space before it or a second word makes
  // the result empty rather than zero.
  for (const char* bad : {"", "1.5s", " 2", "x", "1 2"}) {
    EXPECT_FALSE(number(bad).has_value()) << bad;
    EXPECT_FALSE(whole(bad).has_value()) << bad;
  }
  EXPECT_FALSE(whole("1.5").has_value());
  EXPECT_EQ(point("10", "20.5"), (Vector2{10, 20.5}));
  EXPECT_FALSE(point("10", "y").has_value());
}

TEST(CommandArgs, TheThreeShapesOfAFreeTextArgument) {
  struct Case {
    const char* text;
    const char* head;  // split_first_word
    const char* rest;
    const char* before_last;  // split_last_word
    const char* last;
    const char* pattern;  // split_trailing_seconds
    double seconds;       // -1: none
  } cases[] = {
      {"^Fading to Clear$ 5", "^Fading", "to Clear$ 5", "^Fading to Clear$", "5", "^Fading to Clear$", 5},
      {"  Save Slot 2\t0.25 ", "Save", "Slot 2\t0.25", "Save Slot 2", "0.25", "Save Slot 2", 0.25},
      {"a b c", "a", "b c", "a b", "c", "a b c", -1},
      {"alone", "alone", "", "", "", "alone", -1},
      {"5", "5", "", "", "", "5", -1},  // a single number is the text, not the seconds
      {"", "", "", "", "", "", -1},
  };
  for (const Case& c : cases) {
    const auto first = split_first_word(c.text);
    EXPECT_EQ(first.head, c.head) << c.text;
    EXPECT_EQ(first.rest, c.rest) << c.text;
    const auto last = split_last_word(c.text);
    EXPECT_EQ(last.rest, c.before_last) << c.text;
    EXPECT_EQ(last.last, c.last) << c.text;
    const auto timed = split_trailing_seconds(c.text);
    EXPECT_EQ(timed.text, c.pattern) << c.text;
    // -1 stands in for no seconds. In a b c the last word is no number, so the whole text stays
    // the pattern.
    EXPECT_EQ(timed.seconds.value_or(-1), c.seconds) << c.text;
  }
  // The words are views into the text passed in, which must outlive them; a string literal does.
  EXPECT_EQ(words(" touch\tdown  0 1 "), (std::vector<std::string_view>{"touch", "down", "0", "1"}));
}

}  // namespace
}  // namespace zad::command_args
