/*
 * Picks at most one furniture set at setup: all sets are hidden first, then the story's style, or
 * failing that the day, names the child to show.
 */
#include "game/stages/rooms/apartment/office/unpacked.h"

#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::office {

void Unpacked::_ready() {
  static constexpr std::pair<const char*, const char*> STYLES[] = {
      {"minimalist", "Minimalist"}, {"cozy", "Cozy"}, {"hightech", "Hightech"}};
  // Hiding here as well means a set left visible in the scene cannot stand beside the chosen one.
  for (const auto& [style, child] : STYLES) {
    if (Node* set = find_child(child, false)) set->hide();
  }
  GameServices* services = GameServices::current();
  DialogueRunner* runner = services ? services->dialogue_runner.get() : nullptr;
  if (!runner) return;

  const Value style = runner->get_variable(OFFICE_STYLE);
  const char* shown = nullptr;
  for (const auto& [name, child] : STYLES) {
    if (style.is_text() && style.as_text() == name) shown = child;
  }
  // Reached with no style or an unlisted one: day 5 shows nothing, day 6 shows Cozy.
  if (!shown) {
    const Value day = runner->get_variable(variable_paths::DAY);
    if (day.is_number() && day.as_int() >= DEFAULT_STYLE_FROM_DAY) shown = "Cozy";
  }
  if (shown) {
    if (Node* set = find_child(shown, false)) set->show();
  }
}

}  // namespace zad::game::office
