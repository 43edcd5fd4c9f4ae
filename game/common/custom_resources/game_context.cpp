/*
 * Makes the distinct id and turns the record into a dictionary and back. Both conversions must use
 * the same field names, because a name that is not found is no error and quietly leaves the
 * default.
 */
#include "game/common/custom_resources/game_context.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace zad::game {

std::string GameContext::make_distinct_id() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const long long unix_seconds = std::chrono::duration_cast<std::chrono::seconds>(now).count();
  // Ids made within the same second are told apart only by this random part.
  std::random_device seed;
  std::mt19937 generator(seed());
  const uint32_t random = static_cast<uint32_t>(generator());
  return "kbt-" + std::to_string(unix_seconds) + "-" + std::to_string(random);
}

Value GameContext::to_value() const {
  return Value::dict({
      {"time_played_seconds", Value(time_played_seconds)},
      {"send_data", Value(send_data)},
      {"distinct_id", Value(distinct_id)},
  });
}

std::optional<GameContext> GameContext::from_value(const Value& record) {
  if (!record.is_dict()) return std::nullopt;
  const ValueDict& fields = record.as_dict();
  GameContext context;
  if (const Value* time = fields.find("time_played_seconds")) {
    // One field of the wrong kind rejects the whole record, and ProgressStore then moves the file
    // aside and starts from defaults.
    if (!time->is_number()) return std::nullopt;
    context.time_played_seconds = time->as_real();
  }
  if (const Value* consent = fields.find("send_data")) {
    if (!consent->is_bool()) return std::nullopt;
    context.send_data = consent->as_bool();
  }
  if (const Value* id = fields.find("distinct_id")) {
    if (!id->is_text()) return std::nullopt;
    context.distinct_id = id->as_text();
  }
  return context;
}

}  // namespace zad::game
