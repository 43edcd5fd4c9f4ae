/*
 * Shows or hides the button as timelines and help signals arrive, the latest one deciding, and
 * checks once after entering for a timeline already running.
 */
#include "game/stages/main_scene/helper_button.h"

#include "game/services/events.h"
#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void HelperButton::_enter_tree() {
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  // One test covers all four connections, since they are made together.
  if (!runner.timeline_started.is_connected(this)) {
    runner.timeline_started.connect(this, [this] { hide(); });
    runner.timeline_ended.connect(this, [this] { show(); });
    events().ui.disable_help.connect(this, [this] { hide(); });
    events().ui.enable_help.connect(this, [this] { show(); });
  }
  hide_if_timeline_runs();
}

Task HelperButton::hide_if_timeline_runs() {
  co_await next_frame();
  if (has_game_services() && dialogue_runner().is_running()) hide();
}

}  // namespace zad::game
