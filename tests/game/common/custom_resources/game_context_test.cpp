/*
 * Checks the stored form of the game context and the ids it makes. A context is written to a value
 * and text, then read back, and records with a field of the wrong kind must be refused as a whole.
 */
#include "game/common/custom_resources/game_context.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>

namespace zad::game {
namespace {

TEST(GameContext, StoredFormReadsBackAndRefusesWrongKinds) {
  GameContext context;
  context.time_played_seconds = 61.25;
  context.send_data = true;
  context.distinct_id = "kbt-1-2";
  EXPECT_EQ(context.to_value().to_text(),
            R"({"time_played_seconds": 61.25, "send_data": true, "distinct_id": "kbt-1-2"})");
  std::optional<GameContext> back = GameContext::from_value(*Value::parse(context.to_value().to_text()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->to_value(), context.to_value());

  // A whole number of seconds is fine; missing fields take defaults.
  std::optional<GameContext> old = GameContext::from_value(*Value::parse(R"({"time_played_seconds": 12})"));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->time_played_seconds, 12.0);
  EXPECT_FALSE(old->send_data);
  EXPECT_EQ(old->distinct_id, "");

  // Nothing is converted: the text "true" is not a boolean and 5 is not an id.
  for (const char* text :
       {"null", R"({"send_data": "true"})", R"({"distinct_id": 5})", R"({"time_played_seconds": "long"})"}) {
    EXPECT_FALSE(GameContext::from_value(*Value::parse(text))) << text;
  }
}

TEST(GameContext, DistinctIdsCarryTheUnixTimeAndARandomNumber) {
  // Taken before the id is made, so the id's time cannot be earlier. The 5 seconds allowed further
  // down are slack for a slow machine.
  const long long before =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const std::string id = GameContext::make_distinct_id();
  std::smatch parts;
  ASSERT_TRUE(std::regex_match(id, parts, std::regex("kbt-([0-9]+)-([0-9]+)"))) << id;
  const long long seconds = std::stoll(parts[1]);
  EXPECT_GE(seconds, before);
  EXPECT_LE(seconds, before + 5);
  // The largest 32-bit unsigned number, 2^32 - 1.
  EXPECT_LE(std::stoull(parts[2]), 4294967295ull);
  // Freshly seeded each time: two ids in the same second still differ (1 in 2^32 they do not).
  EXPECT_NE(GameContext::make_distinct_id(), GameContext::make_distinct_id());
}

}  // namespace
}  // namespace zad::game
