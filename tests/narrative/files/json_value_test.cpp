#include "narrative/files/json_value.h"

#include <gtest/gtest.h>

#include "engine/platform/json.h"

namespace zad {
namespace {

// Story files and settings nested thousands deep are refused with the place, before anything
// would walk them recursively; brackets inside texts and comments are not nesting.
TEST(JsonValue, NestingDeeperThanTheLimitIsAnErrorWithThePlace) {
  const std::string deep = "{\"a\":\n" + std::string(20000, '[') + std::string(20000, ']') + "}";
  std::string error;
  EXPECT_FALSE(parse_json_value(deep, &error));
  EXPECT_EQ(error, "malformed JSON: line 2, column 256: nested deeper than 256 levels");
  error.clear();
  EXPECT_FALSE(from_json(deep, &error));
  EXPECT_EQ(error, "line 2, column 256: nested deeper than 256 levels");

  const std::string fine = "// [[[[\n{\"a\": \"" + std::string(1000, '{') +
                           "\", /* [[[ */ \"b\": " + std::string(255, '[') + std::string(255, ']') + "}";
  auto value = parse_json_value(fine, &error);
  ASSERT_TRUE(value) << error;
  EXPECT_EQ(value->as_dict().get("a").as_text().size(), 1000u);
  EXPECT_TRUE(from_json(fine, &error)) << error;
}

}  // namespace
}  // namespace zad
