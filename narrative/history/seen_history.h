#pragma once
// SeenHistory: which events of which timelines the player has been through, kept per history key
// (the game switches the key with the save slot, so "seen" means seen in this slot). An event's
// key is its timeline's storage path followed by its decimal index ("story/day1/kitchen.timeline12");
// timelines built in memory have no keys and are never seen.
//
// A text line counts once the player moves past it (a line on screen is not seen yet, so
// "skip only visited" never skips a new line); any other event counts when the runner handles it.
// The history is stored in the save store's global info when the store raises `saved` (manual
// saves and autosaves, each as configured): under the current key, or, with a slot key prefix,
// under the key of the slot that was saved; load() reads it back.
//
// Owned by the DialogueRunner (runner.seen_history()); it answers the runner's visited test.
// Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/class_registry.h"
#include "engine/core/value.h"
#include "narrative/saves/save_error.h"

namespace zad {

class DialogueRunner;
class SaveStore;
struct SlotSaved;
class Timeline;
class TimelineEvent;

class SeenHistory : public Registered<SeenHistory, Object> {
public:
  static constexpr const char* TYPE_NAME = "SeenHistory";
  static constexpr const char* DEFAULT_KEY = "visited_event_history_content";
  static void bind(ClassBuilder<SeenHistory>& b);

  SeenHistory(DialogueRunner& runner, SaveStore& store);
  ~SeenHistory() override;

  // Off: nothing is recorded or stored and nothing counts as seen. On by default.
  bool enabled() const { return _enabled; }
  void set_enabled(bool enabled) { _enabled = enabled; }
  // The global info key the history is stored under.
  const std::string& key() const { return _key; }
  void set_key(std::string key);
  bool save_on_manual_saves() const { return _save_on_manual; }
  void set_save_on_manual_saves(bool save) { _save_on_manual = save; }
  bool save_on_autosaves() const { return _save_on_auto; }
  void set_save_on_autosaves(bool save) { _save_on_auto = save; }
  // Where save() puts the history: the global info through the store, unless a writer is set (a
  // game whose saves are written on another thread hands the entry to that writer instead). The
  // writer gets the key and a deep copy of the history. Null restores the store.
  using Writer = std::function<void(const std::string& key, Value history)>;
  void set_writer(Writer writer) { _writer = std::move(writer); }

  bool is_visited(std::string_view event_key) const;
  bool is_visited(const Timeline& timeline, int event_index) const;
  // By timeline name, through the runner's library; false for an unknown timeline.
  bool is_visited(std::string_view timeline_name, int event_index) const;
  void mark_visited(const std::string& event_key);
  // Every seen key (value true), in the order first seen.
  const ValueDict& visited() const { return _visited; }

  // Writes the history to the global info under key(). Nothing when switched off.
  SaveError save();
  // A game that keeps a history per save slot names its keys "<prefix><slot>": a slot's save then
  // stores the history under that slot's key, whatever key() names meanwhile. Empty (the
  // default): every save stores under key().
  void set_slot_key_prefix(std::string prefix) { _slot_key_prefix = std::move(prefix); }
  const std::string& slot_key_prefix() const { return _slot_key_prefix; }
  // What a `saved` notice for `slot` does: save() under that slot's key.
  SaveError save_for_slot(std::string_view slot);
  // Replaces the history with what the global info holds under key() (empty when nothing).
  void load();
  // Forgets everything; with `save`, also what is stored under key().
  void reset(bool save = true);

private:
  void on_event_handled(TimelineEvent* event, bool is_text);
  void on_saved(const SlotSaved& notice);
  SaveError save_under(const std::string& key);

  DialogueRunner& _runner;
  SaveStore& _store;
  bool _enabled = true;
  bool _save_on_manual = true;
  bool _save_on_auto = true;
  std::string _key = DEFAULT_KEY;
  std::string _slot_key_prefix;
  ValueDict _visited;
  Writer _writer;
};

}  // namespace zad
