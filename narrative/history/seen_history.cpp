/*
 * Turns the runner's event_handled notices into entries of one dictionary, _visited, and answers
 * the runner's visited test from it. Text lines go in through a one-shot text_finished connection,
 * other events at once. Each save the store reports writes the dictionary out under a key picked
 * for that slot. The dictionary does not follow the key by itself: after set_key(), load() must
 * run to bring in that key's history.
 */
#include "narrative/history/seen_history.h"

#include "engine/core/log.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"
#include "narrative/timeline/timeline.h"
#include "narrative/timeline/timeline_event.h"

namespace zad {

void SeenHistory::bind(ClassBuilder<SeenHistory>& b) {
  b.property("enabled", &SeenHistory::enabled, &SeenHistory::set_enabled);
  b.property("key", &SeenHistory::key, &SeenHistory::set_key);
  b.method_raw("is_visited", [](SeenHistory& h, const ValueList& a) {
    if (a.size() != 2 || !a[1].is_int()) return CallResult::failure("is_visited: needs a timeline name and an index");
    return CallResult::success(h.is_visited(std::string_view(a[0].as_text()), static_cast<int>(a[1].as_int())));
  });
  b.method("load", &SeenHistory::load);
  b.method_raw("reset", [](SeenHistory& h, const ValueList&) {
    // Called without arguments, so the bound form clears the stored entry too.
    h.reset();
    return CallResult::success();
  });
}

SeenHistory::SeenHistory(DialogueRunner& runner, SaveStore& store) : _runner(runner), _store(store) {
  _runner.set_visited_test([this](const std::string& key) { return is_visited(key); });
  _runner.event_handled.connect(this, [this](TimelineEvent* e, bool is_text) { on_event_handled(e, is_text); });
  _store.saved.connect(this, [this](const SlotSaved& notice) { on_saved(notice); });
}

// The test set in the constructor captures this; the runner must not call it once the object is
// gone.
SeenHistory::~SeenHistory() { _runner.set_visited_test(nullptr); }

// An empty key selects DEFAULT_KEY, so the history is never stored under an empty name.
void SeenHistory::set_key(std::string key) { _key = key.empty() ? std::string(DEFAULT_KEY) : std::move(key); }

bool SeenHistory::is_visited(std::string_view event_key) const {
  return _enabled && !event_key.empty() && _visited.has(event_key);
}

bool SeenHistory::is_visited(const Timeline& timeline, int event_index) const {
  return is_visited(timeline.event_key(event_index));
}

bool SeenHistory::is_visited(std::string_view timeline_name, int event_index) const {
  auto timeline = _runner.find_timeline(timeline_name);
  return timeline && is_visited(*timeline, event_index);
}

void SeenHistory::mark_visited(const std::string& event_key) {
  // A key already present is left alone, which keeps the dictionary in first-seen order.
  if (_enabled && !event_key.empty() && !_visited.has(event_key)) _visited.set(event_key, true);
}

void SeenHistory::on_event_handled(TimelineEvent* event, bool is_text) {
  if (!_enabled || !event) return;
  auto timeline = _runner.current_timeline();
  if (!timeline) return;
  // The key is taken now and captured below, because the runner may stand on another event by the
  // time the text finishes.
  const std::string key = timeline->event_key(_runner.current_event_index());
  if (key.empty()) return;
  if (!is_text) {
    mark_visited(key);
    return;
  }
  // One pending reaction per line: a line shown again before it was finished keeps the first.
  if (event->text_finished.is_connected(this)) return;
  // Once removes the connection after it fires, so a later showing of the same event can connect
  // again.
  event->text_finished.connect(
      this, [this, key] { mark_visited(key); }, ConnectFlags::Once);
}

void SeenHistory::on_saved(const SlotSaved& notice) {
  if (!_enabled) return;
  if (notice.is_autosave ? _save_on_auto : _save_on_manual)
    (void)save_for_slot(notice.slot_name);  // logs its own failure
}

SaveError SeenHistory::save() { return save_under(_key); }

SaveError SeenHistory::save_for_slot(std::string_view slot) {
  // With prefix "seen_" and slot "slot1" the key is "seen_slot1"; if either is empty, _key is
  // used.
  return save_under(_slot_key_prefix.empty() || slot.empty() ? _key : _slot_key_prefix + std::string(slot));
}

SaveError SeenHistory::save_under(const std::string& key) {
  if (!_enabled) return SaveError::Ok;
  if (_writer) {
    // The deep copy lets the writer work on its own data while play adds further keys. Ok here
    // means handed over, not written.
    _writer(key, Value(_visited).deep_copy());
    return SaveError::Ok;
  }
  const SaveError error = _store.set_global_info(key, Value(_visited));
  if (error != SaveError::Ok) {
    log::warning("[Narrative] Cannot store the seen-event history under '" + key + "': " + save_error_name(error));
  }
  return error;
}

void SeenHistory::load() {
  const Value stored = _store.global_info(_key, Value(ValueDict()));
  // Anything stored that is not a dictionary counts as an empty history; what was in memory is
  // dropped either way.
  _visited = stored.is_dict() ? stored.as_dict() : ValueDict();
}

void SeenHistory::reset(bool save) {
  // Memory is cleared first, so a failed write leaves only the stored copy behind.
  _visited.clear();
  if (!save) return;
  if (const SaveError error = _store.set_global_info(_key, Value(ValueDict())); error != SaveError::Ok) {
    log::warning("[Narrative] Cannot clear the seen-event history under '" + _key + "': " + save_error_name(error));
  }
}

}  // namespace zad
