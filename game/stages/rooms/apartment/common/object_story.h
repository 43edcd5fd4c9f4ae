#pragma once
// The story variables the apartment's special objects read and write, and the two questions
// several of them ask. Reads only; the objects write their own variables directly (silently), as
// the story expects of them.

#include <string_view>

namespace zad {
class StoryVariables;
}

namespace zad::game::object_story {

inline constexpr const char* CLOSE_UP_SINK_MIRROR = "ZADRoute.SceneState.close_up_sink_mirror";
inline constexpr const char* NIGHT6_MIRROR = "ZADRoute.TimelineConditions.night6_mirror";
inline constexpr const char* BEDROOM_WINDOW_OPEN = "ZADRoute.SceneState.bedroom_window_open";
inline constexpr const char* HAS_HAMMER = "ZADRoute.PlayerBehaviors.has_hammer";
inline constexpr const char* SECRET_ROOM_WINDOW_INTERACTED = "ZADRoute.PlayerBehaviors.secret_room_window_interacted";
inline constexpr const char* SECRET_ROOM_DISCOVERED = "ZADRoute.PlayerBehaviors.secret_room_discovered";
// Set by the story on the day the street's middle window and the tool box's hammer lead to the
// secret room; until then the window is not clickable and the hammer stays.
inline constexpr const char* SECRET_ROOM_OPEN = "ZADRoute.SceneState.secret_room_open";
inline constexpr const char* OFFICE_WALL_BROKEN = "ZADRoute.SceneState.office_wall_broken";
inline constexpr const char* NIGHT6_NO_ZAD_IN_ROOMS = "ZADRoute.SceneState.night6_no_zad_in_rooms";
inline constexpr const char* KITCHEN_DAY1_ZAD_BOX_OPENED = "ZADRoute.SceneState.kitchen_day1_zad_box_opened";

// The analytics choice sent when the player first looks at the outside middle window.
inline constexpr const char* SECRET_ROOM_WINDOW_CHOICE = "secret_room_window_interacted";

// ZADRoute.day as a number (0 when missing).
int day(const StoryVariables& variables);
bool is_night(const StoryVariables& variables);
// Night six while the creature stands in the rooms: day 6, night, and
// ZADRoute.SceneState.night6_no_zad_in_rooms not set.
bool is_night6_with_zad_in_rooms(const StoryVariables& variables);

}  // namespace zad::game::object_story
