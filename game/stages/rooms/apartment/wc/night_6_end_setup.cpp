/*
 * Waits for one story text signal and answers it by writing false to a run of story variables.
 * Once ready, the node connects to the dialogue runner; the handler filters the arguments, and the
 * reset writes through the runner's variable store. Without the game services nothing is connected
 * or written.
 */
#include "game/stages/rooms/apartment/wc/night_6_end_setup.h"

#include <string>

#include "engine/core/log.h"
#include "game/services/services.h"
#include "game/story/text_signals.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::wc {

void Night6EndSetup::_ready() {
  if (!has_game_services()) return;
  dialogue_runner().text_signal.connect(this, [this](const Value& argument) { on_text_signal(argument); });
}

void Night6EndSetup::on_text_signal(const Value& argument) {
  if (argument.is_text() && argument.as_text() == text_signals::rooms::SETUP_NIGHT6_END) setup_night6_end();
}

void Night6EndSetup::setup_night6_end() {
  if (!has_game_services()) return;
  StoryVariables& variables = dialogue_runner().variables();
  // A name the story's tree lacks reads as false already; the line points at the typo.
  auto clear = [&](const std::string& path) {
    if (!variables.write(path, Value(false))) log::warning("night_6_end_setup: the story has no variable " + path);
  };
  // With the trailing dot a list name becomes a full path, such as
  // ZADRoute.TimelineConditions.night6_window; a missing one is logged and the loop goes on.
  const std::string folder = std::string(variable_paths::TIMELINE_CONDITIONS) + ".";
  for (const char* condition : CONDITIONS) clear(folder + condition);
  clear(CANNOT_GO_TO_WC);
}

}  // namespace zad::game::wc
