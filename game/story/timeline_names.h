#pragma once
// The timelines the game starts by a fixed name, grouped by the code that starts them. Each must
// exist in the story under exactly this name. Composed names (room entries, condition timelines)
// come from timeline_naming.h instead.

namespace zad::game::timeline_names {

// The apartment's doors.
namespace doors {
inline constexpr const char* HALLWAY_DAY2_OUTSIDE_NOT = "hallway_day2_outside_not";
inline constexpr const char* HALLWAY_DAY2_GO_OUTSIDE = "hallway_day2_go_outside";
inline constexpr const char* HALLWAY_DAY4_GO_OUTSIDE = "hallway_day4_go_outside";
inline constexpr const char* DAY5_GO_OUTSIDE = "day5_go_outside";
inline constexpr const char* NIGHT6_EXIT_DOOR = "night6_exit_door";
inline constexpr const char* ZAD_GOOD_END_EXIT_DOOR = "zad_good_end_exit_door";
inline constexpr const char* ZAD_BAD_END_EXIT = "zad_bad_end_exit";
inline constexpr const char* ZAD_NIGHT6_RETURN_FROM_TITLE = "zad_night6_return_from_title";
inline constexpr const char* HALLWAY_TRY_WC_DOOR = "hallway_try_wc_door";
inline constexpr const char* HALLWAY_TRY_WC_DOOR_RESOLVE = "hallway_try_wc_door_resolve";
inline constexpr const char* ZAD_NIGHT6_WC_DOOR_NOT_ACTIVE = "zad_night6_wc_door_not_active";
// The front door rattled on a day the story does not let the player out.
inline constexpr const char* HALLWAY_FRONT_DOOR_SHUT = "hallway_front_door_shut";
}  // namespace doors

// The apartment's clickable objects.
namespace objects {
inline constexpr const char* ZAD_INTERACTION_CONDITION_NIGHT6_MIRROR = "zad_interaction_condition_night6_mirror";
// The name is spelled this way in the story data.
inline constexpr const char* CLOSE_UP_SINK_MIRROR_BLACKSCREEN = "close_up_sink_mirror_balckscreen";
inline constexpr const char* ZAD_BOX = "zad_box";
inline constexpr const char* ZAD_BOX_EMPTY = "zad_box_empty";
inline constexpr const char* ZAD_SECRET_ROOM = "zad_secret_room";
inline constexpr const char* ZAD_BREAK_SECRET_ROOM_WALL_WITH_ZAD = "zad_break_secret_room_wall_with_zad";
}  // namespace objects

// Blinking and ending a night early.
namespace blink {
inline constexpr const char* ZAD_NIGHT6_SKIP = "zad_night6_skip";
}  // namespace blink

// Looking around from bed.
namespace from_bed {
inline constexpr const char* ZAD_NIGHT4_FIRST_FROM_BED_INTERACTION = "zad_night4_first_from_bed_interaction";
inline constexpr const char* NIGHT4_TUTORIAL_MOVEMENT_UP_DOWN = "night4_tutorial_movement_up_down";
inline constexpr const char* NIGHT4_TUTORIAL_MOVEMENT_LEFT_RIGHT = "night4_tutorial_movement_left_right";
inline constexpr const char* ZAD_NIGHT4_TOO_LONG_EXAMINATION_HINT = "zad_night4_too_long_examination_hint";
}  // namespace from_bed

// The creature at the bed.
namespace creature_at_bed {
inline constexpr const char* ZAD_NIGHT4_ZAD_REVEALED = "zad_night4_zad_revealed";
inline constexpr const char* ZAD_NIGHT4_SKIPPED = "zad_night4_skipped";
}  // namespace creature_at_bed

// Scripted bedside scenes.
namespace bedside {
inline constexpr const char* ZAD_TRUE_ENDING_FINAL = "zad_true_ending_final";
}  // namespace bedside

// Examining the creature.
namespace examination {
inline constexpr const char* ZAD_NIGHT5_END = "zad_night5_end";
inline constexpr const char* ZAD_EXPLORE_ZOOM_EYES_STARING_CONTEST_ZAD_WIN =
    "zad_explore_zoom_eyes_staring_contest_zad_win";
inline constexpr const char* ZAD_EXPLORE_ZOOM_IN_TOO_MUCH = "zad_explore_zoom_in_too_much";
}  // namespace examination

// The sheep minigame.
namespace sheep {
inline constexpr const char* ZAD_CONDITION_NIGHT4_AFTER_SHEEPS = "zad_condition_night4_after_sheeps";
inline constexpr const char* ZAD_ENDING_ROUTER = "zad_ending_router";
}  // namespace sheep

// Under the bed and the creature in rooms.
namespace creature_in_rooms {
inline constexpr const char* ZAD_IS_IT_SAFE_NOW = "zad_is_it_safe_now";
inline constexpr const char* ZAD_UNDERBED_SPEAKING = "zad_underbed_speaking";
inline constexpr const char* ZAD_NIGHT6_TOO_MUCH_FLASHLIGHT_BLIND = "zad_night6_too_much_flashlight_blind";
}  // namespace creature_in_rooms

// Room entries the rooms wait for by name (the names follow timeline_naming.h).
namespace room_entries {
inline constexpr const char* ZAD_DAY1_KITCHEN = "zad_day1_kitchen";
inline constexpr const char* ZAD_DAY2_OUTSIDE = "zad_day2_outside";
}  // namespace room_entries

// The title screen.
namespace title {
inline constexpr const char* TITLE_NEW_GAME = "title_new_game";
inline constexpr const char* TITLE_GOODBYE = "title_goodbye";
inline constexpr const char* TITLE_INTRODUCTION = "title_introduction";
inline constexpr const char* TITLE_DAY2_BREAK = "title_day2_break";
inline constexpr const char* TITLE_NIGHT6_EXIT = "title_night6_exit";
inline constexpr const char* TITLE_DEMO_FINISHED = "title_demo_finished";
inline constexpr const char* TITLE_WELCOME_BACK = "title_welcome_back";
}  // namespace title

// End-of-demo sequences.
namespace demo_end {
inline constexpr const char* ZURO_PREVIEW_1 = "zuro_preview_1";
}  // namespace demo_end

// The dialogue's background layers.
namespace layers {
inline constexpr const char* COMMON = "common";
}  // namespace layers

// The marketing panel.
namespace marketing {
inline constexpr const char* EMPTY_TIMELINE = "empty_timeline";
}  // namespace marketing

}  // namespace zad::game::timeline_names
