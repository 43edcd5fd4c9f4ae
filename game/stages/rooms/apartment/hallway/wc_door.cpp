/*
 * Takes the toilet door through its stages, one per click, using two story flags instead of
 * members, and hands over to the plain DoorArea2D click once both are set. The first click only
 * rattles, the second enters the room after its timeline.
 */
#include "game/stages/rooms/apartment/hallway/wc_door.h"

#include "engine/audio/audio_stream.h"
#include "engine/resources/resource_loader.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/services/sounds.h"
#include "game/story/timeline_names.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::hallway {

namespace names = timeline_names::doors;

void WcDoor::bind(ClassBuilder<WcDoor>& b) { b.field("_stuck_sound", &WcDoor::_stuck_sound); }

void WcDoor::_ready() {
  DoorArea2D::_ready();
  if (_stuck_sound) return;
  ResourceLoader* loader = ResourceLoader::current();
  if (loader && loader->exists(DEFAULT_STUCK_SOUND)) _stuck_sound = loader->load_as<AudioStream>(DEFAULT_STUCK_SOUND);
}

void WcDoor::_interact() {
  DialogueRunner* r = runner();
  if (!r) {
    DoorArea2D::_interact();
    return;
  }
  StoryVariables& variables = r->variables();
  if (!variables.is_true(STUCK)) {
    // Stuck: the handle rattles in the frame.
    if (has_game_services() && _stuck_sound) sounds().play_sfx(_stuck_sound);
    r->start(names::HALLWAY_TRY_WC_DOOR);
    variables.write(STUCK, Value(true));
  } else if (!variables.is_true(RESOLVED)) {
    // The connection is renewed before start(), so entering waits for this timeline and is queued
    // only once.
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

// Disconnects at once so that later timelines do not send the player through the door again. It
// plays the door's own sound and requests the room directly, without going through the click
// logic.
void WcDoor::enter_after_resolve() {
  _resolve_ended.disconnect();
  if (!has_game_services()) return;
  if (_sound) sounds().play_sfx(_sound);
  events().room.change_room.emit(_room_id);
}

}  // namespace zad::game::hallway
