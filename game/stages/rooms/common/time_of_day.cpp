/*
 * Reduces the story variables to one look and one temperature text, without keeping any state.
 */
#include "game/stages/rooms/common/time_of_day.h"

#include "engine/core/value.h"
#include "game/story/variable_paths.h"
#include "narrative/variables/story_variables.h"

namespace zad::game {

TimeOfDay current_time_of_day(const StoryVariables& variables) {
  // The first flag that holds wins, so the order of these tests is the precedence: with night and
  // evening both true the result is Night.
  if (variables.is_true(variable_paths::IS_NIGHT)) return TimeOfDay::Night;
  if (variables.is_true(look_paths::DULL_WEATHER)) return TimeOfDay::DullWeather;
  if (variables.is_true(variable_paths::IS_EVENING)) return TimeOfDay::Evening;
  return TimeOfDay::Day;
}

std::string current_temperature(const StoryVariables& variables) {
  const Value value = variables.get(look_paths::TEMPERATURE);
  if (value.is_text()) return value.as_text();
  if (value.is_null()) return "";
  return value.to_text(false);
}

}  // namespace zad::game
