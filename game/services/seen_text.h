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

#include <string>
#include <string_view>

#include "engine/core/object.h"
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

private:
  void line_finished(const std::string& key);
  void store(SaveStore& store) const;

  ValueDict _record;
  Weak<DialogueRunner> _runner;
};

}  // namespace zad::game
