/*
 * Merges the slots' seen histories into one record, then extends it as lines finish. on_text_event
 * works out the key of the current event, sets auto-skip from the record and hooks the line's
 * finish; line_finished adds the key and notifies the owner, who collects the result with
 * take_changes. load_and_merge should run first, because it replaces the record and reads the skip
 * setting.
 */
#include "game/services/seen_text.h"

#include "engine/core/log.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"
#include "narrative/timeline/timeline.h"
#include "narrative/timeline/timeline_event.h"

namespace zad::game {

void SeenText::load_and_merge(DialogueRunner& runner) {
  _runner = &runner;
  SaveStore& saves = runner.saves();
  // One read of the global info for the record and every slot's history.
  auto config = saves.files().read_global_info(saves.save_password());
  if (!config) {
    log::warning("Cannot read the seen-text history: " + config.message);
    _record.clear();
    return;
  }
  _skip_seen = config->get_value(SaveFiles::MAIN_SECTION, SKIP_SEEN_SETTING, Value(false)).as_bool();
  // Drops the earlier subscription, so a repeated merge does not leave two handlers.
  _setting_connection.disconnect();
  _setting_connection =
      saves.global_info_changed.connect(this, [this](const std::string& section, const std::string& key) {
        if (section != SaveFiles::MAIN_SECTION || key != SKIP_SEEN_SETTING) return;
        if (DialogueRunner* r = _runner.get())
          _skip_seen = r->saves().global_info(SKIP_SEEN_SETTING, Value(false)).as_bool();
      });
  const Value stored = config->get_value(SaveFiles::MAIN_SECTION, GLOBAL_KEY, Value(ValueDict()));
  _record = stored.is_dict() ? stored.as_dict() : ValueDict();
  bool added = false;
  for (const std::string& slot : saves.slot_names()) {
    const Value history = config->get_value(SaveFiles::MAIN_SECTION, SLOT_KEY_PREFIX + slot, Value(ValueDict()));
    if (!history.is_dict()) continue;
    for (const auto& [key, value] : history.as_dict()) {
      // Existing keys keep their value; among slots, the first one listed with a key supplies it.
      if (_record.has(key)) continue;
      _record.set(key, value);
      added = true;
    }
  }
  if (added) store(saves);
}

void SeenText::on_text_event(DialogueRunner& runner, TimelineEvent& event) {
  _runner = &runner;
  const std::shared_ptr<Timeline> timeline = runner.current_timeline();
  if (!timeline) return;
  const std::string key = timeline->event_key(runner.current_event_index());
  if (key.empty()) return;
  if (_skip_seen) {
    const bool skip = has(key);
    // Touches the runner only when the value differs, so an unchanged state causes no extra call.
    if (runner.auto_skip_enabled() != skip) runner.set_auto_skip_enabled(skip);
  }
  // An event can come up again before its text has finished; one pending reaction is enough.
  if (event.text_finished.is_connected(this)) return;
  // The key is captured by value, because the runner's current index may have moved on by the time
  // the line finishes.
  event.text_finished.connect(
      this, [this, key] { line_finished(key); }, ConnectFlags::Once);
}

void SeenText::line_finished(const std::string& key) {
  if (key.empty() || _record.has(key)) return;
  _record.set(key, Value(true));
  // Only the first new line since the last take calls the handler: three lines finished in a row
  // give one call, and the later two travel in the same record.
  const bool first = !_changed;
  _changed = true;
  if (first && _on_changed) _on_changed();
}

ValueDict SeenText::take_changes() {
  if (!_changed) return {};
  // Cleared as the copy is made, so a line finished afterwards marks the record again and reaches
  // a later write.
  _changed = false;
  return ValueDict{{GLOBAL_KEY, Value(_record).deep_copy()}};
}

// Writes through the store at once, unlike take_changes; a failure is only logged and the record
// in memory stays complete.
void SeenText::store(SaveStore& saves) const {
  const SaveError error = saves.set_global_info(GLOBAL_KEY, Value(_record));
  if (error != SaveError::Ok) {
    log::warning(std::string("Cannot store the seen-text history: ") + save_error_name(error) + " (" +
                 saves.last_error_message() + ")");
  }
}

}  // namespace zad::game
