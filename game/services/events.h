#pragma once
// Events: the game's event bus. Scenes that do not know each other talk through these fixed
// notifications: a door asks the game screen for another room, a timeline command asks for a
// hint, the game screen tells everybody that a new room is in place. Nine groups, each an object
// that only declares signals, addressed as group then signal (events().room.change_room).
// The bus keeps no state but its connections; it lives for the whole run.

#include <functional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace zad::game {

class RoomEvent : public Registered<RoomEvent, Object> {
public:
  static constexpr const char* TYPE_NAME = "RoomEvent";
  Signal<> on_load;
  Signal<std::string> change_room;                    // new_room: a room name
  Signal<std::string> change_room_and_stop_timeline;  // new_room
  Signal<int> hover_gradient_screen_shadow;           // side of the hovered door
  Signal<> unhover_gradient_screen_shadow;
  Signal<std::string> change_room_temperature;  // "warm", "cold", ...
};

// A confirmation request: what runs when the player confirms and what runs on back (empty:
// nothing). Neither runs once the asking object is gone, so the callbacks may use it freely.
struct ConfirmRequest {
  Weak<Object> asked_by;
  std::function<void()> on_ok;
  std::function<void()> on_back;
};

class CustomPopupEvent : public Registered<CustomPopupEvent, Object> {
public:
  static constexpr const char* TYPE_NAME = "CustomPopupEvent";
  Signal<ConfirmRequest> show_unsaved_warning;
  Signal<ConfirmRequest> show_delete_warning;
  Signal<ConfirmRequest> show_overwrite_warning;
  // An outside address no browser could open, shown for reading and copying.
  Signal<std::string> show_link_notice;
  // The privacy policy's text in the game, with its address.
  Signal<std::string> show_privacy_policy;
};

class HintEvent : public Registered<HintEvent, Object> {
public:
  static constexpr const char* TYPE_NAME = "HintEvent";
  Signal<std::string> show_hint;  // the hint text or its translation key
  Signal<> hide_hint;
};

class UIEvent : public Registered<UIEvent, Object> {
public:
  static constexpr const char* TYPE_NAME = "UIEvent";
  Signal<> menu_closed;
  Signal<> disable_help;
  Signal<> enable_help;
  // The pointer rests on something clickable in a room: its name (a translation key) is shown
  // beside the pointer until hover_label_hidden.
  Signal<std::string> hover_label_shown;
  Signal<> hover_label_hidden;
};

class GameEvent : public Registered<GameEvent, Object> {
public:
  static constexpr const char* TYPE_NAME = "GameEvent";
  Signal<> default_camera_fast;
  Signal<> default_camera_reset;
  Signal<std::string> change_scenes;  // the identifier of the screen to show
  Signal<> change_to_title;
  Signal<> show_vignette;
  Signal<> hide_vignette;
};

class CutsceneEvent : public Registered<CutsceneEvent, Object> {
public:
  static constexpr const char* TYPE_NAME = "CutsceneEvent";
  Signal<> intro_glitch;
};

class PlayerActionEvent : public Registered<PlayerActionEvent, Object> {
public:
  static constexpr const char* TYPE_NAME = "PlayerActionEvent";
  Signal<> on_blink;  // the player blinked
  Signal<> blink;     // the story asks for a blink
};

class ModulateEvent : public Registered<ModulateEvent, Object> {
public:
  static constexpr const char* TYPE_NAME = "ModulateEvent";
  Signal<bool> modulate_night;
};

class SpecificEvent : public Registered<SpecificEvent, Object> {
public:
  static constexpr const char* TYPE_NAME = "SpecificEvent";
  Signal<> activate_night4_skippable;
  Signal<> deactivate_night4_skippable;
  Signal<> skip_night4;
  Signal<> activate_night4_zoom;
  Signal<Object*, std::string, std::string> show_skip_night_choice;  // caller, ok_func, back_func
  Signal<> increase_night4_crawl_state;
  Signal<std::string, std::string> start_yes_no_interactive;  // yes_timeline, no_timeline
  Signal<> night4_struggle;
  Signal<> night4_stun;
  Signal<> night4_unstun;
  Signal<> flip;
  Signal<bool> toggle_zad_standing_visibility;
  Signal<bool> toggle_zad_looking_at_wallcrack_visibility;
};

class Events : public Registered<Events, Node> {
public:
  static constexpr const char* TYPE_NAME = "Events";

  RoomEvent room;
  CustomPopupEvent popup;
  HintEvent hint;
  UIEvent ui;
  GameEvent game;
  CutsceneEvent cutscene_event;
  PlayerActionEvent player_action;
  ModulateEvent modulate;
  SpecificEvent specific;
};

}  // namespace zad::game
