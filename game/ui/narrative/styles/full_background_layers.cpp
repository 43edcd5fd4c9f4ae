/*
 * Decides when each style's full background stops blocking the pointer: the narrator's on the
 * runner's timeline_ended signal, the creature's after a timed wait. The creature's layer also
 * reports night or day when a background leaves.
 */
#include "game/ui/narrative/styles/full_background_layers.h"

#include "engine/core/task.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/backgrounds/background_holder.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void NarratorFullBackgroundLayer::_runner_attached(DialogueRunner& runner) {
  FullBackgroundLayer::_runner_attached(runner);
  runner.timeline_ended.connect(this, [this] {
    if (BackgroundHolder* h = holder()) h->set_lets_pointer_through(true);
  });
}

void CreatureFullBackgroundLayer::bind(ClassBuilder<CreatureFullBackgroundLayer>& b) {
  b.field("_is_interactive", &CreatureFullBackgroundLayer::_is_interactive);
}

CreatureFullBackgroundLayer::CreatureFullBackgroundLayer() {
  holder()->background_left.connect(this, [](const std::string&) {
    if (!has_game_services()) return;
    // The story variable is read when the background leaves, so the signal carries the value of
    // that moment.
    events().modulate.modulate_night.emit(dialogue_runner().variables().is_true(variable_paths::IS_NIGHT));
  });
}

void CreatureFullBackgroundLayer::_enter_tree() {
  FullBackgroundLayer::_enter_tree();
  // Not awaited, so entering the tree does not wait out the second.
  let_pointer_through_later();
}

Task CreatureFullBackgroundLayer::let_pointer_through_later() {
  co_await seconds(1.0);
  // Checked after the wait, so a flag set during that second still counts.
  if (_is_interactive) {
    if (BackgroundHolder* h = holder()) h->set_lets_pointer_through(true);
  }
}

}  // namespace zad::game
