#pragma once
// How the game composes timeline names from the story state. Room entries are
// <route>_<day|night><day number>_<room id>[_<extra data>] ("zad_day1_kitchen",
// "zad_day1_kitchen_checked_everything"); condition timelines are <route>_condition_<name> for
// rooms, <route>_interaction_condition_<name> for objects and <route>_door_condition_<name> for
// doors. The pieces come from the story variables (current_route, ZADRoute.day, ZADRoute.is_night,
// ZADRoute.TimelineConditions.*); these functions only put them together.

#include <cstdint>
#include <string>
#include <string_view>

namespace zad {
class StoryVariables;
}

namespace zad::game::timeline_naming {

std::string entry_timeline_name(std::string_view route, bool is_night, int64_t day, std::string_view room_id,
                                std::string_view extra_data = "");
// The same from the live variables (extra data is appended by the caller once it is known).
std::string entry_timeline_name(const StoryVariables& variables, std::string_view room_id);
std::string with_extra_data(std::string_view name, std::string_view extra_data);

std::string room_condition_timeline_name(std::string_view route, std::string_view condition);
std::string interaction_condition_timeline_name(std::string_view route, std::string_view condition);
std::string door_condition_timeline_name(std::string_view route, std::string_view condition);

// current_route as a text ("" when it is missing).
std::string current_route(const StoryVariables& variables);
// Whether ZADRoute.TimelineConditions.<condition> holds the flag true; a missing variable, or one
// that holds anything else, is not true.
bool is_condition_true(const StoryVariables& variables, std::string_view condition);

}  // namespace zad::game::timeline_naming
