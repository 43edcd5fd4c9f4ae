/*
 * Ties the door's visibility to story signals. They are not counted against each other, so the
 * latest one wins: a door hidden by the text signal comes back on the next open_bedroom_window.
 */
#include "game/stages/rooms/apartment/bedroom/kitchen_entrance.h"

#include "game/services/custom_narrative_events.h"
#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::bedroom {

void KitchenEntrance::_ready() {
  HoverDoorArea2D::_ready();
  if (GameServices* services = GameServices::current()) {
    if (CustomNarrativeEvents* commands = services->custom_narrative_events.get()) {
      commands->room.force_bedroom_window_opening.connect(this, [this] { hide(); });
      commands->room.open_bedroom_window.connect(this, [this] { show(); });
    }
  }
  if (DialogueRunner* r = runner()) {
    r->text_signal.connect(this, [this](const Value& argument) { on_text_signal(argument); });
  }
}

void KitchenEntrance::on_text_signal(const Value& argument) {
  // Other signals arrive here too, so the type is tested before the text is read.
  if (argument.is_text() && argument.as_text() == HIDE_SIGNAL) hide();
}

}  // namespace zad::game::bedroom
