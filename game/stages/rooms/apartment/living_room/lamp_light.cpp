#include "game/stages/rooms/apartment/living_room/lamp_light.h"

#include "game/services/services.h"
#include "game/story/text_signals.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::living_room {

void LampLight::_ready() {
  hide();
  GameServices* services = GameServices::current();
  if (DialogueRunner* runner = services ? services->dialogue_runner.get() : nullptr) {
    runner->text_signal.connect(this, [this](const Value& argument) { on_text_signal(argument); });
  }
}

void LampLight::on_text_signal(const Value& argument) {
  if (!argument.is_text()) return;
  if (argument.as_text() == text_signals::props::ACTIVATE_LIVING_ROOM_LAMP) show();
  if (argument.as_text() == text_signals::props::DEACTIVATE_LIVING_ROOM_LAMP) hide();
}

}  // namespace zad::game::living_room
