#pragma once
// MiddleWindow (script middle_window): the odd arched window in the middle of the facade, where
// the apartment has no room. The first click of a visit moves the view to it: the window camera
// takes the view (priority 2) with the default camera's fast transition, Sound plays, the choice
// goes to analytics and ZADRoute.PlayerBehaviors.secret_room_window_interacted is set; 2 s later
// the view returns (priority 0), 2 s after that the default camera's transition is reset. After
// that click the window is done for this visit (the flag is not saved; the story variable is).
// Before the story sets ZADRoute.SceneState.secret_room_open the window is only part of the
// facade: no outline, no click.
//
// Owns its flag and the sequence (which stops when the window leaves the tree); the camera and the
// sound player are nodes of the room scene. Lives with the outside scene.

#include <string>

#include "engine/core/task.h"
#include "game/stages/rooms/common/interactable_area_2d.h"

namespace zad {
class AudioStreamPlayer;
class Camera2D;
}  // namespace zad

namespace zad::game::outside {

class MiddleWindow : public Registered<MiddleWindow, InteractableArea2D> {
public:
  static constexpr const char* TYPE_NAME = "middle_window";
  static void bind(ClassBuilder<MiddleWindow>& b);

  static constexpr const char* SOUND = "Sound";
  static constexpr int WINDOW_PRIORITY = 2;
  static constexpr int RETURNED_PRIORITY = 0;
  static constexpr double LOOK_SECONDS = 2.0;
  static constexpr double RETURN_SECONDS = 2.0;

  // --- settings ---
  // Path of the window camera, relative to this node.
  std::string _window_camera = "WindowCamera";

  bool _already_interacted = false;

  Camera2D* window_camera() const;

  void _ready() override;
  void _exit_tree() override;

protected:
  void _interact() override;
  // Only once the story has opened the way to the secret room, and once a visit.
  bool _has_available_action() override;

private:
  Task look_at_window();
  void cut_back_before_leaving();
  AudioStreamPlayer* sound() const;

  bool _tearing_down = false;
  bool _view_away = false;  // from the camera's raise until the view is back and reset
};

}  // namespace zad::game::outside
