/*
 * Adds a destination, a sound and a cursor to the interactable area. The base class tracks the
 * pointer and decides when a click counts; it asks this class whether there is anything to do and
 * then hands the click over. Both answers rest on the same search for a condition timeline, run
 * afresh each time, so a change in the story takes effect without any notice to the door.
 */
#include "game/stages/rooms/common/door_area_2d.h"

#include <cctype>

#include "engine/audio/audio_stream.h"
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/resources/resource_loader.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/services/sounds.h"
#include "game/story/timeline_naming.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void DoorArea2D::bind(ClassBuilder<DoorArea2D>& b) {
  b.field("_room_id", &DoorArea2D::_room_id);
  b.field("_sound", &DoorArea2D::_sound);
  b.field("door_cursor", &DoorArea2D::door_cursor);
  b.field("door_cursor_hotspot", &DoorArea2D::door_cursor_hotspot);
  b.method("get_condition_timeline", &DoorArea2D::get_condition_timeline);
}

void DoorArea2D::_ready() {
  InteractableArea2D::_ready();
  if (!door_cursor) {
    ResourceLoader* loader = ResourceLoader::current();
    if (loader && loader->exists(DEFAULT_DOOR_CURSOR)) door_cursor = loader->load_as<Texture>(DEFAULT_DOOR_CURSOR);
  }
}

std::string DoorArea2D::hover_name() const {
  // A name that was set wins, and with neither name nor room the result is empty, which keeps the
  // hover label hidden.
  if (!_hover_name.empty() || _room_id.empty()) return _hover_name;
  const size_t slash = _room_id.find_last_of('/');
  // With no slash the whole id is used, so "attic" would give "ROOM_ATTIC".
  std::string key = "ROOM_" + _room_id.substr(slash == std::string::npos ? 0 : slash + 1);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// Walks the conditions in their listed order, so the order is the priority. A true condition
// without a timeline does not stop the search: if the first is true but has none and the second is
// true and has one, the second plays.
std::string DoorArea2D::_get_condition_timeline() {
  DialogueRunner* r = runner();
  if (!r) return "";
  const StoryVariables& variables = r->variables();
  const std::string route = timeline_naming::current_route(variables);
  for (const std::string& condition : _overwrite_interact_timeline_conditions) {
    if (!timeline_naming::is_condition_true(variables, condition)) continue;
    std::string candidate = timeline_naming::door_condition_timeline_name(route, condition);
    if (r->has_timeline(candidate)) {
      log::info("Starting timeline...");
      return candidate;
    }
    log::info("Timeline does not exist, checking further...");
  }
  return "";
}

// A door without a room can still be clicked while one of its condition timelines applies.
bool DoorArea2D::_has_available_action() { return !_get_condition_timeline().empty() || !_room_id.empty(); }

void DoorArea2D::_interact() {
  log::info("Clicked on door to room: " + _room_id);
  log::info("Clicked on interactable object: " + name());
  const std::string condition = _get_condition_timeline();
  if (!condition.empty()) {
    if (DialogueRunner* r = runner()) r->start(condition);
    // Returning here is what holds the door shut: neither the sound nor the room change below is
    // reached.
    return;
  }
  if (_room_id.empty() || !has_game_services()) return;
  if (_sound) sounds().play_sfx(_sound);
  events().room.change_room.emit(_room_id);
}

void DoorArea2D::_show_door_cursor() const {
  if (Display* display = Display::current()) display->set_custom_cursor(door_cursor, door_cursor_hotspot);
}

void DoorArea2D::_update_interaction_state() {
  // The base call may change _can_interact, so the old value is kept to touch the cursor only when
  // the state flips, not on each frame of hovering.
  const bool was = _can_interact;
  InteractableArea2D::_update_interaction_state();
  if (UiUtils::is_mobile_platform() || was == _can_interact) return;
  if (_can_interact) {
    _show_door_cursor();
  } else {
    UiUtils::reset_mouse_cursor();
  }
}

void DoorArea2D::_on_mouse_exited() {
  InteractableArea2D::_on_mouse_exited();
  // The base handler clears _can_interact directly, without going through
  // _update_interaction_state, so the cursor has to be put back here.
  UiUtils::reset_mouse_cursor();
}

}  // namespace zad::game
