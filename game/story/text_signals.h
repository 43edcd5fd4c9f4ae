#pragma once
// The text-signal arguments timelines raise, grouped by the code that reacts to them. Every
// listener compares the argument with its own constants and ignores anything else; several
// listeners may react to the same argument.

namespace zad::game::text_signals {

// Room scenes (the toilet's zoom, the end of night six).
namespace rooms {
inline constexpr const char* ZOOM_IN = "zoom_in";
inline constexpr const char* ZOOM_OUT = "zoom_out";
inline constexpr const char* SETUP_NIGHT6_END = "setup_night6_end";
}  // namespace rooms

// Doors.
namespace doors {
inline constexpr const char* HIDE_BEDROOM_EXIT = "hide_bedroom_exit";
}  // namespace doors

// The apartment's objects (the secret room wall).
namespace objects {
inline constexpr const char* BREAK_WALL = "break_wall";
inline constexpr const char* UNBREAK_WALL = "unbreak_wall";
}  // namespace objects

// Story-driven room props.
namespace props {
inline constexpr const char* ACTIVATE_LIVING_ROOM_LAMP = "activate_living_room_lamp";
inline constexpr const char* DEACTIVATE_LIVING_ROOM_LAMP = "deactivate_living_room_lamp";
inline constexpr const char* STOP_CLOCK = "stop_clock";
}  // namespace props

// The creature at the bed.
namespace creature_at_bed {
inline constexpr const char* GO_TO_SLEEP = "go_to_sleep";
inline constexpr const char* REVERT_CRAWL = "revert_crawl";
inline constexpr const char* ZAD_STRETCH = "zad_stretch";
inline constexpr const char* ZAD_UNSTRETCH = "zad_unstretch";
}  // namespace creature_at_bed

// Scripted bedside scenes.
namespace bedside {
inline constexpr const char* SHOW_NOTE = "show_note";
inline constexpr const char* ZAD_OPEN_SLIT = "zad_open_slit";
inline constexpr const char* ZAD_ENDING_CRAWL = "zad_ending_crawl";
inline constexpr const char* STUN = "stun";
inline constexpr const char* EXITED = "exited";
inline constexpr const char* HANDS_ON_BED = "hands_on_bed";
inline constexpr const char* ZAD_GIVE_NAME = "zad_give_name";
}  // namespace bedside

// Examining the creature.
namespace examination {
inline constexpr const char* ZOOM_IN_EYES = "zoom_in_eyes";
}  // namespace examination

// Under the bed and the creature in rooms (the under-bed pair is also heard by the dialogue's
// background layer).
namespace creature_in_rooms {
inline constexpr const char* SHOW_ZAD_UNDER_BED = "show_zad_under_bed";
inline constexpr const char* HIDE_ZAD_UNDER_BED = "hide_zad_under_bed";
inline constexpr const char* START_NIGHT6_BEDROOM_WAIT_TIMER = "start_night6_bedroom_wait_timer";
}  // namespace creature_in_rooms

// End-of-demo sequences.
namespace demo_end {
inline constexpr const char* GLITCH = "glitch";
inline constexpr const char* CLOSER_1 = "closer_1";
inline constexpr const char* CLOSER_2 = "closer_2";
}  // namespace demo_end

}  // namespace zad::game::text_signals
