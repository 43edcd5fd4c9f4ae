#pragma once
// The story variables the apartment's special objects read and write, and the two questions
// several of them ask. Reads only; the objects write their own variables directly (silently), as
// the story expects of them.

#include <string_view>

#include "game/story/variable_paths.h"

namespace zad {
class StoryVariables;
}

namespace zad::game::object_story {

inline constexpr const char* CLOSE_UP_SINK_MIRROR = variable_paths::CLOSE_UP_SINK_MIRROR;
inline constexpr const char* NIGHT6_MIRROR = variable_paths::NIGHT6_MIRROR;
inline constexpr const char* BEDROOM_WINDOW_OPEN = variable_paths::BEDROOM_WINDOW_OPEN;
inline constexpr const char* HAS_HAMMER = variable_paths::HAS_HAMMER;
inline constexpr const char* SECRET_ROOM_WINDOW_INTERACTED = variable_paths::SECRET_ROOM_WINDOW_INTERACTED;
inline constexpr const char* SECRET_ROOM_DISCOVERED = variable_paths::SECRET_ROOM_DISCOVERED;
// Set by the story on the day the street's middle window and the tool box's hammer lead to the
// secret room; until then the window is not clickable and the hammer stays.
inline constexpr const char* SECRET_ROOM_OPEN = variable_paths::SECRET_ROOM_OPEN;
inline constexpr const char* OFFICE_WALL_BROKEN = variable_paths::OFFICE_WALL_BROKEN;
inline constexpr const char* NIGHT6_NO_ZAD_IN_ROOMS = variable_paths::NIGHT6_NO_ZAD_IN_ROOMS;
inline constexpr const char* KITCHEN_DAY1_ZAD_BOX_OPENED = variable_paths::KITCHEN_DAY1_ZAD_BOX_OPENED;

// The analytics choice sent when the player first looks at the outside middle window.
inline constexpr const char* SECRET_ROOM_WINDOW_CHOICE = "secret_room_window_interacted";

// ZADRoute.day as a number (0 when missing).
int day(const StoryVariables& variables);
bool is_night(const StoryVariables& variables);
// Night six while the creature stands in the rooms: day 6, night, and
// ZADRoute.SceneState.night6_no_zad_in_rooms not set.
bool is_night6_with_zad_in_rooms(const StoryVariables& variables);

}  // namespace zad::game::object_story
