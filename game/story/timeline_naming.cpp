/*
 * Composes timeline names from text pieces and reads the story variables that supply them. The
 * overload of entry_timeline_name that takes the variables fetches route, night and day, then
 * leaves the composing to the other one. The condition names share join and differ only in the
 * infix. No function here checks that a timeline with the composed name exists.
 */
#include "game/story/timeline_naming.h"

#include "game/story/variable_paths.h"
#include "narrative/variables/story_variables.h"

namespace zad::game::timeline_naming {

namespace {
std::string join(std::string_view route, std::string_view infix, std::string_view name) {
  std::string out;
  // The full length is reserved first, so the appends need no further allocation.
  out.reserve(route.size() + infix.size() + name.size());
  out.append(route).append(infix).append(name);
  return out;
}
}  // namespace

std::string with_extra_data(std::string_view name, std::string_view extra_data) {
  std::string out(name);
  if (!extra_data.empty()) out.append("_").append(extra_data);
  return out;
}

// The pieces are used as given: an empty route with night, day 6 and "bedroom" gives
// "_night6_bedroom".
std::string entry_timeline_name(std::string_view route, bool is_night, int64_t day, std::string_view room_id,
                                std::string_view extra_data) {
  std::string out(route);
  out.append("_").append(is_night ? "night" : "day").append(std::to_string(day)).append("_").append(room_id);
  return with_extra_data(out, extra_data);
}

std::string entry_timeline_name(const StoryVariables& variables, std::string_view room_id) {
  // A missing is_night does not count as true, so the name becomes a day name.
  const bool night = variables.is_true(variable_paths::IS_NIGHT);
  return entry_timeline_name(current_route(variables), night, variables.get(variable_paths::DAY).as_int(), room_id);
}

std::string room_condition_timeline_name(std::string_view route, std::string_view condition) {
  return join(route, "_condition_", condition);
}

std::string interaction_condition_timeline_name(std::string_view route, std::string_view condition) {
  return join(route, "_interaction_condition_", condition);
}

std::string door_condition_timeline_name(std::string_view route, std::string_view condition) {
  return join(route, "_door_condition_", condition);
}

std::string current_route(const StoryVariables& variables) {
  const Value route = variables.get(variable_paths::CURRENT_ROUTE);
  return route.is_null() ? std::string() : route.as_text();
}

bool is_condition_true(const StoryVariables& variables, std::string_view condition) {
  // Without this check the path would end in a bare dot and name no variable.
  if (condition.empty()) return false;
  std::string path(variable_paths::TIMELINE_CONDITIONS);
  path.append(".").append(condition);
  return variables.is_true(path);
}

}  // namespace zad::game::timeline_naming
