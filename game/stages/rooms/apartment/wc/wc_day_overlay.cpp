/*
 * Adds a text-signal listener to the day overlay, connected after the base class enters the tree
 * and dropped before it leaves. Zooming in or out raises a shared counter, which tells a waiting
 * refresh whether it is still the latest request.
 */
#include "game/stages/rooms/apartment/wc/wc_day_overlay.h"

#include "game/services/services.h"
#include "game/story/text_signals.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::wc {

void WcDayOverlay::_enter_tree() {
  DayOverlay::_enter_tree();
  if (!has_game_services()) return;
  _text_signal =
      dialogue_runner().text_signal.connect(this, [this](const Value& argument) { on_text_signal(argument); });
}

void WcDayOverlay::_exit_tree() {
  _text_signal.disconnect();
  DayOverlay::_exit_tree();
}

void WcDayOverlay::on_text_signal(const Value& argument) {
  if (!argument.is_text()) return;
  const std::string& text = argument.as_text();
  if (text == text_signals::rooms::ZOOM_IN) {
    ++_zoom_generation;
    hide();
  } else if (text == text_signals::rooms::ZOOM_OUT) {
    refresh_after_zoom_out(++_zoom_generation);
  }
}

Task WcDayOverlay::refresh_after_zoom_out(int generation) {
  co_await seconds(ZOOM_OUT_REFRESH_SECONDS);
  // If zooming out makes the counter 1 and a zoom_in half a second later makes it 2, the refresh
  // that wakes holding 1 does nothing.
  if (generation == _zoom_generation) refresh();
}

}  // namespace zad::game::wc
