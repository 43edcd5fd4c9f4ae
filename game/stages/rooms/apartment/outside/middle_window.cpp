#include "game/stages/rooms/apartment/outside/middle_window.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/camera/camera_2d.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/default_camera_2d.h"
#include "engine/core/log.h"
#include "game/services/analytics.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/stages/rooms/apartment/common/object_story.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::outside {

void MiddleWindow::bind(ClassBuilder<MiddleWindow>& b) {
  b.field("_window_camera", &MiddleWindow::_window_camera);
  b.field("_already_interacted", &MiddleWindow::_already_interacted);
}

void MiddleWindow::_ready() {
  InteractableArea2D::_ready();
  _tearing_down = false;
  if (!window_camera()) log::warning("middle_window '" + name() + "' has no camera at '" + _window_camera + "'");
  if (!sound()) log::warning("middle_window '" + name() + "' has no sound player " + SOUND);
  // Before the room's cameras leave with it: a parent hears tree_exiting before any of its
  // children leave (they leave last first, so the room's camera may go before this window).
  tree_exiting.connect(this, [this] { cut_back_before_leaving(); });
  if (Node* room = parent()) room->tree_exiting.connect(this, [this] { cut_back_before_leaving(); });
}

void MiddleWindow::_exit_tree() {
  _tearing_down = true;
  InteractableArea2D::_exit_tree();
}

Camera2D* MiddleWindow::window_camera() const {
  return _window_camera.empty() ? nullptr : get_node_as<Camera2D>(_window_camera);
}

AudioStreamPlayer* MiddleWindow::sound() const { return get_node_as<AudioStreamPlayer>(SOUND); }

bool MiddleWindow::_has_available_action() {
  DialogueRunner* r = runner();
  return !_already_interacted && r && r->variables().is_true(object_story::SECRET_ROOM_OPEN);
}

void MiddleWindow::_interact() {
  if (_already_interacted) return;
  _already_interacted = true;
  refresh_interaction_state();
  if (Camera2D* camera = window_camera()) camera->set_priority(WINDOW_PRIORITY);
  _view_away = true;
  if (has_game_services()) events().game.default_camera_fast.emit();
  if (AudioStreamPlayer* s = sound()) s->play();
  if (has_game_services()) analytics().send_choice_event(object_story::SECRET_ROOM_WINDOW_CHOICE);
  if (DialogueRunner* r = runner()) r->variables().write(object_story::SECRET_ROOM_WINDOW_INTERACTED, Value(true));
  look_at_window();
}

Task MiddleWindow::look_at_window() {
  co_await seconds(LOOK_SECONDS);
  if (_tearing_down) co_return;
  if (Camera2D* camera = window_camera()) camera->set_priority(RETURNED_PRIORITY);
  co_await seconds(RETURN_SECONDS);
  if (_tearing_down) co_return;
  _view_away = false;
  if (has_game_services()) events().game.default_camera_reset.emit();
}

void MiddleWindow::cut_back_before_leaving() {
  // The camera rig keeps the last view once a room's cameras are gone, so leaving while the view
  // is on the window (or on its way back) would leave the next room zoomed in: cut to the room's
  // own camera while it is still there.
  if (!_view_away || !get_tree()) return;
  CameraRig& rig = CameraRig::of(*get_tree());
  DefaultCamera2D* fade = rig.get_default_camera();
  const double duration = fade ? fade->get_transition_duration() : 0.0;
  if (fade) fade->set_transition_duration(0.0);
  if (Camera2D* camera = window_camera()) camera->set_enabled(false);
  // Already heading back: drop the view and take it again, which cuts with no duration.
  if (Camera2D* active = rig.get_active_camera(); active && rig.is_transitioning()) {
    active->set_enabled(false);
    active->set_enabled(true);
  }
  rig.update();
  if (fade) fade->set_transition_duration(duration);
  _view_away = false;
}

}  // namespace zad::game::outside
