#pragma once
// GameManager: the game screen, on which the story is played. It owns exactly one room at a time
// (a child of this node), loads rooms by name relative to its rooms folder, swaps them when a
// door or a timeline asks (fade to black, free, add, fade to clear, with an autosave when the old
// room is left and another once the new one is shown), pauses into the pause menu and returns to
// the title. The game scene's own node (MainScene) adds the event-bus listeners.
//
// Scene layout it expects under itself: "UI/OverlayMenu" (the pause menu), "DefaultCamera2D", the fade named by the
// SceneManager setting, and the current room. Lives from the screen's start until change_scenes swaps it out; when it
// leaves the tree the dialogue runner's autosave is switched off.

#include <string>

#include "engine/core/task.h"
#include "game/stages/scene_manager.h"

namespace zad {
class DefaultCamera2D;
}

namespace zad::game {

class OverlayMenu;
class Room;

class GameManager : public Registered<GameManager, SceneManager> {
public:
  static constexpr const char* TYPE_NAME = "GameManager";
  static void bind(ClassBuilder<GameManager>& b);

  static constexpr const char* TITLE_SCREEN = "ui/title/title";
  static constexpr const char* GAME_SCREEN = "stages/main_scene/game";
  static constexpr const char* ROOMS_FOLDER = "stages/rooms/";
  static constexpr const char* ROOM_SCENE_EXTENSION = ".json";
  static constexpr double CAMERA_TRANSITION_NORMAL = 1.0;
  static constexpr double CAMERA_TRANSITION_FAST = 0.5;

  // Settings: the folder room names are relative to; node paths of the pause menu and the
  // default camera.
  std::string _rooms_folder = ROOMS_FOLDER;
  std::string _pause_menu = "UI/OverlayMenu";
  std::string _default_camera = "DefaultCamera2D";

  // Loads the room `target_room` (or current_room_name when empty) in place of the current one.
  // Completes one frame after the new room was added, with Events.room.on_load raised; never
  // when the fade it waits on is replaced by a newer one.
  Task load_room(std::string target_room = "", bool save_current = false);
  // The room change of a door or a timeline command: fades, swaps the room, autosaves twice.
  Task change_room(std::string new_room);
  // The same after ending the running timeline (without its end animation).
  Task change_room_and_stop_timeline(std::string new_room);
  // Loads the room (current_room_name when empty) and fades the screen in, without the autosaves
  // of a change: a loaded game and the automation's `room` command arrive this way.
  Task show_room(std::string room = "");

  // Flips the tree's pause; paused opens the pause menu, unpaused closes it.
  void toggle_pause() override;
  // The exit action: autosave, end the running timeline, back to the title.
  void _on_exit_pressed();
  // Opens the settings menu of the screen's overlay menu.
  void _on_settings_pressed();

  void set_default_camera_transition(double seconds);

  Node* current_room() const { return _current_room.get(); }
  OverlayMenu* pause_menu() const;
  DefaultCamera2D* default_camera() const;

  void _ready() override;
  void _exit_tree() override;
  void _notification(Notification what) override;

protected:
  // The start order of the game screen; _ready runs it without waiting.
  Task start_game_screen();

private:
  Task room_change(std::string new_room, bool stop_timeline);
  Task _on_game_loaded(std::string slot_name, ValueDict info);
  std::string room_path(const std::string& room_name) const;
  // Starts decoding the images of the rooms the doors of `room` lead to, so entering one is quick.
  void preload_rooms_behind_doors(Node& room);

  Weak<Node> _current_room;
  // Room loads under way (load_room has not completed or been dropped yet).
  int _rooms_loading = 0;
};

}  // namespace zad::game
