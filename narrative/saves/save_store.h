#pragma once
// SaveStore: the dialogue runner's save slots, the global info store and the autosave, on the
// main loop. It owns the settings of saving (save password, default slot name), the latest
// thumbnail, the in-memory latest saved slot and its own autosave handlers; the files themselves
// are SaveFiles' (see there for the layout and the locking).
//
// Owned by the DialogueRunner (runner.saves()) and living as long as it. Everything here is main
// thread; a writer on another thread (the game's save worker) takes files() and the password on
// the main loop and writes through SaveFiles, under the same per-file locks.
//
// Autosave: while the autosave flag is on, the store saves the runner's state to the default slot
// by its mode: when a timeline starts or ends, on every text line, or every autosave_delay()
// seconds of game time. A game that writes its own saves disconnects these handlers and stops the
// timer. Whoever writes a slot raises `saved` with a SlotSaved; the seen-event history stores
// itself on it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_registry.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "narrative/saves/save_error.h"
#include "narrative/saves/save_files.h"

namespace zad {

class DialogueRunner;
class Texture;

enum class AutosaveMode { OnTimelineJumps = 0, OnTimer = 1, OnText = 2 };

// What `saved` tells: a slot was written whole.
struct SlotSaved {
  std::string slot_name;
  bool is_autosave = false;
  Value slot_info;  // the info written with it (a dictionary), or null when the writer had none

  // {"slot_name", "is_autosave", "slot_info" (when there is one)}.
  Value to_value() const;
};

// What a plugged-in slot writer answers (see SaveStore::set_slot_writer).
struct SlotWriteOutcome {
  SaveError error = SaveError::Ok;
  std::string message;  // what failed, naming the file; empty on success
};

class SaveStore : public Registered<SaveStore, Object> {
public:
  static constexpr const char* TYPE_NAME = "SaveStore";
  static void bind(ClassBuilder<SaveStore>& b);

  // Project settings (content/project.json) the store reads.
  static constexpr const char* PASSWORD_SETTING = "save_password";
  static constexpr const char* DEFAULT_SLOT_SETTING = "default_slot_name";
  static constexpr const char* DEFAULT_SLOT_FALLBACK = "Default";
  static constexpr double DEFAULT_AUTOSAVE_DELAY = 60.0;

  explicit SaveStore(DialogueRunner& runner);
  ~SaveStore() override;

  // The save directory of the current data directory (resolved on every call, so a test or the
  // app may point the data directory elsewhere first). Safe to hand to another thread.
  SaveFiles files() const { return SaveFiles::in_data_dir(); }

  // --- settings ---
  // The project setting unless set here; "" means the files are plain.
  std::string save_password() const;
  void set_save_password(std::string password) { _password = std::move(password); }
  // The project setting unless set here, "Default" when neither names a safe slot.
  std::string default_slot_name() const;
  void set_default_slot_name(std::string name) { _default_slot = std::move(name); }

  // --- slots ---
  std::vector<std::string> slot_names() const;
  // Exactly when the slot's state file exists.
  bool has_slot(std::string_view slot) const;
  // The slot info dictionary; {} when the slot has none or it does not read (a warning says why).
  Value slot_info(std::string_view slot) const;
  SaveError set_slot_info(std::string_view slot, const Value& info);
  // The slot's thumbnail, null when it has none.
  std::shared_ptr<Texture> slot_thumbnail(std::string_view slot) const;
  // The picture the next save of the store (or the game) uses; kept in memory only.
  const std::shared_ptr<Texture>& latest_thumbnail() const { return _latest_thumbnail; }
  void set_latest_thumbnail(std::shared_ptr<Texture> image) { _latest_thumbnail = std::move(image); }

  // Any value file of a slot, with the save password (the game patches old states this way).
  SlotRead read_slot_file(std::string_view slot, std::string_view file) const;
  SaveError write_slot_file(std::string_view slot, std::string_view file, const Value& value);

