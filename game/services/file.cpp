/*
 * Turns save and load requests into jobs and store calls around the dialogue runner's save store.
 * A save gathers the runner's state, slot info, thumbnail and waiting global info entries into one
 * SaveJob; its result comes back to handle_result, which emits the store's saved signal and then
 * save_completed. Loads go straight to the store, after settle_writes has flushed the queue.
 * delayed_start plugs the node into the runner, its store and its seen history one frame after
 * _ready, and _exit_tree detaches both writers again. _pending_info and _global_info_pending hold
 * what was requested but not yet confirmed or queued.
 */
#include "game/services/file.h"

#include <ctime>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/texture.h"
#include "game/services/global.h"
#include "game/services/services.h"
#include "game/stages/game_manager.h"
#include "game/story/variable_paths.h"
#include "narrative/history/seen_history.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"
#include "narrative/timeline/timeline_event.h"

namespace zad::game {

namespace {

using variable_paths::CURRENT_ROOM_NAME;
using variable_paths::DAY;
using variable_paths::IS_NIGHT;
// The game screen's class (and every screen derived from it), by its registered name.

std::string local_datetime_text() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The format gives 19 characters for a four-digit year, so the text and its terminator fit in
  // 32. No zone is written: the text is local time.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// "manual_advance" and "variables" of a runner state, each when missing or not a dictionary.
// Answers whether anything was added.
bool apply_state_defaults(Value& state, const DialogueRunner& runner) {
  // The state must already be a dictionary. A value of the wrong type counts as missing and is
  // replaced whole, while a dictionary that lacks some inner keys is left as it is.
  ValueDict& s = state.dict_mut();
  bool changed = false;
  if (const Value* m = s.find("manual_advance"); !m || !m->is_dict()) {
    s.set("manual_advance", Value::dict({{"enabled", true}, {"temp_disabled", false}}));
    changed = true;
  }
  if (const Value* v = s.find("variables"); !v || !v->is_dict()) {
    s.set("variables", runner.default_variables());
    changed = true;
  }
  return changed;
}

// The files module's code for a load error of the runner's store.
FileError file_error_for(SaveError error) {
  // Several store errors share one code here, so a caller that has to tell them apart must look at
  // the SaveError itself, as load_game does for StateRejected. The return after the switch covers
  // a value outside the listed cases.
  switch (error) {
    case SaveError::Ok:
      return FileError::Ok;
    case SaveError::InvalidSlotName:
      return FileError::InvalidParameter;
    case SaveError::MissingSlot:
      return FileError::NotFound;
    case SaveError::Unreadable:
      return FileError::CantOpen;
    case SaveError::Damaged:
    case SaveError::StateRejected:
    case SaveError::LoadLoop:
      return FileError::Corrupt;
    case SaveError::WrongPassword:
      return FileError::Unauthorized;
    case SaveError::WriteFailed:
      return FileError::CantWrite;
  }
  return FileError::Corrupt;
}

}  // namespace

void File::bind(ClassBuilder<File>& b) {
  // The defaults belong to the last parameters and repeat those of the C++ declarations, so the
  // two must be changed together. The thumbnail mode is given as an int.
  b.method("save_game", &File::save_game, {"slot_name", "is_autosave", "thumbnail_mode", "extra_info"},
           {Value(""), Value(false), Value(static_cast<int>(ThumbnailMode::StoreOnly)), Value(ValueDict{})});
  b.method("load_game", &File::load_game, {"slot_name"}, {Value("")});
  b.method("prepare_save_thumbnail", &File::prepare_save_thumbnail, {"force"}, {Value(false)});
  b.method("reset_prepared_thumbnail", &File::reset_prepared_thumbnail);
  b.method("make_extra_info", &File::make_extra_info, {"extra_info", "force_room"}, {Value(ValueDict{}), Value("")});
  b.method("reset_visited_history_for_slot", &File::reset_visited_history_for_slot, {"slot_name"});
  b.method("is_unlockable_unlocked", &File::is_unlockable_unlocked, {"path"});
  b.method("set_unlockable_unlocked", &File::set_unlockable_unlocked, {"path", "unlocked"}, {Value(true)});
  b.method("is_minigame_completed", &File::is_minigame_completed, {"minigame_id"});
  b.method("set_minigame_completed", &File::set_minigame_completed, {"minigame_id", "completed"}, {Value(true)});
  b.method("save_meta_progress", &File::save_meta_progress);
  b.method("save_game_context", &File::save_game_context);
}

// Both callbacks capture this. _saves is the last member, so the members that handle_result uses
// are built before the queue and outlive it.
File::File() : _saves([this](const SaveJobResult& result) { handle_result(result); }) {
  set_process_mode(ProcessMode::Always);
  _seen_text.set_changed_handler([this] { schedule_global_info_write(); });
}

File::~File() = default;

// Prefers the weak reference taken in _ready and asks the service record only when that is empty.
// The answer is null when neither has a runner, so callers test it before use.
DialogueRunner* File::runner() const {
  if (DialogueRunner* r = _runner.get()) return r;
  GameServices* services = GameServices::current();
  return services ? services->dialogue_runner.get() : nullptr;
}

Global* File::run_state() const {
  if (Global* g = _global.get()) return g;
  GameServices* services = GameServices::current();
  return services ? services->global.get() : nullptr;
}

void File::_ready() {
  // Kept for the flush at program end, when the service record may already be gone.
  if (GameServices* services = GameServices::current()) {
    _runner = services->dialogue_runner;
    _global = services->global;
  }
  // Before anything reads or writes the save directory: saves a kill cut short go, and a global
  // info file that can never be read is replaced once, here, instead of failing every save.
  const SaveFiles saves = SaveFiles::in_data_dir();
  saves.remove_stale_files();
  // The repair needs the store's password, hence a runner. A failed repair is only logged and the
  // start goes on.
  if (DialogueRunner* r = runner()) {
    if (FileStatus st = saves.repair_global_info(r->saves().save_password()); !st) {
      log::warning("[Narrative] Cannot repair the global info: " + st.message);
    }
  }
  _progress.start(this);
  delayed_start();
}

// Hooks the node into the runner on the next frame. The runner is looked up after the wait, and
// without one the function ends early: nothing is connected and _started stays false.
Task File::delayed_start() {
  co_await next_frame();
  DialogueRunner* r = runner();
  if (!r) co_return;
  SaveStore& store = r->saves();
  store.disconnect_autosave_handlers();
  store.stop_autosave_timer();
  // The is_connected tests keep a second run from connecting the handlers twice, which would
  // autosave twice for each text line.
  if (!r->event_handled.is_connected(this)) r->event_handled.connect(this, &File::on_event_handled);
  if (!store.saved.is_connected(this)) store.saved.connect(this, [this](const SlotSaved& notice) { on_saved(notice); });
  r->seen_history().set_slot_key_prefix(VISITED_HISTORY_KEY_PREFIX);
  // The store keeps this function, so it holds only a weak reference. Once the node is gone the
  // store gets a WriteFailed answer instead of a call into a dead object.
  store.set_slot_writer([self = Weak<File>(this)](const std::string& slot, bool is_autosave, const Value& info) {
    if (File* file = self.get()) return file->write_for_store(slot, is_autosave, info);
    return SlotWriteOutcome{SaveError::WriteFailed, "the save service has gone"};
  });
  Weak<File> self = this;
  // While the node lives, a history goes into the pending entries and travels with a job. Once it
  // is gone there is no queue left, so the entry is written straight through the store.
  r->seen_history().set_writer([self, store = &store](const std::string& key, Value history) {
    if (File* file = self.get()) {
      file->queue_global_info(key, std::move(history));
    } else {
      if (const SaveError error = store->set_global_info(key, history); error != SaveError::Ok) {
        log::warning("Cannot store the seen history under '" + key + "': " + save_error_name(error));
      }
    }
  });
  store.set_autosave_mode(AutosaveMode::OnText);

  // A run without a slot starts in the default one. The history key has to be set before load()
  // below, because the history is read under that key.
  if (Global* run = run_state()) {
    if (run->current_slot_name.empty()) run->current_slot_name = default_slot_name();
    set_history_key(run->current_slot_name);
  } else {
    set_history_key(default_slot_name());
  }
  r->seen_history().load();
  _seen_text.load_and_merge(*r);
  apply_saved_settings();
  _started = true;
}

void File::apply_saved_settings() {
  DialogueRunner* r = runner();
  if (!r) return;
  // The saved value comes first, then the runner's own setting, then 1.0. A saved value that is
  // not null but no number also ends at the 1.0 given to as_real.
  Value speed = r->saves().global_info(TEXT_SPEED_SETTING);
  if (speed.is_null()) speed = r->setting(TEXT_SPEED_SETTING, Value(1.0));
  r->set_text_speed(speed.as_real(1.0));
}

std::string File::default_slot_name() const {
  if (DialogueRunner* r = runner()) return r->saves().default_slot_name();
  return SaveStore::DEFAULT_SLOT_FALLBACK;
}

void File::set_history_key(const std::string& slot_name) {
  DialogueRunner* r = runner();
  // An empty name leaves the key as it was, so the history never ends up under the bare prefix.
  if (r && !slot_name.empty()) r->seen_history().set_key(VISITED_HISTORY_KEY_PREFIX + slot_name);
}

// --- slot names ---

std::string File::resolve_save_slot(const std::string& slot_name, bool is_autosave) const {
  // First match wins: the given name, the default slot for an autosave, the slot being played, the
  // latest slot, the default slot. With "b" being played and no name given, a manual save goes to
  // "b" but an autosave to the default slot.
  if (!slot_name.empty()) return slot_name;
  DialogueRunner* r = runner();
  if (is_autosave && r) return r->saves().default_slot_name();
  if (Global* run = run_state(); run && !run->current_slot_name.empty()) return run->current_slot_name;
  // Without a runner there is no store to ask, so the name may be empty. load_game and check_game
  // test for that.
  if (!r) return {};
  if (std::string latest = r->saves().latest_slot(); !latest.empty()) return latest;
  return r->saves().default_slot_name();
}

// Loading without a name follows the manual save order, so it returns to the slot being played
// before it considers the latest one.
std::string File::resolve_load_slot(const std::string& slot_name) const { return resolve_save_slot(slot_name, false); }

// --- saving ---

FileError File::save_game(const std::string& slot_name, bool is_autosave, ThumbnailMode thumbnail_mode,
                          const ValueDict& extra_info) {
  DialogueRunner* r = runner();
  if (!r) return FileError::Ok;  // nothing to save without a runner; only tests get here
  SaveStore& store = r->saves();
  if (is_autosave && !store.autosave_enabled()) return FileError::Ok;
  // Comes after the autosave test, so a refused autosave writes no progress records either.
  _progress.save_all();

  // get_full_state answers a deep copy: nothing in it is shared with the runner.
  Value state = r->get_full_state();
  // Filled in before writing, so that load_game does not have to patch and rewrite this slot's
  // state file later.
  apply_state_defaults(state, *r);

  const std::string slot = resolve_save_slot(slot_name, is_autosave);
  // Saving into another slot moves the seen history to that slot's key, so later marks are stored
  // for it.
  set_history_key(slot);
  ValueDict info = make_extra_info(extra_info);

  auto job = std::make_shared<SaveJob>(store.files(), slot);
  job->is_autosave = is_autosave;
  job->state = std::move(state);
  // The info is used twice, in the job and in _pending_info. The deep copy keeps the job's
  // dictionaries apart from those the main loop holds.
  job->slot_info = Value(info).deep_copy();
  job->thumbnail = _thumbnails.for_save(store, get_tree(), thumbnail_mode);
  job->encryption_password = store.save_password();
  // Taking the entries empties the pending set, so they are written once, with this save. A global
  // info write already scheduled for this frame then finds nothing to do.
  job->global_info = take_global_info();
  // Noted before the job is queued, and removed by on_saved after a success or by handle_result
  // after a failure. Two waiting saves of one slot share a single entry.
  _pending_info[slot] = Value(std::move(info));
  _saves.enqueue(std::move(job));
  return FileError::Ok;
}

std::shared_ptr<Texture> File::capture_thumbnail() const { return _thumbnails.capture(get_tree()); }

void File::prepare_save_thumbnail(bool force) {
  if (DialogueRunner* r = runner()) _thumbnails.prepare(r->saves(), get_tree(), force);
}

void File::reset_prepared_thumbnail() { _thumbnails.reset(); }

// Builds the slot info from the runner's variables, and falls back to day 1, not night and no room
// when there is no runner. For the room, force_room beats a non-empty text in extra_info, which
// beats the variable: "hall" forced over "attic" gives "hall".
ValueDict File::make_extra_info(const ValueDict& extra_info, const std::string& force_room) const {
  ValueDict info;
  Value is_night(false);
  Value day(1);
  std::string room;
  if (DialogueRunner* r = runner()) {
    is_night = Value(r->variables().is_true(IS_NIGHT));
    day = Value(r->get_variable(DAY).as_int());
    room = r->get_variable(CURRENT_ROOM_NAME).as_text();
  }
  const Value given_room = extra_info.get("room");
  if (!force_room.empty()) {
    room = force_room;
  } else if (given_room.is_text() && !given_room.as_text().empty()) {
    room = given_room.as_text();
  }
  info.set("is_night", is_night);
  info.set("day", day);
  info.set("room", Value(room));
  info.set("datetime", Value(local_datetime_text()));
  for (const auto& [key, value] : extra_info) {
    // These four keys are settled above and must not be overwritten. Callers pass in the info
    // already stored for a slot: if that says day 3 and the runner is at day 5, the result has to
    // say 5. Other keys are carried over.
    if (key == "is_night" || key == "day" || key == "room" || key == "datetime") continue;
    info.set(key, value.deep_copy());
  }
  return info;
}

void File::queue_global_info(const std::string& key, Value value) {
  // Entries are held by key, so a newer history for the same slot replaces the one still waiting.
  _global_info_pending.set(key, std::move(value));
  schedule_global_info_write();
}

ValueDict File::take_global_info() {
  ValueDict entries = std::move(_global_info_pending);
  // A moved-from dictionary has no promised content, so it is cleared explicitly. The seen-text
  // changes are added last and win over a pending entry with the same key.
  _global_info_pending.clear();
  for (auto& [key, value] : _seen_text.take_changes()) entries.set(key, std::move(value));
  return entries;
}

void File::schedule_global_info_write() {
  SceneTree* tree = get_tree();
  // Outside the tree there is no deferred call to wait for, so the job is queued at once.
  if (!tree) {
    write_global_info_now();
    return;
  }
  // One deferred call serves the whole frame: ten changes in a row set the flag once and end in
  // one job.
  if (_global_info_write_scheduled) return;
  _global_info_write_scheduled = true;
  Weak<File> self = this;
  tree->call_deferred([self] {
    if (File* file = self.get()) file->write_global_info_now();
  });
}

void File::write_global_info_now() {
  // Cleared before the early return, otherwise a call with nothing to write would block later
  // schedules. Without a runner the entries stay pending.
  _global_info_write_scheduled = false;
  DialogueRunner* r = runner();
  if (!r || (_global_info_pending.empty() && !_seen_text.has_changes())) return;
  SaveStore& store = r->saves();
  _saves.enqueue(SaveJob::global_info_update(store.files(), take_global_info(), store.save_password()));
}

void File::settle_writes() {
  // A result handled here may queue more entries (the seen history stores itself on `saved`).
  for (int round = 0; round < 4; ++round) {
    write_global_info_now();
    if (!_saves.running_job() && _saves.waiting_count() == 0) break;
    _saves.flush();
  }
}

// Runs one of the store's saves through the queue but waits for its outcome, since the caller
// needs an answer. Unlike save_game it does not ask whether autosaves are enabled.
SlotWriteOutcome File::write_for_store(const std::string& slot, bool is_autosave, const Value& slot_info) {
  DialogueRunner* r = runner();
  if (!r) return {SaveError::WriteFailed, "no dialogue runner"};
  SaveStore& store = r->saves();
  // The info given as it is; without one, the slot's own completed as the game's saves have it.
  ValueDict info = slot_info.is_dict()
                       ? slot_info.as_dict()
                       : make_extra_info(store.slot_info(slot).as_dict(), r->get_variable(CURRENT_ROOM_NAME).as_text());
  auto job = std::make_shared<SaveJob>(store.files(), slot);
  job->is_autosave = is_autosave;
  job->state = r->get_full_state();
  job->slot_info = Value(info).deep_copy();
  // The store's latest picture as it is, as its own saves take it; none keeps the slot's.
  if (const auto& latest = store.latest_thumbnail()) {
    job->thumbnail = std::make_shared<Texture>(latest->width(), latest->height(), latest->pixels());
    job->thumbnail_as_is = true;
  }
  job->encryption_password = store.save_password();
  job->global_info = take_global_info();
  _pending_info[slot] = Value(std::move(info));
  // Emptied first, so that an outcome left from an earlier save cannot pass for this one.
  _last_slot_result.reset();
  _saves.enqueue(std::move(job));
  // The store's callers expect the slot on disk when it answers.
  settle_writes();
  // Flushing also finishes jobs queued earlier, whose results overwrite each other in turn. What
  // counts is the last one, and only if it names this slot.
  if (!_last_slot_result || _last_slot_result->slot_name != slot)
    return {SaveError::WriteFailed, "the save was not written"};
  if (_last_slot_result->error == FileError::Ok) return {};
  return {save_error_from(_last_slot_result->error), _last_slot_result->message};
}

void File::handle_result(const SaveJobResult& result) {
  // Results of global info jobs are kept out of _last_slot_result, as write_for_store would take
  // them for the outcome of its slot. They raise no signals either, only a warning on failure.
  if (!result.global_info_only) _last_slot_result = result;
  if (result.global_info_only) {
    if (result.error != FileError::Ok) {
      log::warning(std::string("Failed to write the global info: ") + file_error_name(result.error));
    }
    return;
  }
  DialogueRunner* r = runner();
  if (result.error == FileError::Ok) {
    if (r) {
      SaveStore& store = r->saves();
      // Set before the signal, so listeners that ask the store for the latest slot get this one.
      // save_completed follows after on_saved has updated the current slot.
      store.set_latest_saved_slot(result.slot_name);
      // The seen history stores itself for the slot the notice names.
      store.saved.emit(SlotSaved{result.slot_name, result.is_autosave,
                                 result.slot_info.is_dict() ? result.slot_info : Value(ValueDict())});
    }
    log::info("[Narrative] Saved to slot \"" + result.slot_name + "\".");
  } else {
    // No saved signal follows a failure, so on_saved would not remove this entry.
    _pending_info.erase(result.slot_name);
    log::warning("Failed to save slot '" + result.slot_name + "': " + file_error_name(result.error));
  }
  save_completed.emit(result.slot_name, result.is_autosave, static_cast<int>(result.error));
}

void File::on_saved(const SlotSaved& notice) {
  const std::string& slot = notice.slot_name;
  if (slot.empty()) return;
  // Results passed on by handle_result carry a dictionary, even if an empty one, and end here.
  // Only a notice without info goes on to the pending entry, or to completing the info in the
  // store.
  if (notice.slot_info.is_dict()) {
    _pending_info.erase(slot);
  } else if (auto it = _pending_info.find(slot); it != _pending_info.end()) {
    _pending_info.erase(it);
  } else if (DialogueRunner* r = runner()) {
    // A save the runner made on its own: complete its info as the game's saves have it.
    const std::string room = r->get_variable(CURRENT_ROOM_NAME).as_text();
    const ValueDict info = make_extra_info(r->saves().slot_info(slot).as_dict(), room);
    if (const SaveError error = r->saves().set_slot_info(slot, Value(info)); error != SaveError::Ok) {
      log::warning("Cannot complete the info of slot '" + slot + "': " + save_error_name(error));
    }
  }
  // Only a manual save changes the slot being played. An autosave into the default slot leaves the
  // player's own slot current.
  if (Global* run = run_state(); run && !notice.is_autosave) run->current_slot_name = slot;
}

void File::flush_saves() { settle_writes(); }

// --- autosaves ---

void File::on_event_handled(TimelineEvent* event, bool is_text) {
  DialogueRunner* r = runner();
  if (!is_text || !event || !r) return;
  // Comes before the autosave test, so lines are recorded as seen even while autosaves are off.
  _seen_text.on_text_event(*r, *event);
  if (!r->saves().autosave_enabled()) return;
  const std::string slot = r->saves().default_slot_name();
  // Must come before save_game: StoreOnly takes the picture prepared here rather than capturing
  // one itself.
  prepare_save_thumbnail(true);
  const FileError error = save_game(slot, true, ThumbnailMode::StoreOnly);
  if (error != FileError::Ok) {
    log::warning("Autosave failed for slot '" + slot + "': " + file_error_name(error));
  }
}

void File::_notification(Notification what) {
  // Losing focus is enough, so this can run many times in a session and not just at the end.
  if (what == Notification::WindowCloseRequest || what == Notification::ApplicationPaused ||
      what == Notification::FocusOut) {
    autosave_when_sent_away();
  }
}

void File::autosave_when_sent_away() {
  // Done for whatever screen is showing. The slot autosave below needs a GameManager as the
  // current scene, so leaving from any other screen does not overwrite the autosave slot.
  _progress.save_game_context_if_unsaved();
  SceneTree* tree = get_tree();
  if (!tree || !tree->current_scene() || !dynamic_cast<GameManager*>(tree->current_scene())) return;
  // Mode None asks for no picture with this save.
  const FileError error = save_game(default_slot_name(), true, ThumbnailMode::None);
  if (error != FileError::Ok) log::warning(std::string("Background autosave failed: ") + file_error_name(error));
}

void File::_exit_tree() {
  // The order matters: the game context is saved first, then the queue is flushed while both
  // writers are still attached, so a history stored in answer to the last save is written too.
  // Only then are the writers removed, after which the runner no longer calls this node.
  _progress.save_game_context_if_unsaved();
  settle_writes();
  _pending_info.clear();
  if (DialogueRunner* r = runner()) {
    r->seen_history().set_writer(nullptr);
    r->saves().set_slot_writer(nullptr);
  }
}

// --- loading ---

FileError File::load_game(const std::string& slot_name) {
  // What was asked to be written is read back below: a load right after a save sees that save.
  settle_writes();
  // Resolved after the writes have settled, because a finished manual save can change both the
  // current and the latest slot.
  const std::string slot = resolve_load_slot(slot_name);
  if (slot.empty()) {
    log::warning("No save slot available to load.");
    return FileError::InvalidParameter;
  }
  DialogueRunner* r = runner();
  if (!r || !r->saves().has_slot(slot)) {
    log::warning("Tried loading missing save slot '" + slot + "'.");
    load_failed.emit(slot, static_cast<int>(FileError::NotFound));
    return FileError::NotFound;
  }
  SaveStore& store = r->saves();
  SeenHistory& history = r->seen_history();

  // What a failed load puts back, so that the game goes on where it was.
  const std::string previous_key = history.key();
  const ValueDict previous_history = history.visited();
  Global* run = run_state();
  const std::string previous_slot = run ? run->current_slot_name : std::string();
  const Value previous_room = r->get_variable(CURRENT_ROOM_NAME);

  // The slot's history, the current slot name and the room are switched before load_slot runs, so
  // whatever reacts during the load already finds them. This is why a failure has to undo them
  // below.
  set_history_key(slot);
  history.load();
  const ValueDict info = store.slot_info(slot).deep_copy().as_dict();
  if (run) run->current_slot_name = slot;

  const Value info_room = info.get("room");
  // Info without a room text falls back to the room before the load. With "attic" before, missing
  // info gives "attic", but an empty text gives no room: the variable is not written and no
  // warning appears.
  const std::string room = info_room.is_text() ? info_room.as_text() : previous_room.as_text();
  if (!room.empty()) {
    r->variables().write(CURRENT_ROOM_NAME, Value(room));
  } else if (previous_room.as_text().empty()) {
    log::warning("Save slot '" + slot + "' has no room info.");
  }

  // load_slot takes only the slot name, so the defaults have to be in the state file before it is
  // called. An unreadable file is skipped here and reported by load_slot, and a failed patch is
  // only logged.
  SlotRead stored = store.read_slot_file(slot, SaveFiles::STATE_FILE);
  if (stored.ok() && stored.value.is_dict()) {
    Value patched = stored.value;
    if (apply_state_defaults(patched, *r)) {
      if (store.write_slot_file(slot, SaveFiles::STATE_FILE, patched) != SaveError::Ok) {
        log::warning("Failed to patch save slot '" + slot + "': " + store.last_error_message());
      }
    }
  }

  const SaveError error = store.load_slot(slot);
  if (error != SaveError::Ok) {
    log::error("Failed to load slot '" + slot + "': " + save_error_name(error) +
               (error == SaveError::LoadLoop ? ": " + store.last_error_message() : std::string()));
    load_failed.emit(slot, static_cast<int>(file_error_for(error)));
    // A file that did not read left the runner as it was: put the rest back too. A refused
    // state has replaced the runner's variables already, so that slot stays the current one.
    if (error != SaveError::StateRejected) {
      // The key goes back first, then the marks of the slot that failed are cleared and the copied
      // ones added again.
      history.set_key(previous_key);
      history.reset(false);
      for (const auto& [key, value] : previous_history) history.mark_visited(key);
      if (run) run->current_slot_name = previous_slot;
      r->variables().write(CURRENT_ROOM_NAME, previous_room);
    }
    return file_error_for(error);
  }

  // A state patched with the default tree names no room; the slot info does.
  if (!room.empty() && r->get_variable(CURRENT_ROOM_NAME).as_text().empty()) {
    r->variables().write(CURRENT_ROOM_NAME, Value(room));
  }
  // A load turns autosaves on, even if they were switched off before it.
  store.set_autosave_enabled(true);
  // The text speed is kept in the global info and not read from the slot info, so it is applied
  // again now that the state has been replaced.
  apply_saved_settings();
  // Raised last, when the variables, current slot, history and text speed are in place for
  // listeners.
  game_loaded.emit(slot, info);
  return FileError::Ok;
}

// Resolves the slot just as load_game does, so the answer is about the slot a load with the same
// argument would open. It leaves the history, current slot and variables alone, and so has nothing
// to restore.
FileError File::check_game(const std::string& slot_name) {
  settle_writes();
  const std::string slot = resolve_load_slot(slot_name);
  if (slot.empty()) {
    log::warning("No save slot available to load.");
    return FileError::InvalidParameter;
  }
  DialogueRunner* r = runner();
  if (!r || !r->saves().has_slot(slot)) {
    log::warning("Tried loading missing save slot '" + slot + "'.");
    load_failed.emit(slot, static_cast<int>(FileError::NotFound));
    return FileError::NotFound;
  }
  const SaveError error = r->saves().check_slot(slot);
  if (error == SaveError::Ok) return FileError::Ok;
  log::error("Failed to load slot '" + slot + "': " + save_error_name(error));
  load_failed.emit(slot, static_cast<int>(file_error_for(error)));
  return file_error_for(error);
}

void File::reset_visited_history_for_slot(const std::string& slot_name) {
  DialogueRunner* r = runner();
  if (slot_name.empty() || !r) return;
  // The reset writes at once; an older copy of the history still on its way must not follow it.
  settle_writes();
  // The history stays on this slot's key afterwards, even when another slot is being played.
  set_history_key(slot_name);
  r->seen_history().reset();
}

// --- progress records ---

bool File::is_unlockable_unlocked(const std::string& path) const { return _progress.is_unlockable_unlocked(path); }

bool File::set_unlockable_unlocked(const std::string& path, bool unlocked) {
  return _progress.set_unlockable_unlocked(path, unlocked);
}

bool File::is_minigame_completed(const std::string& minigame_id) const {
  return _progress.is_minigame_completed(minigame_id);
}

bool File::set_minigame_completed(const std::string& minigame_id, bool completed) {
  return _progress.set_minigame_completed(minigame_id, completed);
}

}  // namespace zad::game
