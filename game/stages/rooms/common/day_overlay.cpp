/*
 * Shows or hides a daylight layer and tints its god rays from story variables. Entering the tree
 * connects several signals to the same refresh and runs it once; leaving drops those connections,
 * so entering again does not double them. The refresh reads the story afresh each time and keeps
 * no state of its own, so its callers may come in any order.
 */
#include "game/stages/rooms/common/day_overlay.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/scene2d/color_rect.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/stages/rooms/common/time_of_day.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void DayOverlay::bind(ClassBuilder<DayOverlay>& b) { b.field("_godrays", &DayOverlay::_godrays); }

void DayOverlay::_enter_tree() {
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  if (refreshes_on_timeline_end()) _timeline_ended = runner.timeline_ended.connect(this, [this] { refresh(); });
  _variable_changed = runner.variables().variable_changed.connect(this, [this](const Value&) { refresh(); });
  _on_load = events().room.on_load.connect(this, [this] { refresh(); });
  _change_room = events().room.change_room.connect(this, [this](const std::string&) { refresh(); });
  refresh();
  // Scenes may place it anywhere while editing; in play it sits right above the room.
  set_layer(0);
  // Said once here rather than on every refresh: a mistyped path would otherwise just look like
  // a room without light.
  if (!_godrays.empty() && !dynamic_cast<ColorRect*>(get_node(_godrays))) {
    log::warning("DayOverlay '" + get_path() + "': _godrays names no colour rectangle at '" + _godrays +
                 "'; no god rays");
  }
}

void DayOverlay::_exit_tree() {
  for (Connection* c : {&_timeline_ended, &_on_load, &_change_room, &_variable_changed}) c->disconnect();
}

void DayOverlay::refresh() {
  if (!has_game_services()) return;
  StoryVariables& variables = dialogue_runner().variables();
  const bool night = variables.is_true(variable_paths::IS_NIGHT);
  set_visible(!night);
  // This comes before the colour is chosen, so at night the evening branch below cannot match. The
  // refresh also runs on variable changes, so it relies on this write staying silent: an announced
  // one would call it again from inside itself.
  if (night) variables.write(variable_paths::IS_EVENING, Value(false));
  // Dull weather wins over evening: with both true the rays get the strength 0.22, not 0.35.
  if (variables.is_true(look_paths::DULL_WEATHER)) {
    apply_godrays(DULL_WEATHER_GODRAYS);
  } else if (variables.is_true(variable_paths::IS_EVENING)) {
    apply_godrays(EVENING_GODRAYS);
  } else {
    apply_godrays(DAY_GODRAYS);
  }
}

// The array reference makes the compiler insist on exactly four numbers. A missing rectangle or a
// material of another kind ends the call quietly, because this runs on each refresh and the path
// was already checked on entering.
void DayOverlay::apply_godrays(const double (&color)[4]) {
  if (_godrays.empty()) return;
  auto* rect = dynamic_cast<ColorRect*>(get_node(_godrays));
  if (!rect) return;
  auto material = std::dynamic_pointer_cast<ShaderMaterial>(rect->material);
  if (!material) return;
  material->set_shader_parameter("godray_color",
                                 Value(ValueList{Value(color[0]), Value(color[1]), Value(color[2]), Value(color[3])}));
}

}  // namespace zad::game
