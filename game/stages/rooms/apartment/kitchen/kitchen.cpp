#include "game/stages/rooms/apartment/kitchen/kitchen.h"

#include "engine/core/log.h"
#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::kitchen {

std::string Kitchen::_get_extra_data() {
  if (entry_timeline_name != DAY1_ENTRY || !has_game_services()) return "";
  StoryVariables& variables = dialogue_runner().variables();
  if (variables.get(BEDROOM_DAY1_VISITED) != Value(true)) return "";
  // Direct writes: nothing listens for these, and the variant must not re-trigger itself.
  if (!variables.write(DINNER_NO_KITCHEN, Value(true))) {
    log::warning(std::string("kitchen: the story has no variable ") + DINNER_NO_KITCHEN);
  }
  variables.write(BEDROOM_DAY1_VISITED, Value(false));
  return CHECKED_EVERYTHING;
}

}  // namespace zad::game::kitchen
