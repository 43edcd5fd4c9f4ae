/*
 * Keeps the layer's visibility equal to the night flag. Four signals lead to the same refresh,
 * which reads the flag again and ignores what the signal carried, so their order does not matter.
 */
#include "game/stages/rooms/common/night_overlay.h"

#include "game/services/events.h"
#include "game/services/services.h"
#include "game/stages/rooms/common/time_of_day.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void NightOverlay::_enter_tree() {
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  _timeline_ended = runner.timeline_ended.connect(this, [this] { refresh(); });
  _variable_changed = runner.variables().variable_changed.connect(this, [this](const Value&) { refresh(); });
  _on_load = events().room.on_load.connect(this, [this] { refresh(); });
  _change_room = events().room.change_room.connect(this, [this](const std::string&) { refresh(); });
}

void NightOverlay::_exit_tree() {
  // Ends what _enter_tree connected, so a layer outside the tree is not refreshed and entering
  // again does not double the calls.
  for (Connection* c : {&_timeline_ended, &_on_load, &_change_room, &_variable_changed}) c->disconnect();
}

void NightOverlay::refresh() {
  if (!has_game_services()) return;
  set_visible(dialogue_runner().variables().is_true(variable_paths::IS_NIGHT));
}

}  // namespace zad::game
