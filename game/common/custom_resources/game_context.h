#pragma once
// GameContext: the installation's own record: its analytics id, whether the player agreed to
// send usage data, and the total play time. Stored whole as the record "game_context" in the
// data directory; the distinct id is made once and never changes.
//
// Plain data owned by the ProgressStore; main loop only.

#include <optional>
#include <string>

#include "engine/core/value.h"

namespace zad::game {

class GameContext {
public:
  double time_played_seconds = 0.0;
  bool send_data = false;
  std::string distinct_id;

  // A new id: "kbt-<unix seconds>-<random unsigned 32-bit>", from a freshly seeded generator.
  static std::string make_distinct_id();

  Value to_value() const;
  // Nullopt when `record` is not a dictionary or a field holds the wrong kind; missing fields
  // take their defaults.
  static std::optional<GameContext> from_value(const Value& record);
};

}  // namespace zad::game
