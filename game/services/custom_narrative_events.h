#pragma once
// CustomNarrativeEvents: the timeline commands, public methods that timelines call by name with
// literal arguments (`call CustomNarrativeEvents.zad_show_close_up("angry")`). Most of them
// only raise a signal: one of the seven groups below, which the creature scenes, rooms and
// overlays listen to directly, or one of the event bus. Three carry game logic: recording an
// ending, ending the game and scoring the night-six reactions; they work on the meta progress
// (through File), the run state and the story variables and keep no state of their own.
//
// Created at start, lives for the whole run with its groups. A command raised while nobody
// listens does nothing.

#include <string>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "game/story/variable_paths.h"

namespace zad {
class CommandRegistry;
}

namespace zad::game {

// The bedside scenes seen from the bed.
class FromBedModularCDE : public Registered<FromBedModularCDE, Object> {
public:
  static constexpr const char* TYPE_NAME = "FromBedModularCDE";
  Signal<> shadow_spawn_in;
  Signal<> shadow_hide;
  Signal<> zad_spawn_in;
  Signal<> zad_head_spawn_in;
  Signal<bool> zad_hide_and_appear;  // is_long
  Signal<> zad_stretch;
  Signal<> zad_unstretch;
  Signal<std::string> zad_show_close_up;  // variation
  Signal<> zad_hide_close_up;
};

// Examining the creature.
class ExploreSPDCDE : public Registered<ExploreSPDCDE, Object> {
public:
  static constexpr const char* TYPE_NAME = "ExploreSPDCDE";
  Signal<> tuck_in;
  Signal<> annoyed;
  Signal<> head_tilt;
  Signal<> get_pulled_in_eye;
  Signal<double> change_animation_speed;  // new_speed
  Signal<> start_staring_contest;
  Signal<> end_staring_contest;
};

// The creature seen in the rooms.
class ZADInRooms : public Registered<ZADInRooms, Object> {
public:
  static constexpr const char* TYPE_NAME = "ZADInRooms";
  Signal<std::string, bool> zad_in_room_change_animation;  // anim_name, backwards
};

class RoomCDE : public Registered<RoomCDE, Object> {
public:
  static constexpr const char* TYPE_NAME = "RoomCDE";
  Signal<> unpack;
  Signal<> attach_sticky_notes_to_zad;
  Signal<> open_bedroom_window;
  Signal<> close_bedroom_window;
  Signal<> force_bedroom_window_opening;
  Signal<> activate_flashlight;
  Signal<> deactivate_flashlight;
};

// Dialogue backgrounds that animate.
class BackgroundCED : public Registered<BackgroundCED, Object> {
public:
  static constexpr const char* TYPE_NAME = "BackgroundCED";
  Signal<> pen_roll;
};

// Blinking and night skipping.
class SetupCDE : public Registered<SetupCDE, Object> {
public:
  static constexpr const char* TYPE_NAME = "SetupCDE";
  Signal<std::string> blinking_fast_timeline;  // timeline
  Signal<std::string> blink_once_timeline;     // timeline
  Signal<> clear_blinking_timelines;
  Signal<> activate_night6_skip;
  Signal<> deactivate_night6_skip;
};

class GameCDE : public Registered<GameCDE, Object> {
public:
  static constexpr const char* TYPE_NAME = "GameCDE";
  Signal<> game_over;
};

class CustomNarrativeEvents : public Registered<CustomNarrativeEvents, Node> {
public:
  static constexpr const char* TYPE_NAME = "CustomNarrativeEvents";
  static void bind(ClassBuilder<CustomNarrativeEvents>& b);

  // Screens game_ending changes to.
  static constexpr const char* ENDING_UNLOCKED_SCREEN = "ui/ending_unlocked/ending_unlocked";
  static constexpr const char* TITLE_SCREEN = "ui/title/title";
  // The folder of night-six reactions that calculate_zad_relationship scores.
  static constexpr const char* NIGHT6_REACTIONS = variable_paths::NIGHT6_INTERACTED_OBJECTS;
  static constexpr const char* RELATIONSHIP = variable_paths::RELATIONSHIP;
  static constexpr const char* CHOICES_COUNTER = variable_paths::ZAD_CHOICES_COUNTER;

  FromBedModularCDE from_bed_modular;
  ExploreSPDCDE explore_zad;
  ZADInRooms zad_in_rooms;
  RoomCDE room;
  BackgroundCED background;
  SetupCDE setup;
  GameCDE game;

  // --- the groups' commands ---
  void shadow_spawn_in();
  void shadow_hide();
  void zad_spawn_in();
  void zad_head_spawn_in();
  void zad_hide_and_appear(bool is_long);
  void zad_stretch();
  void zad_unstretch();
  void zad_show_close_up(const std::string& variation = "default");
  void zad_hide_close_up();
  void explore_zad_tuck_in();
  void explore_zad_annoyed();
  void explore_zad_head_tilt();
  void explore_zad_get_pulled_in_eye();
  void explore_zad_change_animation_speed(double new_speed);
  void explore_zad_start_staring_contest();
  void explore_zad_end_staring_contest();
  void zad_in_room_change_animation(const std::string& anim_name, bool backwards = false);
  void unpack_room();
  void attach_sticky_notes_to_zad();
  void force_bedroom_window_opening();
  void open_bedroom_window();
  void close_bedroom_window();
  void activate_flashlight();
  void deactivate_flashlight();
  void pen_roll();
  void setup_blinking_fast_timeline(const std::string& timeline);
  void setup_blink_once_timeline(const std::string& timeline);
  void _clear_blinking_timelines();
  void activate_night6_skip();
  void deactivate_night6_skip();

  // --- the event bus's commands ---
  void change_room(const std::string& room_id);
  void change_room_and_stop_timeline(const std::string& room_id);
  void change_room_temperature(const std::string& temperature);
  void hint_show(const std::string& text);
  void hint_hide();
  void intro_glitch();
  void activate_night4_skippable();
  void deactivate_night4_skippable();
  void skip_night4();
  void activate_night4_zoom();
  void night4_stun();
  void night4_unstun();
  void night4_struggle();
  void increase_night4_crawl_state();
  void start_yes_no_interactive(const std::string& yes_timeline, const std::string& no_timeline);
  void blink();
  void change_to_title();

  // --- commands with logic ---
  // Sends the "game_over" achievement, then raises game.game_over.
  void game_over();
  // Records an ending: "good", " Good_Ending " and "good_ending" all record the ending good.
  void meta_progress_finish_zad_end(const std::string& ending);
  // Marks the demo finished (until the title has played its end-of-demo text) and changes to
  // the ending-unlocked screen when this run unlocked a new ending, else to the title.
  void game_ending();
  // Whether a screen (a scene path without its extension, as the screens name them) is in the content.
  static bool screen_exists(const std::string& path);
  // Adds the night-six reactions to the relationship score and the choice counter (direct
  // writes: no variable-changed notification).
  void calculate_zad_relationship();

  // The ending id of an argument: trimmed, lower case, a trailing "_ending" cut off.
  static std::string ending_id(const std::string& ending);
};

// Adds the game's services that timelines call to `registry` by their names, so that
// `zad-story check` knows their commands without starting the game.
void register_timeline_services(CommandRegistry& registry);

}  // namespace zad::game
