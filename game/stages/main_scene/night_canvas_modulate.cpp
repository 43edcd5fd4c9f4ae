/*
 * Picks the canvas tint from two story variables: white by day, default_color at night,
 * flashlight_color at night with the flashlight on. The signals only trigger refresh(), which
 * reads both variables anew, so no copy of their state is kept here. A flip works apart from this
 * by hiding the node for a moment.
 */
#include "game/stages/main_scene/night_canvas_modulate.h"

#include "game/services/custom_narrative_events.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/stages/rooms/common/time_of_day.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void NightCanvasModulate::bind(ClassBuilder<NightCanvasModulate>& b) {
  b.field("flashlight_color", &NightCanvasModulate::flashlight_color);
}

void NightCanvasModulate::_enter_tree() {
  // Taken on the first entry only: by a later one, refresh() may have set white or the flashlight
  // colour, which would then be kept as the night tint.
  if (!_remembered) {
    default_color = get_color();
    _remembered = true;
  }
  CanvasModulate::_enter_tree();
  if (!has_game_services()) return;
  _variable_changed = dialogue_runner().variables().variable_changed.connect(this, [this](const Value&) { refresh(); });
  _flip = events().specific.flip.connect(this, [this] { flip(); });
  // The flashlight writes its variable silently, after this listener would have run.
  RoomCDE& room = custom_narrative_events().room;
  _flashlight_on = room.activate_flashlight.connect(
      this, [this] { refresh(); }, ConnectFlags::Deferred);
  _flashlight_off = room.deactivate_flashlight.connect(
      this, [this] { refresh(); }, ConnectFlags::Deferred);
  refresh();
}

// Entering connects all four again, so each is dropped here.
void NightCanvasModulate::_exit_tree() {
  _variable_changed.disconnect();
  _flip.disconnect();
  _flashlight_on.disconnect();
  _flashlight_off.disconnect();
  CanvasModulate::_exit_tree();
}

void NightCanvasModulate::refresh() {
  if (!has_game_services()) return;
  const StoryVariables& story = dialogue_runner().variables();
  if (!story.is_true(variable_paths::IS_NIGHT)) {
    set_color({1, 1, 1, 1});
  } else {
    set_color(story.is_true(variable_paths::FLASHLIGHT_ACTIVE) ? flashlight_color : default_color);
  }
}

void NightCanvasModulate::flip() {
  hide();
  // A second flip within the moment restarts it; only the newest one shows the tint again.
  show_after_flip(++_flip_generation);
}

Task NightCanvasModulate::show_after_flip(int generation) {
  co_await seconds(FLIP_SECONDS);
  // Flips at 0 and 0.05 seconds get generations 1 and 2. At 0.1 the first wakes, finds 2 and does
  // nothing; at 0.15 the second shows the tint.
  if (generation == _flip_generation) show();
}

}  // namespace zad::game
