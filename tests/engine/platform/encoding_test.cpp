/*
 * Checks the Base64 and JSON helpers against fixed text and by round trips. Malformed input is
 * expected to come back as an empty result, which tests as false, and not as partly decoded data.
 */
#include <gtest/gtest.h>

#include "engine/platform/base64.h"
#include "engine/platform/json.h"

namespace zad {
namespace {

TEST(Base64, DecodesStandardTextAndRefusesTheRest) {
  EXPECT_EQ(base64_decode_text("cGhjX3Byb2plY3Rfa2V5"), "phc_project_key");
  EXPECT_EQ(base64_decode_text("aGk="), "hi");
  EXPECT_EQ(base64_decode_text("aGk=\n"), "hi");  // a trailing newline from an env file
  EXPECT_EQ(base64_decode_text(""), "");
  EXPECT_FALSE(base64_decode("a*b="));
  EXPECT_FALSE(base64_decode("aGk=junk"));
  EXPECT_FALSE(base64_decode("aG"));  // padding required
  // Every byte value, zero included, must survive the round trip, so the text cannot be handled as
  // a zero-terminated string.
  const std::string all = [] {
    std::string s;
    for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
    return s;
  }();
  EXPECT_EQ(base64_decode_text(base64_encode_text(all)), all);
}

TEST(Json, WritesValuesAsStrictJson) {
  // The exact comparison below relies on dictionaries keeping the order in which keys were
  // inserted.
  Value v = Value::dict({{"api_key", "k"},
                         {"event", "ZAD_NAME"},
                         {"properties", Value::dict({{"event_data", -2},
                                                     {"is_developer", true},
                                                     {"time", 1.5},
                                                     {"none", Value()},
                                                     {"list", Value::list({1, "a\"b"})}})}});
  EXPECT_EQ(
      to_json(v),
      R"({"api_key":"k","event":"ZAD_NAME","properties":{"event_data":-2,"is_developer":true,"time":1.5,"none":null,"list":[1,"a\"b"]}})");
  // JSON has no way to write infinity, so it becomes null.
  EXPECT_EQ(to_json(Value(std::numeric_limits<double>::infinity())), "null");
  EXPECT_EQ(*from_json(to_json(v)), v);
  // Escaping twice, as a body that carries already escaped text does.
  EXPECT_EQ(json_escape("say \"hi\"\n"), "say \\\"hi\\\"\\n");
  // The first pass turns a"b into a\"b; the second escapes that backslash and that quote again,
  // giving a\\\"b.
  EXPECT_EQ(to_json(Value(json_escape("a\"b"))), R"("a\\\"b")");
}

TEST(Json, ReadsWithCommentsAndKeepsOrderAndIntegers) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if integers are
  // not read through floating point.
  auto v = from_json("{ // settings\n \"b\": 1, \"a\": [2.5, 9007199254740993], /* x */ \"c\": {}}");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->as_dict().keys(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_TRUE(v->as_dict().get("b").is_int());
  EXPECT_EQ(v->as_dict().get("a").as_list()[1].as_int(), 9007199254740993LL);
  std::string error;
  EXPECT_FALSE(from_json("{\"a\":", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zad
