/*
 * Turns two story text signals into priorities for a child camera. The listener lives from tree
 * entry to tree exit; the handler first picks the priority from the text, then looks the camera up
 * and sets it.
 */
#include "game/stages/rooms/apartment/wc/wc_zoom_in.h"

#include "engine/camera/camera_2d.h"
#include "engine/core/log.h"
#include "game/services/services.h"
#include "game/story/text_signals.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::wc {

void WcZoomIn::_enter_tree() {
  if (!has_game_services()) return;
  _text_signal =
      dialogue_runner().text_signal.connect(this, [this](const Value& argument) { on_text_signal(argument); });
}

void WcZoomIn::_exit_tree() { _text_signal.disconnect(); }

Camera2D* WcZoomIn::zoom_camera() const { return get_node_as<Camera2D>("ZoomCamera"); }

void WcZoomIn::on_text_signal(const Value& argument) {
  if (!argument.is_text()) return;
  const std::string& text = argument.as_text();
  int priority;
  if (text == text_signals::rooms::ZOOM_IN) {
    priority = ZOOMED_PRIORITY;
  } else if (text == text_signals::rooms::ZOOM_OUT) {
    priority = RESTING_PRIORITY;
  } else {
    // Leaving here keeps unrelated signals away from the camera lookup, so a missing camera is
    // logged only for a zoom.
    return;
  }
  Camera2D* camera = zoom_camera();
  if (!camera) {
    log::error("wc_zoom_in: no ZoomCamera child (Camera2D) to move the view to");
    return;
  }
  camera->set_priority(priority);
}

}  // namespace zad::game::wc
