/*
 * Decides what a click on the front door does by testing story conditions in a fixed order, then
 * starts the matching timeline or rattles the door. The day-two, day-four and night-six branches
 * also wait for timeline_ended before they act. Those handlers end in leave_for_title, which saves
 * the default slot and then asks for the title screen, so whatever the save must contain has to be
 * written before that call.
 */
#include "game/stages/rooms/apartment/hallway/outside.h"

#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/resources/resource_loader.h"
#include "game/common/custom_resources/meta_progress.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/services.h"
#include "game/services/sounds.h"
#include "game/story/timeline_names.h"
#include "game/story/timeline_naming.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::hallway {

namespace names = timeline_names::doors;

void Outside::bind(ClassBuilder<Outside>& b) { b.field("_rattle_sound", &Outside::_rattle_sound); }

void Outside::_ready() {
  DoorArea2D::_ready();
  _door_rattle = dynamic_cast<AudioStreamPlayer*>(find_child(RATTLE_NAME, false));
  // A player that comes with the scene is used as it stands; _rattle_sound and the SFX bus apply
  // only to one made below.
  if (_door_rattle) return;
  if (!_rattle_sound) {
    ResourceLoader* loader = ResourceLoader::current();
    if (loader && loader->exists(DEFAULT_RATTLE_SOUND))
      _rattle_sound = loader->load_as<AudioStream>(DEFAULT_RATTLE_SOUND);
  }
  _door_rattle = make_child<AudioStreamPlayer>(RATTLE_NAME);
  _door_rattle->set_stream(_rattle_sound);
  _door_rattle->set_bus(Sounds::SFX_BUS);
}

// Here the first true condition settles the answer, even when its timeline is missing: with
// day2_no_kitchen true and no such timeline the result is false, and the later rows are not looked
// at.
bool Outside::_has_available_action() {
  DialogueRunner* r = runner();
  if (!r) return true;
  const StoryVariables& variables = r->variables();
  // The first of the four timeline rows whose condition holds decides.
  static constexpr std::pair<const char*, const char*> ROWS[] = {
      {DAY2_NO_KITCHEN, names::HALLWAY_DAY2_OUTSIDE_NOT},
      {HALLWAY_DAY2_CAN_GO_OUTSIDE, names::HALLWAY_DAY2_GO_OUTSIDE},
      {DAY4_LEAVE_HOUSE_NOT_YET, names::HALLWAY_DAY4_GO_OUTSIDE},
      {DAY5_CAN_EXIT_APARTMENT, names::DAY5_GO_OUTSIDE}};
  for (const auto& [condition, timeline] : ROWS) {
    if (timeline_naming::is_condition_true(variables, condition)) return r->has_timeline(timeline);
  }
  // Otherwise a click at least rattles the door.
  return true;
}

// The first four branches need both the condition and the timeline, so a missing timeline passes
// the click on to the next branch. The night-six and ending branches start theirs without that
// check. Without a runner the door can only rattle.
void Outside::_interact() {
  DialogueRunner* r = runner();
  if (!r) {
    rattle();
    return;
  }
  const StoryVariables& variables = r->variables();
  auto holds = [&](const char* condition) { return timeline_naming::is_condition_true(variables, condition); };

  if (holds(DAY2_NO_KITCHEN) && r->has_timeline(names::HALLWAY_DAY2_OUTSIDE_NOT)) {
    r->start(names::HALLWAY_DAY2_OUTSIDE_NOT);
  } else if (holds(HALLWAY_DAY2_CAN_GO_OUTSIDE) && r->has_timeline(names::HALLWAY_DAY2_GO_OUTSIDE)) {
    // Dropping an earlier connection keeps a second click from queuing day2_exit twice. The new
    // one is made before start() so that the end of this timeline cannot be missed.
    _day2_exit.disconnect();
    _day2_exit = r->timeline_ended.connect(this, [this] { day2_exit(); });
    r->start(names::HALLWAY_DAY2_GO_OUTSIDE);
  } else if (holds(DAY4_LEAVE_HOUSE_NOT_YET) && r->has_timeline(names::HALLWAY_DAY4_GO_OUTSIDE)) {
    _day4_exit.disconnect();
    _day4_exit = r->timeline_ended.connect(this, [this] { day4_exit(); });
    r->start(names::HALLWAY_DAY4_GO_OUTSIDE);
  } else if (holds(DAY5_CAN_EXIT_APARTMENT) && r->has_timeline(names::DAY5_GO_OUTSIDE)) {
    r->start(names::DAY5_GO_OUTSIDE);
  } else if (holds(NIGHT6_EXIT_DOOR)) {
    // Each click gets a one-shot connection, so the click count is tested once after the timeline
    // that click started.
    r->timeline_ended.connect(
        this, [this] { night6_test(); }, ConnectFlags::Once);
    r->start(names::NIGHT6_EXIT_DOOR);
    rattle();
  } else if (holds(GOOD_END_EXIT_DOOR)) {
    r->start(names::ZAD_GOOD_END_EXIT_DOOR);
  } else if (holds(BAD_END_EXIT)) {
    r->start(names::ZAD_BAD_END_EXIT);
  } else {
    rattle();
    // The rattle alone reads as a door that does nothing: the player says why it stays shut.
    if (r->has_timeline(names::HALLWAY_FRONT_DOOR_SHUT)) r->start(names::HALLWAY_FRONT_DOOR_SHUT);
  }
}

void Outside::rattle() {
  if (_door_rattle) _door_rattle->play();
}

// Disconnecting first keeps the end of any later timeline from running the exit again. The room
// name is set before leave_for_title so that the autosave includes it. The meta progress is saved
// by its own call, apart from the slot.
void Outside::day2_exit() {
  _day2_exit.disconnect();
  if (!has_game_services()) return;
  dialogue_runner().set_variable(variable_paths::CURRENT_ROOM_NAME, Value(OUTSIDE_ROOM));
  if (MetaProgress* meta = file().progress().meta_progress()) {
    meta->day2_interruption = true;
    file().save_meta_progress();
  }
  leave_for_title();
}

void Outside::day4_exit() {
  _day4_exit.disconnect();
  if (!has_game_services()) return;
  dialogue_runner().set_variable(variable_paths::CURRENT_ROOM_NAME, Value(OUTSIDE_ROOM));
  leave_for_title();
}

// The count must equal 4 exactly: at 1, 2 or 3 the function returns and the player stays, at 4 it
// goes on, and at 5 it would return again. The follow-up timeline is started before the autosave.
void Outside::night6_test() {
  if (!has_game_services()) return;
  DialogueRunner& r = dialogue_runner();
  // The timelines count the clicks; only the fourth lets the player out.
  if (r.get_variable(NIGHT6_EXIT_DOOR_CLICKS) != Value(NIGHT6_CLICKS_TO_LEAVE)) return;
  if (MetaProgress* meta = file().progress().meta_progress()) {
    meta->night6_exit = true;
    file().save_meta_progress();
  }
  r.start(names::ZAD_NIGHT6_RETURN_FROM_TITLE);
  leave_for_title();
}

// A failed save is logged but does not hold the player back: the scene change is requested either
// way.
void Outside::leave_for_title() {
  if (const FileError error = file().save_game(file().default_slot_name(), true); error != FileError::Ok) {
    log::warning(std::string("Autosave failed before leaving for the title: ") + file_error_name(error));
  }
  events().game.change_scenes.emit(CustomNarrativeEvents::TITLE_SCREEN);
}

}  // namespace zad::game::hallway
