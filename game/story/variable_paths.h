#pragma once
// Dotted paths of the story variables the game's code reads or writes by a fixed name, each
// written once here; classes that name one keep an alias to it. The whole tree, with start
// values, is content/story/variables.json, and a test checks that every path here is in it (a
// misspelt path would read as false without a word).

namespace zad::game::variable_paths {

inline constexpr const char* CURRENT_ROOM_NAME = "current_room_name";
inline constexpr const char* CURRENT_ROUTE = "current_route";
inline constexpr const char* CURRENT_MUSIC = "current_music";
inline constexpr const char* CURRENT_MUSIC_MUTE = "current_music_mute";
inline constexpr const char* QUEST_STATE = "quest_state";

inline constexpr const char* DAY = "ZADRoute.day";
inline constexpr const char* IS_NIGHT = "ZADRoute.is_night";
inline constexpr const char* IS_EVENING = "ZADRoute.is_evening";
inline constexpr const char* RELATIONSHIP = "ZADRoute.relationship";
inline constexpr const char* ZAD_CHOICES_COUNTER = "ZADRoute.zad_choices_counter";
inline constexpr const char* CAN_BLINK = "ZADRoute.can_blink";
inline constexpr const char* NIGHT6_CAN_SKIP_NIGHT = "ZADRoute.SceneState.night6_can_skip_night";
inline constexpr const char* FLASHLIGHT_ACTIVE = "ZADRoute.flashlight_active";
inline constexpr const char* BLOCK_DEFAULT_INTERACTIONS = "ZADRoute.block_default_interactions";
inline constexpr const char* ZAD_NAME = "ZADRoute.ZAD_NAME";

// Folders whose leaves are named by scene data or by other code.
inline constexpr const char* TIMELINE_CONDITIONS = "ZADRoute.TimelineConditions";
inline constexpr const char* SCENE_STATE = "ZADRoute.SceneState";
inline constexpr const char* UNPACKED = "ZADRoute.SceneState.unpacked";
inline constexpr const char* NIGHT6_INTERACTED_OBJECTS = "ZADRoute.Night6InteractedObjects";

// Flags and values of single rooms and objects.
inline constexpr const char* BEDROOM_DAY1_VISITED = "ZADRoute.SceneState.bedroom_day1_visited";
inline constexpr const char* BEDROOM_WINDOW_OPEN = "ZADRoute.SceneState.bedroom_window_open";
inline constexpr const char* CLOSE_UP_SINK_DIRTY_DISHES = "ZADRoute.SceneState.close_up_kitchen_sink_dirty_dishes";
inline constexpr const char* CLOSE_UP_SINK_MIRROR = "ZADRoute.SceneState.close_up_sink_mirror";
inline constexpr const char* DULL_WEATHER = "ZADRoute.SceneState.dull_weather";
inline constexpr const char* HALLWAY_WC_DOOR = "ZADRoute.SceneState.hallway_wc_door";
inline constexpr const char* HALLWAY_WC_DOOR_2 = "ZADRoute.SceneState.hallway_wc_door_2";
inline constexpr const char* KITCHEN_DAY1_ZAD_BOX_OPENED = "ZADRoute.SceneState.kitchen_day1_zad_box_opened";
inline constexpr const char* NIGHT6_CANNOT_GO_TO_WC = "ZADRoute.SceneState.night6_cannot_go_to_wc";
inline constexpr const char* NIGHT6_NO_ZAD_IN_ROOMS = "ZADRoute.SceneState.night6_no_zad_in_rooms";
inline constexpr const char* OFFICE_WALL_BROKEN = "ZADRoute.SceneState.office_wall_broken";

inline constexpr const char* DINNER_NO_KITCHEN = "ZADRoute.TimelineConditions.dinner_no_kitchen";
inline constexpr const char* NIGHT6_MIRROR = "ZADRoute.TimelineConditions.night6_mirror";

inline constexpr const char* HAS_HAMMER = "ZADRoute.PlayerBehaviors.has_hammer";
inline constexpr const char* SECRET_ROOM_DISCOVERED = "ZADRoute.PlayerBehaviors.secret_room_discovered";
inline constexpr const char* SECRET_ROOM_OPEN = "ZADRoute.SceneState.secret_room_open";
inline constexpr const char* SECRET_ROOM_WINDOW_INTERACTED = "ZADRoute.PlayerBehaviors.secret_room_window_interacted";

inline constexpr const char* OFFICE_STYLE = "ZADRoute.RoomDesign.office_style";
inline constexpr const char* TEMPERATURE = "ZADRoute.RoomDesign.temperature";

inline constexpr const char* ATTACHED_STICKY_NOTES = "ZADRoute.ZADInteractions.attached_sticky_notes";
inline constexpr const char* NIGHT6_CLOCK = "ZADRoute.Night6InteractedObjects.night6_clock";
inline constexpr const char* NIGHT6_EXIT_DOOR_CLICKS = "ZADRoute.Temporary.night6_exit_door_clicks";

}  // namespace zad::game::variable_paths
