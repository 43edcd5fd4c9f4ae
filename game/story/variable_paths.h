#pragma once
// Dotted paths of the story variables the game's code reads or writes by a fixed name. The whole
// tree, with start values, is content/story/variables.json.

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

}  // namespace zad::game::variable_paths
