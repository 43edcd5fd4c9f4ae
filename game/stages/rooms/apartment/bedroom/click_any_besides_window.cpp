/*
 * Shows and hides a click-catching area on two story commands and picks the timeline its click
 * plays. Without game services neither command is connected, and nothing here shows the area.
 */
#include "game/stages/rooms/apartment/bedroom/click_any_besides_window.h"

#include "game/services/custom_narrative_events.h"
#include "game/services/services.h"

namespace zad::game::bedroom {

void ClickAnyBesidesWindow::_ready() {
  InteractableObjectArea2D::_ready();
  // Comes after the base setup, so the area ends its setup hidden whatever visibility the scene
  // gave it.
  hide();
  if (GameServices* services = GameServices::current()) {
    if (CustomNarrativeEvents* commands = services->custom_narrative_events.get()) {
      commands->room.force_bedroom_window_opening.connect(this, [this] { show(); });
      commands->room.open_bedroom_window.connect(this, [this] { hide(); });
    }
  }
}

InteractableObjectArea2D::NextTimeline ClickAnyBesidesWindow::_get_next_timeline() {
  if (NextTimeline condition = _get_condition_timeline()) return condition;
  if (_has_default_timeline()) return NextTimeline::default_timeline(dialog_timeline);
  return NextTimeline::none();
}

}  // namespace zad::game::bedroom
