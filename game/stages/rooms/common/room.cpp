/*
 * Runs a room's entry steps once its node is ready: unlock the background, then start at most one
 * timeline. Condition timelines are tried first, and the composed entry timeline follows only if
 * none of them started. The entry timeline must exist and be absent from the history, while a
 * condition timeline needs only its condition and its existence. Each check that fails ends the
 * procedure early, so the order of the steps decides what still happens.
 */
#include "game/stages/rooms/common/room.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/common/utils/utils.h"
#include "game/services/file.h"
#include "game/services/services.h"
#include "game/story/timeline_naming.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {}  // namespace

void Room::bind(ClassBuilder<Room>& b) {
  b.field("room_id", &Room::room_id);
  b.field("_unlock_background_uid", &Room::_unlock_background_uid);
  b.field("entry_timeline_name", &Room::entry_timeline_name);
  // Bound as a property, not a field, because the names must be converted between a ValueList and
  // the string vector.
  b.property("_overwrite_entry_timeline_conditions", &Room::get_overwrite_entry_timeline_conditions,
             &Room::set_overwrite_entry_timeline_conditions);
}

ValueList Room::get_overwrite_entry_timeline_conditions() const {
  ValueList list;
  list.reserve(_overwrite_entry_timeline_conditions.size());
  for (const auto& n : _overwrite_entry_timeline_conditions) list.emplace_back(n);
  return list;
}

// Replaces the whole list and keeps the order. An entry that is not text is dropped with a
// warning: "a", 3, "b" leaves "a", "b".
void Room::set_overwrite_entry_timeline_conditions(ValueList names) {
  _overwrite_entry_timeline_conditions.clear();
  for (const Value& v : names) {
    if (v.is_text()) {
      _overwrite_entry_timeline_conditions.push_back(v.as_text());
    } else {
      log::warning("Room '" + name() + "': condition names are texts, not " + v.to_text());
    }
  }
}

void Room::_ready() { run_entry_procedure(); }

void Room::run_entry_procedure() {
  if (!has_game_services()) {
    log::warning("Room '" + name() + "' has no game services: no entry timeline");
    return;
  }
  // Comes before the room_id and running-timeline checks, so rooms without an entry timeline, or
  // entered during a timeline, still unlock their background.
  unlock_background();
  if (room_id == NO_ROOM_ID) return;

  DialogueRunner& runner = dialogue_runner();
  if (runner.is_running()) {
    log::info("Cannot play entry timeline, because there is a timeline already playing: " +
              runner.current_timeline()->to_text());
    return;
  }

  const StoryVariables& variables = runner.variables();
  // Set before the conditions are tried, so the field holds the plain name, without extra data,
  // even when a condition timeline starts instead.
  entry_timeline_name = timeline_naming::entry_timeline_name(variables, room_id);
  if (start_condition_timeline()) return;

  entry_timeline_name = timeline_naming::with_extra_data(entry_timeline_name, _get_extra_data());

  log::info("Checking for timeline " + entry_timeline_name);
  if (!runner.has_timeline(entry_timeline_name)) {
    log::info("Timeline does not exist");
    return;
  }
  log::info("Timeline exists. Checking History if it has already played...");
  if (Utils::has_timeline_been_seen(entry_timeline_name)) {
    log::info(entry_timeline_name + " has already been played, skipping!");
    return;
  }
  log::info("Timeline is not in the history: " + entry_timeline_name);
  log::info("Starting timeline...");
  // Drops a connection left from an earlier run, then connects before start so that an end
  // signalled during start would still be received.
  _entry_timeline_ended.disconnect();
  _entry_timeline_ended = runner.timeline_ended.connect(this, [this] { _on_entry_timeline_ended(); });
  runner.start(entry_timeline_name);
}

void Room::unlock_background() {
  // Trimmed first, so an identifier of spaces alone counts as unset and " x " unlocks "scenes/x".
  const std::string uid(strings::trim(_unlock_background_uid));
  if (!uid.empty()) file().set_unlockable_unlocked("scenes/" + uid);
}

bool Room::start_condition_timeline() {
  DialogueRunner& runner = dialogue_runner();
  const StoryVariables& variables = runner.variables();
  const std::string route = timeline_naming::current_route(variables);
  for (const std::string& condition : _overwrite_entry_timeline_conditions) {
    if (!timeline_naming::is_condition_true(variables, condition)) continue;
    log::info("Condition true: " + condition);
    const std::string candidate = timeline_naming::room_condition_timeline_name(route, condition);
    log::info("Checking for condition timeline " + candidate);
    // Only a timeline that exists ends the search; otherwise the next condition gets its turn.
    if (runner.has_timeline(candidate)) {
      log::info("Starting timeline...");
      runner.start(candidate);
      return true;
    }
    log::info("Timeline does not exist, checking further...");
  }
  return false;
}

// Makes the handler run once. An override that leaves out this disconnect would be called again
// when later, unrelated timelines end.
void Room::_on_entry_timeline_ended() { _entry_timeline_ended.disconnect(); }

}  // namespace zad::game