  // Loads the slot's state into the runner ("" is the default slot). MissingSlot when it has no
  // state file; Unreadable, Damaged or WrongPassword when the file does not read; StateRejected
  // when the runner refuses it. last_error_message() has the details.
  SaveError load_slot(std::string_view slot = "");
  // What load_slot would find in the slot's files, without touching the runner: Ok when its
  // state reads as a dictionary, else the error load_slot would answer before the runner sees it.
  SaveError check_slot(std::string_view slot = "") const;
  // Writes the runner's state to the slot ("" is the default slot), the info when it is a
  // dictionary, the latest thumbnail when there is one, and the latest-slot record; then raises
  // `saved`. Files are written here, on the main loop.
  SaveError save_slot(std::string_view slot = "", bool is_autosave = false, const Value& slot_info = {});
  // A game that writes its slots elsewhere (its save worker) plugs in here, and every save of the
  // store (its autosave, save_slot from a timeline or a script) goes that way: the writer takes
  // the runner's state, the info and the latest thumbnail as save_slot would, answers once the
  // slot is written, and raises `saved` itself. Null: the store writes on the main loop.
  using SlotWriter = std::function<SlotWriteOutcome(const std::string& slot, bool is_autosave, const Value& slot_info)>;
  void set_slot_writer(SlotWriter writer) { _slot_writer = std::move(writer); }
  bool has_slot_writer() const { return static_cast<bool>(_slot_writer); }
  SaveError delete_slot(std::string_view slot);
  // The slot afterwards exists with an empty state and info and no thumbnail ("" is the default).
  SaveError reset_slot(std::string_view slot = "");

  // --- the global info store (section "main" unless one is named) ---
  Value global_info(std::string_view key, const Value& fallback = {}) const;
  Value global_info_in(std::string_view section, std::string_view key, const Value& fallback = {}) const;
  // A setting kept in section "main": the stored value when `fits` accepts it, else the fallback.
  // A stored value that does not fit (a text where a number belongs, a number out of range) gets
  // one warning per key and value naming the key, what it should be and the fallback.
  Value global_setting(std::string_view key, const Value& fallback, const std::function<bool(const Value&)>& fits,
                       std::string_view expected) const;
  // Read-modify-write of global_info.txt under its lock; a null value removes the key.
  SaveError set_global_info(std::string_view key, const Value& value);
  SaveError set_global_info_in(std::string_view section, std::string_view key, const Value& value);

  // The slot saved last: the in-memory latest saved slot, else latest_save_slot of the global
  // info; each only while that slot exists. "" when there is none.
  std::string latest_slot() const;
  const std::string& latest_saved_slot() const { return _latest_saved_slot; }
  // The game sets it after its worker wrote a slot; the store's own saves set it too.
  void set_latest_saved_slot(std::string slot) { _latest_saved_slot = std::move(slot); }

  // --- autosave ---
  bool autosave_enabled() const { return _autosave_enabled; }
  void set_autosave_enabled(bool enabled) { _autosave_enabled = enabled; }
  AutosaveMode autosave_mode() const { return _autosave_mode; }
  // Choosing OnTimer starts the timer (when the runner has a tree to count in).
  void set_autosave_mode(AutosaveMode mode);
  double autosave_delay() const { return _autosave_delay; }
  void set_autosave_delay(double seconds);
  // Saves the runner's state to the default slot as an autosave, if the flag is on.
  SaveError autosave();

  // The handlers on the runner's event-handled, timeline-started and timeline-ended notifications.
  // Connected from the start.
  void connect_autosave_handlers();
  void disconnect_autosave_handlers();
  bool autosave_handlers_connected() const;
  // The timer counts game time of the runner's tree and follows its process mode. False when
  // there is no tree to count in.
  bool start_autosave_timer();
  void stop_autosave_timer();
  bool autosave_timer_running() const { return _timer_running; }

  // Details of the last failure (the file and the reason), for warning lines.
  const std::string& last_error_message() const { return _last_error; }

  // A slot was written (raised by whoever wrote it).
  Signal<SlotSaved> saved;
  // The slot's state was loaded into the runner.
  Signal<std::string> slot_loaded;
  // An entry of the global info was set through this store (section, key), so that a reader can
  // keep a setting instead of reading the file again.
  Signal<std::string, std::string> global_info_changed;

private:
  std::string resolve(std::string_view slot) const;
  SaveError read_state(std::string_view slot, Value& state, std::string& message) const;
  SaveError fail(SaveError error, std::string message);
  SaveError fail(const FileStatus& status);
  Task run_autosave_timer(uint64_t generation);
  void on_event_handled(bool is_text);
  void on_timeline_jump();

  DialogueRunner& _runner;
  std::optional<std::string> _password;
  std::optional<std::string> _default_slot;
  std::shared_ptr<Texture> _latest_thumbnail;
  SlotWriter _slot_writer;
  std::string _latest_saved_slot;
  std::string _last_error;
  mutable std::string _reported_default;
  mutable std::set<std::string, std::less<>> _reported_settings;

  bool _autosave_enabled = false;
  AutosaveMode _autosave_mode = AutosaveMode::OnTimelineJumps;
  double _autosave_delay = DEFAULT_AUTOSAVE_DELAY;
  Connection _on_event;
  Connection _on_started;
  Connection _on_ended;
  uint64_t _timer_generation = 0;
  bool _timer_running = false;
};

}  // namespace zad
