/*
 * Keeps the light's visibility and the story variable LAMP_ON in step: setup copies the variable
 * to the light, and a lamp signal sets the light and then writes the variable.
 */
#include "game/stages/rooms/apartment/living_room/lamp_light.h"

#include "game/services/services.h"
#include "game/story/text_signals.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::living_room {

void LampLight::_ready() {
  GameServices* services = GameServices::current();
  DialogueRunner* runner = services ? services->dialogue_runner.get() : nullptr;
  // With no runner there is no stored state to read, so the lamp starts dark.
  set_visible(runner && runner->variables().is_true(LAMP_ON));
  if (runner) runner->text_signal.connect(this, [this](const Value& argument) { on_text_signal(argument); });
}

void LampLight::on_text_signal(const Value& argument) {
  if (!argument.is_text()) return;
  const bool on = argument.as_text() == text_signals::props::ACTIVATE_LIVING_ROOM_LAMP;
  // A false "on" may just mean an unrelated signal, so the off text is checked by name; otherwise
  // any other text signal would put the lamp out and store that.
  if (!on && argument.as_text() != text_signals::props::DEACTIVATE_LIVING_ROOM_LAMP) return;
  set_visible(on);
  // The lamp stays as the story switched it, on later visits and in saves.
  GameServices* services = GameServices::current();
  if (DialogueRunner* runner = services ? services->dialogue_runner.get() : nullptr) {
    runner->variables().write(LAMP_ON, Value(on));
  }
}

}  // namespace zad::game::living_room
