/*
 * Listens to the story variables while in the tree and raises a counter whenever the relationship
 * variable is reported as changed.
 */
#include "game/stages/main_scene/variable_listener.h"

#include "engine/core/log.h"
#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void VariableListener::_enter_tree() {
  if (!has_game_services()) return;
  Signal<Value>& changed = dialogue_runner().variables().variable_changed;
  // A second connection would count each change twice, so an existing one is kept.
  if (!changed.is_connected(this)) changed.connect(this, [this](const Value& change) { on_variable_changed(change); });
}

void VariableListener::_exit_tree() {
  // Services and runner are looked up again as pointers, because either may already be gone when
  // the node leaves.
  if (GameServices* services = GameServices::current()) {
    if (DialogueRunner* runner = services->dialogue_runner.get()) runner->variables().variable_changed.disconnect(this);
  }
}

void VariableListener::on_variable_changed(const Value& change) {
  const Value variable = change.as_dict().get("variable");
  // Notifications for other variables end here, as do those that carry no variable name as text.
  if (!variable.is_text() || variable.as_text() != variable_paths::RELATIONSHIP) return;
  StoryVariables& variables = dialogue_runner().variables();
  const Value counter(variables.get(variable_paths::ZAD_CHOICES_COUNTER).as_int() + 1);
  variables.write(variable_paths::ZAD_CHOICES_COUNTER, counter);
  log::info("Increased ZADRoute.zad_choices_counter. New value is " + counter.to_text());
}

}  // namespace zad::game
