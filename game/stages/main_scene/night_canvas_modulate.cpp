#include "game/stages/main_scene/night_canvas_modulate.h"

#include "game/services/events.h"
#include "game/services/services.h"
#include "game/stages/rooms/common/time_of_day.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void NightCanvasModulate::_enter_tree() {
  if (!_remembered) {
    default_color = get_color();
    _remembered = true;
  }
  CanvasModulate::_enter_tree();
  if (!has_game_services()) return;
  _variable_changed = dialogue_runner().variables().variable_changed.connect(this, [this](const Value&) { refresh(); });
  _flip = events().specific.flip.connect(this, [this] { flip(); });
  refresh();
}

void NightCanvasModulate::_exit_tree() {
  _variable_changed.disconnect();
  _flip.disconnect();
  CanvasModulate::_exit_tree();
}

void NightCanvasModulate::refresh() {
  if (!has_game_services()) return;
  const bool night = dialogue_runner().variables().is_true(variable_paths::IS_NIGHT);
  set_color(night ? default_color : Color{1, 1, 1, 1});
}

void NightCanvasModulate::flip() {
  hide();
  // A second flip within the moment restarts it; only the newest one shows the tint again.
  show_after_flip(++_flip_generation);
}

Task NightCanvasModulate::show_after_flip(int generation) {
  co_await seconds(FLIP_SECONDS);
  if (generation == _flip_generation) show();
}

}  // namespace zad::game
