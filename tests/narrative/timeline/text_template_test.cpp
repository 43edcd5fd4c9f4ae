/*
 * These tests cover text with variable places in braces: a template is parsed once, then rendered
 * by asking a lookup function for each path. They fix when a fallback is used, how braces are
 * escaped, and which places are refused with an error.
 */
#include "narrative/timeline/text_template.h"

#include <gtest/gtest.h>

namespace zad {
namespace {

// ZADRoute.ZAD_NAME exists but is empty, unlike a path that is not found; the fallback after |
// must apply to both.
std::optional<Value> lookup(std::string_view path) {
  if (path == "ZADRoute.ZAD_NAME") return Value("");
  if (path == "ZADRoute.day") return Value(3);
  if (path == "ZADRoute.is_night") return Value(true);
  if (path == "name") return Value("Zed");
  return std::nullopt;
}

// Without a fallback a missing variable renders as nothing. Doubled braces give one brace, and a
// lone closing brace is kept as it is.
TEST(TextTemplate, FillsPlacesFromVariables) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain text", "plain text"},
      {"Day {ZADRoute.day}, night: {ZADRoute.is_night}.", "Day 3, night: true."},
      {"{name}", "Zed"},
      {"{ name }!", "Zed!"},
      {"Hello {ZADRoute.ZAD_NAME|ZAD}", "Hello ZAD"},  // empty text takes the fallback
      {"Hello {name|ZAD}", "Hello Zed"},
      {"[{missing}]", "[]"},
      {"{missing|nobody}", "nobody"},
      {"{{literal}} } braces", "{literal} } braces"},
      {"", ""},
  };
  for (const auto& [text, shown] : cases) {
    std::string error;
    auto t = TextTemplate::parse(text, &error);
    ASSERT_TRUE(t) << text << ": " << error;
    EXPECT_EQ(t->render(lookup), shown) << text;
  }
}

TEST(TextTemplate, ListsItsVariablesAndRefusesBadPlaces) {
  auto t = TextTemplate::parse("{a.b} and {c|x} but not {{d}}");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->variable_paths(), (std::vector<std::string>{"a.b", "c"}));
  for (const char* bad : {"{", "a {b", "{1x}", "{a..b}", "{}", "{a b}"}) {
    std::string error;
    EXPECT_FALSE(TextTemplate::parse(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  // literal() skips parsing, so braces stay in the output.
  EXPECT_EQ(TextTemplate::literal("{kept}").render(lookup), "{kept}");
}

}  // namespace
}  // namespace zad
