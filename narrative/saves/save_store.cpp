/*
 * Saves the dialogue runner's state to named slots, loads it back, and keeps a separate store of
 * global entries, leaving the file work to SaveFiles. The save directory and the password are
 * fetched anew for an operation rather than cached, so a changed setting counts from the next
 * call. Operations that may change the store report through fail(), which keeps the message for
 * last_error_message(); const readers return the message, log a warning or answer a fallback
 * instead. Runner signals and a timer coroutine both end in autosave(), which goes through
 * save_slot() like a save asked for by hand.
 */
#include "narrative/saves/save_store.h"

#include "engine/core/log.h"
#include "engine/platform/project_settings.h"
#include "engine/render/texture.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/timeline/timeline_event.h"

namespace zad {

Value SlotSaved::to_value() const {
  ValueDict notice{{"slot_name", slot_name}, {"is_autosave", is_autosave}};
  if (slot_info.is_dict()) notice.set("slot_info", slot_info);
  return Value(std::move(notice));
}

void SaveStore::bind(ClassBuilder<SaveStore>& b) {
  b.read_only("default_slot_name", &SaveStore::default_slot_name);
  b.property("autosave_enabled", &SaveStore::autosave_enabled, &SaveStore::set_autosave_enabled);
  b.method_raw("slot_names", [](SaveStore& s, const ValueList&) {
    ValueList names;
    for (const std::string& name : s.slot_names()) names.push_back(Value(name));
    return CallResult::success(Value(std::move(names)));
  });
  b.method("has_slot", &SaveStore::has_slot, {"slot_name"});
  b.method("slot_info", &SaveStore::slot_info, {"slot_name"});
  b.method("latest_slot", &SaveStore::latest_slot);
  // Bound raw so that both arguments may be left out: a missing name becomes "", which save_slot()
  // resolves to the default slot. The error goes back as its integer value, and the slot info
  // parameter is not offered here.
  b.method_raw("save_slot", [](SaveStore& s, const ValueList& a) {
    const std::string slot = a.empty() ? std::string() : a[0].as_text();
    return CallResult::success(static_cast<int>(s.save_slot(slot, a.size() > 1 && a[1].truthy())));
  });
  b.method_raw("load_slot", [](SaveStore& s, const ValueList& a) {
    return CallResult::success(static_cast<int>(s.load_slot(a.empty() ? std::string() : a[0].as_text())));
  });
  // Unlike save_slot and load_slot above, a missing name is refused here instead of standing for
  // the default slot.
  b.method_raw("delete_slot", [](SaveStore& s, const ValueList& a) {
    if (a.empty()) return CallResult::failure("delete_slot: needs a slot name");
    return CallResult::success(static_cast<int>(s.delete_slot(a[0].as_text())));
  });
}

// The handlers are connected although _autosave_enabled starts out false; autosave() tests the
// flag itself, so switching it on later needs no further connecting.
SaveStore::SaveStore(DialogueRunner& runner) : _runner(runner) { connect_autosave_handlers(); }

SaveStore::~SaveStore() {
  disconnect_autosave_handlers();
  stop_autosave_timer();
}

// --- settings ---

std::string SaveStore::save_password() const {
  // The optional tells "not set" from "set to empty": after set_save_password("") the project
  // setting is no longer consulted and the files are plain.
  return _password ? *_password : ProjectSettings::setting_text(PASSWORD_SETTING, "");
}

std::string SaveStore::default_slot_name() const {
  std::string name = _default_slot ? *_default_slot : ProjectSettings::setting_text(DEFAULT_SLOT_SETTING, "");
  if (name.empty()) return DEFAULT_SLOT_FALLBACK;
  if (!SaveFiles::slot_name_problem(name).empty()) {
    if (_reported_default != name) SaveFiles::check_slot_name(name);  // says why, once per name
    _reported_default = name;
    return DEFAULT_SLOT_FALLBACK;
  }
  return name;
}

std::string SaveStore::resolve(std::string_view slot) const {
  return slot.empty() ? default_slot_name() : std::string(slot);
}

SaveError SaveStore::fail(SaveError error, std::string message) {
  _last_error = std::move(message);
  return error;
}

// Success leaves _last_error as it was, so the message belongs to the last failure and means
// something only after a call that returned an error.
SaveError SaveStore::fail(const FileStatus& status) {
  if (status.ok()) return SaveError::Ok;
  SaveError error = save_error_from(status.error);
  if (error == SaveError::MissingSlot) error = SaveError::WriteFailed;  // a write that finds no folder
  return fail(error, status.message);
}

// --- slots ---

std::vector<std::string> SaveStore::slot_names() const { return files().slot_names(); }

bool SaveStore::has_slot(std::string_view slot) const { return files().slot_exists(slot); }

// The name is passed on as given; "" is not resolved to the default slot here, as load_slot()
// would do. A missing file or a refused name gives {} quietly, and so does a file that reads but
// holds something other than a dictionary.
Value SaveStore::slot_info(std::string_view slot) const {
  auto info = files().read_slot_file(slot, SaveFiles::INFO_FILE, save_password());
  if (!info) {
    if (info.error != FileError::NotFound && info.error != FileError::InvalidParameter)
      log::warning("[Narrative] Cannot read the info of save slot '" + std::string(slot) + "': " + info.message);
    return Value(ValueDict());
  }
  return info->is_dict() ? *info : Value(ValueDict());
}

SaveError SaveStore::set_slot_info(std::string_view slot, const Value& info) {
  return fail(
      files().write_slot_file(slot, SaveFiles::INFO_FILE, info.is_dict() ? info : Value(ValueDict()), save_password()));
}

// A corrupt picture is the one failure that is logged; any other simply gives null, as for a slot
// without a thumbnail.
std::shared_ptr<Texture> SaveStore::slot_thumbnail(std::string_view slot) const {
  auto image = files().read_thumbnail(slot);
  if (!image) {
    if (image.error == FileError::Corrupt) log::warning("[Narrative] " + image.message);
    return nullptr;
  }
  return *image;
}

SlotRead SaveStore::read_slot_file(std::string_view slot, std::string_view file) const {
  auto read = files().read_slot_file(slot, file, save_password());
  if (!read) return {Value(), save_error_from(read.error), read.message};
  return {*read, SaveError::Ok, {}};
}

SaveError SaveStore::write_slot_file(std::string_view slot, std::string_view file, const Value& value) {
  return fail(files().write_slot_file(slot, file, value, save_password()));
}

SaveError SaveStore::read_state(std::string_view slot_name, Value& state, std::string& message) const {
  const std::string slot = resolve(slot_name);
  const SaveFiles dir = files();
  // The name is checked before it goes to any call that looks for files, so a refused name does
  // not get as far as a path.
  if (!SaveFiles::check_slot_name(slot)) {
    message = "refused slot name '" + slot + "'";
    return SaveError::InvalidSlotName;
  }
  if (!dir.slot_exists(slot)) {
    message = "save slot '" + slot + "' does not exist";
    return SaveError::MissingSlot;
  }
  const std::string password = save_password();
  auto read = dir.read_slot_file(slot, SaveFiles::STATE_FILE, password);
  if (!read) {
    SaveError error = save_error_from(read.error);
    // The cipher cannot tell a wrong password from altered bytes; when another file of the same
    // store opens with this password, the password is right and the state file is damaged.
    if (error == SaveError::WrongPassword && read.error == FileError::Unauthorized && !password.empty()) {
      auto info = dir.read_slot_file(slot, SaveFiles::INFO_FILE, password);
      auto global = dir.read_global_info(password);
      // One other file that opens is enough to prove the password. An empty global info does not
      // count, because it gives no sign that anything was deciphered with it.
      if (info.ok() || (global.ok() && !global->empty())) error = SaveError::Damaged;
    }
    message = read.message;
    return error;
  }
  if (!read->is_dict()) {
    message = "the state of save slot '" + slot + "' is not a dictionary";
    return SaveError::Damaged;
  }
  // The caller's state is assigned only here, after all checks; on the error returns above it
  // keeps its old value.
  state = std::move(*read);
  return SaveError::Ok;
}

SaveError SaveStore::check_slot(std::string_view slot_name) const {
  Value state;
  std::string message;
  return read_state(slot_name, state, message);
}

SaveError SaveStore::load_slot(std::string_view slot_name) {
  const std::string slot = resolve(slot_name);
  Value state;
  std::string message;
  if (SaveError error = read_state(slot, state, message); error != SaveError::Ok) return fail(error, message);
  // A timeline that saves and loads on the next line stored a state that resumes at that load.
  if (const auto running = _runner.current_timeline(); running && _runner.is_executing_event()) {
    // For example, when event 7 of a timeline is the load and the stored state names that timeline
    // with event_index 7, loading would run event 7 again, so it is refused; a stored index of 8
    // goes through. A state without an index reads as -1.
    const ValueDict& s = state.as_dict();
    if (s.get("timeline") == Value(running->name()) &&
        s.get("event_index").as_int(-1) == _runner.current_event_index()) {
      const std::string where =
          "timeline '" + running->name() + "', event " + std::to_string(_runner.current_event_index());
      return fail(SaveError::LoadLoop, "save slot '" + slot + "' resumes at the load that asks for it (" + where +
                                           ") and would load again for ever");
    }
  }
  if (!_runner.load_full_state(state)) {
    return fail(SaveError::StateRejected, "the runner refused the state of save slot '" + slot + "'");
  }
  slot_loaded.emit(slot);
  return SaveError::Ok;
}

SaveError SaveStore::save_slot(std::string_view slot_name, bool is_autosave, const Value& slot_info) {
  const std::string slot = resolve(slot_name);
  if (!SaveFiles::check_slot_name(slot)) return fail(SaveError::InvalidSlotName, "refused slot name '" + slot + "'");
  // With a writer plugged in, the function returns from this branch: the global info, the
  // latest-slot record, _latest_saved_slot and `saved` below are not touched by the store.
  if (_slot_writer) {
    SlotWriteOutcome outcome = _slot_writer(slot, is_autosave, slot_info);
    return outcome.error == SaveError::Ok ? SaveError::Ok : fail(outcome.error, std::move(outcome.message));
  }
  const SaveFiles dir = files();
  const std::string password = save_password();
  // Done before any slot file is written, so a global info that cannot be made ready stops the
  // save while the slot is still unchanged.
  if (SaveError e = fail(dir.ensure_global_info(password)); e != SaveError::Ok) return e;
  SaveFiles::SlotContents contents;
  contents.state = _runner.get_full_state();
  if (slot_info.is_dict()) contents.info = slot_info;
  contents.thumbnail = _latest_thumbnail;
  if (SaveError e = fail(dir.write_slot(slot, contents, password)); e != SaveError::Ok) return e;
  // Written last, so it only ever names a slot whose files are all there.
  if (SaveError e = fail(dir.write_latest_slot(slot, password)); e != SaveError::Ok) return e;
  // Reached after both the slot and the record were written. If the record fails, the slot's files
  // stay on disk, but the call returns the error and `saved` is not raised.
  _latest_saved_slot = slot;
  log::info("[Narrative] Saved to slot \"" + slot + "\".");
  // The info is deep-copied so that a handler keeping the notice is not affected when the caller
  // later changes its own dictionary.
  saved.emit(SlotSaved{slot, is_autosave, slot_info.is_dict() ? slot_info.deep_copy() : Value()});
  return SaveError::Ok;
}

SaveError SaveStore::delete_slot(std::string_view slot) {
  if (SaveError e = fail(files().delete_slot(slot)); e != SaveError::Ok) return e;
  // Only the name held in memory is cleared. A record in the global info may still name the
  // deleted slot, which is why latest_slot() tests that the slot exists before answering it.
  if (_latest_saved_slot == slot) _latest_saved_slot.clear();
  return SaveError::Ok;
}

SaveError SaveStore::reset_slot(std::string_view slot_name) {
  return fail(files().reset_slot(resolve(slot_name), save_password()));
}

// --- global info ---

Value SaveStore::global_info(std::string_view key, const Value& fallback) const {
  return global_info_in(SaveFiles::MAIN_SECTION, key, fallback);
}

Value SaveStore::global_info_in(std::string_view section, std::string_view key, const Value& fallback) const {
  auto config = files().read_global_info(save_password());
  if (!config) {
    log::warning("[Narrative] Cannot read the global info: " + config.message);
    return fallback;
  }
  return config->get_value(section, key, fallback);
}

Value SaveStore::global_setting(std::string_view key, const Value& fallback,
                                const std::function<bool(const Value&)>& fits, std::string_view expected) const {
  // Asked for without a fallback, so null here means an absent entry or a store that did not read;
  // both give the caller's fallback without a further warning.
  const Value stored = global_info(key);
  if (stored.is_null()) return fallback;
  if (fits(stored)) return stored;
  // The value is part of the key: a stored volume=11 that does not fit is reported once, and a
  // later volume=12 is reported again.
  const std::string report = std::string(key) + "=" + stored.to_text();
  if (_reported_settings.insert(report).second) {
    log::warning("[Narrative] The setting '" + std::string(key) + "' in '" + files().global_info_path() + "' is " +
                 stored.to_text() + ", not " + std::string(expected) + "; using " + fallback.to_text() + ".");
  }
  return fallback;
}

SaveError SaveStore::set_global_info(std::string_view key, const Value& value) {
  return set_global_info_in(SaveFiles::MAIN_SECTION, key, value);
}

SaveError SaveStore::set_global_info_in(std::string_view section, std::string_view key, const Value& value) {
  const SaveError error = fail(
      files().update_global_info(save_password(), [&](ConfigFile& config) { config.set_value(section, key, value); }));
  // Raised after the update has succeeded, so a handler that reads the entry again finds the new
  // value.
  if (error == SaveError::Ok) global_info_changed.emit(std::string(section), std::string(key));
  return error;
}

std::string SaveStore::latest_slot() const {
  const SaveFiles dir = files();
  if (!_latest_saved_slot.empty() && dir.slot_exists(_latest_saved_slot)) return _latest_saved_slot;
  const Value recorded = global_info(SaveFiles::LATEST_SLOT_KEY, Value(""));
  // The recorded name comes from a file, so its type and its form are checked before it is used to
  // look for a slot.
  if (recorded.is_text() && SaveFiles::slot_name_problem(recorded.as_text()).empty() &&
      dir.slot_exists(recorded.as_text())) {
    return recorded.as_text();
  }
  return {};
}

// --- autosave ---

void SaveStore::set_autosave_mode(AutosaveMode mode) {
  _autosave_mode = mode;
  // A game that disconnected the handlers does not get the timer back by choosing this mode.
  // Leaving OnTimer does not stop a running timer; it goes on counting, and its turns pass without
  // a save.
  if (mode == AutosaveMode::OnTimer && autosave_handlers_connected() && !_timer_running) start_autosave_timer();
}

void SaveStore::set_autosave_delay(double seconds) {
  // The running timer reads the delay when it begins a wait, so a change counts from the next
  // wait. Zero, negative and NaN values all give the default.
  _autosave_delay = seconds > 0.0 ? seconds : DEFAULT_AUTOSAVE_DELAY;
}

SaveError SaveStore::autosave() {
  // Ok is also the answer when the flag is off, so it does not prove that a slot was written.
  if (!_autosave_enabled) return SaveError::Ok;
  const SaveError error = save_slot(default_slot_name(), true);
  if (error != SaveError::Ok) {
    log::warning("[Narrative] Autosave failed for slot '" + default_slot_name() + "': " + save_error_name(error) +
                 " (" + _last_error + ")");
  }
  return error;
}

void SaveStore::connect_autosave_handlers() {
  // Without this check a second call would connect again while the old connections are in place.
  // It also returns when just one of the three is still connected.
  if (autosave_handlers_connected()) return;
  _on_event = _runner.event_handled.connect(this, [this](TimelineEvent*, bool is_text) { on_event_handled(is_text); });
  _on_started = _runner.timeline_started.connect(this, [this] { on_timeline_jump(); });
  _on_ended = _runner.timeline_ended.connect(this, [this] { on_timeline_jump(); });
}

void SaveStore::disconnect_autosave_handlers() {
  _on_event.disconnect();
  _on_started.disconnect();
  _on_ended.disconnect();
}

bool SaveStore::autosave_handlers_connected() const {
  return _on_event.connected() || _on_started.connected() || _on_ended.connected();
}

void SaveStore::on_event_handled(bool is_text) {
  // autosave() logs its own failure; the story goes on either way.
  if (is_text && _autosave_mode == AutosaveMode::OnText) (void)autosave();
}

void SaveStore::on_timeline_jump() {
  if (_autosave_mode == AutosaveMode::OnTimelineJumps) (void)autosave();  // logs its own failure
}

bool SaveStore::start_autosave_timer() {
  if (!_runner.get_tree() && !SceneTree::current()) return false;  // nothing would ever count
  // Stopping first moves the generation on, so there is one live loop at a time. If the old loop
  // holds 1, the new one gets 2, and the old one finds 1 != 2 when it wakes and ends.
  stop_autosave_timer();
  _timer_running = true;
  run_autosave_timer(_timer_generation);
  return true;
}

void SaveStore::stop_autosave_timer() {
  ++_timer_generation;
  _timer_running = false;
}

Task SaveStore::run_autosave_timer(uint64_t generation) {
  while (generation == _timer_generation) {
    if (!_runner.get_tree() && !SceneTree::current()) {  // the tree went: nothing would resume the wait
      // The loop condition has just confirmed the generation, so an outdated loop cannot clear the
      // flag of a newer timer.
      _timer_running = false;
      co_return;
    }
    co_await seconds(&_runner, _autosave_delay);
    // The timer may have been stopped or restarted during the wait. The flag is left alone here,
    // because whoever moved the generation on has already set it.
    if (generation != _timer_generation) co_return;
    if (_autosave_mode == AutosaveMode::OnTimer) (void)autosave();  // logs its own failure
  }
}

}  // namespace zad
