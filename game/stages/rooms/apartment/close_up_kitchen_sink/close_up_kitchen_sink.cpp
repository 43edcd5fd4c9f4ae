/*
 * Shows the kitchen sink's dirty dishes on entry if the story flag is true.
 */
#include "game/stages/rooms/apartment/close_up_kitchen_sink/close_up_kitchen_sink.h"

#include "engine/core/log.h"
#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::kitchen {

void CloseUpKitchenSink::_ready() {
  Room::_ready();
  Node* dishes = get_node(DIRTY_DISHES);
  if (!dishes) {
    log::warning("close_up_kitchen_sink '" + name() + "' has no " + DIRTY_DISHES + " to show or hide");
    return;
  }
  // Hidden first, so a false flag or absent game services leaves the sink clean, whatever
  // visibility the scene saved.
  dishes->hide();
  if (has_game_services() && dialogue_runner().variables().is_true(DIRTY_DISHES_FLAG)) dishes->show();
}

}  // namespace zad::game::kitchen
