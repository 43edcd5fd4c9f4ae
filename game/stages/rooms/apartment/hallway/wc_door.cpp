#include "game/stages/rooms/apartment/hallway/wc_door.h"

#include "game/services/events.h"
#include "game/services/services.h"
#include "game/story/timeline_names.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::hallway {

namespace names = timeline_names::doors;

void WcDoor::_interact() {
  DialogueRunner* r = runner();
  if (!r) {
    DoorArea2D::_interact();
    return;
  }
  StoryVariables& variables = r->variables();
  if (!variables.is_true(STUCK)) {
    r->start(names::HALLWAY_TRY_WC_DOOR);
    variables.write(STUCK, Value(true));
  } else if (!variables.is_true(RESOLVED)) {
    _resolve_ended.disconnect();
    _resolve_ended = r->timeline_ended.connect(this, [this] { enter_after_resolve(); });
    r->start(names::HALLWAY_TRY_WC_DOOR_RESOLVE);
    variables.write(RESOLVED, Value(true));
  } else if (variables.get(NIGHT6_BLOCKED).as_bool()) {
    r->start(names::ZAD_NIGHT6_WC_DOOR_NOT_ACTIVE);
  } else {
    DoorArea2D::_interact();
  }
}

void WcDoor::enter_after_resolve() {
  _resolve_ended.disconnect();
  if (has_game_services()) events().room.change_room.emit(_room_id);
}

}  // namespace zad::game::hallway
