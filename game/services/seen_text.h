#pragma once
// SeenText: the cross-slot record of every text line the player has finished on this
// installation, in any slot, and skip-seen on top of it. Owned by the File service, which calls
// load_and_merge once at start and on_text_event for every text event the runner has handled.
//
// The record is a dictionary of event keys (a timeline's storage path followed by the event's
// decimal index) kept in the runner's global info store; only the presence of a key matters. It
// only grows: resetting or deleting slots and new games leave it alone. With the global info
// setting "skip_seen_text" on, the runner's auto-skip follows whether the line on screen is in
// the record; with it off, auto-skip is left as it is. Main thread only.
//
// A newly finished line does not write the global info here: the record is marked changed and
// the owner takes it (take_changes) into the save worker's next write, so a line costs the main
// loop no disk flush. The setting is read once at the merge and then followed through the runner
// store's global_info_changed notification, not read from disk on every line.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/value.h"

namespace zad {
class DialogueRunner;
class SaveStore;
class TimelineEvent;
}  // namespace zad

namespace zad::game {

class SeenText : public Object {
public:
  static constexpr const char* GLOBAL_KEY = "visited_event_history_content_global";
  static constexpr const char* SLOT_KEY_PREFIX = "visited_event_history_content_";
  static constexpr const char* SKIP_SEEN_SETTING = "skip_seen_text";

  // Reads the record and copies in every key of every slot's own history that it lacks (with
  // the slot's value); writes the record back when that added any.
  void load_and_merge(DialogueRunner& runner);
  // The step for a text event: auto-skip by the setting, and a one-time reaction to the line's
  // finish that adds its key.
  void on_text_event(DialogueRunner& runner, TimelineEvent& event);

  bool has(std::string_view key) const { return !key.empty() && _record.has(key); }
  const ValueDict& record() const { return _record; }
  bool skip_seen_setting() const { return _skip_seen; }

  // Called once whenever the record changes after having been taken (or for the first time).
  void set_changed_handler(std::function<void()> handler) { _on_changed = std::move(handler); }
  bool has_changes() const { return _changed; }
  // The global info entries to write ({GLOBAL_KEY: a deep copy of the record}), or {} when
  // nothing changed since they were last taken. Clears the mark.
  ValueDict take_changes();

private:
  void line_finished(const std::string& key);
  void store(SaveStore& store) const;

  ValueDict _record;
  bool _changed = false;
  bool _skip_seen = false;
  std::function<void()> _on_changed;
  Weak<DialogueRunner> _runner;
  Connection _setting_connection;
};

}  // namespace zad::game
