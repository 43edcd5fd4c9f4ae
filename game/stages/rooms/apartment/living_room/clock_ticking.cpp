/*
 * Decides once, at setup, whether the clock is heard. Text signals are connected after play(),
 * past both early returns, so a clock that stays silent never listens for them.
 */
#include "game/stages/rooms/apartment/living_room/clock_ticking.h"

#include "game/services/services.h"
#include "game/story/text_signals.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::living_room {

void ClockTicking::_ready() {
  AudioStreamPlayer::_ready();
  GameServices* services = GameServices::current();
  DialogueRunner* runner = services ? services->dialogue_runner.get() : nullptr;
  if (!runner) return;
  const Value day = runner->get_variable(variable_paths::DAY);
  // Both parts must hold: day 6 by day stays silent, and a day that is not a number fails before
  // as_int() is asked.
  const bool night_six =
      day.is_number() && day.as_int() == TICKING_NIGHT && runner->variables().is_true(variable_paths::IS_NIGHT);
  if (!night_six || runner->get_variable(CLOCK_FEELING) == Value(FOND)) return;
  play();
  runner->text_signal.connect(this, [this](const Value& argument) { on_text_signal(argument); });
}

void ClockTicking::on_text_signal(const Value& argument) {
  if (argument.is_text() && argument.as_text() == text_signals::props::STOP_CLOCK) stop();
}

}  // namespace zad::game::living_room
