#pragma once
// ProgressStore: the two records that outlive every save slot and run, the meta progress and the
// game context, with their files in the data directory ("meta_progress" and "game_context", one
// Value each in its text form, replaced whole on every write) and the play-time counter.
//
// File owns exactly one ProgressStore and forwards to it; it needs nothing else from here:
//   - when File enters the tree: `start(this)` (loads or creates both records, with their
//     warnings, makes the distinct id, and counts play time on File's tree from then on);
//   - at every save request: `save_all()`;
//   - on a close request, focus loss, being sent to the background and at program end:
//     `save_game_context_if_unsaved()`;
//   - its unlock and record operations forward to the ones of the same names below, and
//     `File::progress()` answers this object for the services that read the records
//     (Analytics reads the consent, CustomNarrativeEvents the ending flags).
// Before start() there is no record: the questions answer false and the saves do nothing.
// Main loop only; the files are written at once (they are small), not on the save worker.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/common/custom_resources/game_context.h"
#include "game/common/custom_resources/meta_progress.h"

namespace zad {
class Node;
}

namespace zad::game {

class ProgressStore {
public:
  static constexpr const char* META_PROGRESS_FILE = "meta_progress";
  static constexpr const char* GAME_CONTEXT_FILE = "game_context";
  // A record that cannot be read is kept beside the new one under its name plus this suffix.
  static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";
  static constexpr double CONTEXT_SAVE_INTERVAL = 30.0;

  ProgressStore() = default;
  ~ProgressStore();
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // Loads or creates both records. With a host node that is inside a tree, play time is counted
  // on that tree's frames while it is not paused, for as long as the host lives. Calling it
  // again does nothing.
  void start(Node* host = nullptr);
  bool is_started() const { return _meta.has_value(); }

  // The live records; null before start. Change fields directly, then call the save.
  MetaProgress* meta_progress() { return _meta ? &*_meta : nullptr; }
  const MetaProgress* meta_progress() const { return _meta ? &*_meta : nullptr; }
  GameContext* game_context() { return _context ? &*_context : nullptr; }
  const GameContext* game_context() const { return _context ? &*_context : nullptr; }

  // Writes the meta progress (a warning when it fails). A record whose text is what this run
  // last read or wrote is not written again.
  void save_meta_progress();
  // Writes the game context. Success clears the unsaved mark and the play-time accumulator;
  // a failure warns and leaves both.
  bool save_game_context();
  bool has_unsaved_context() const { return _context_unsaved; }
  void save_game_context_if_unsaved();
  // Both records now: what every save request does first.
  void save_all();

  // The unlock questions of File. set_* answer whether the state changed and write the meta
  // progress only then; without a record they answer false.
  bool is_unlockable_unlocked(std::string_view path) const;
  bool set_unlockable_unlocked(std::string_view path, bool unlocked = true);
  bool is_minigame_completed(std::string_view minigame_id) const;
  bool set_minigame_completed(std::string_view minigame_id, bool completed = true);

  // One frame of play time; start() hooks it to the host's tree. Nothing while paused or
  // without a context; writes the context once 30 s have gathered since the last write.
  void count_play_time(double delta, bool paused);
  // Seconds counted since the context was last written.
  double unsaved_play_time() const { return _unsaved_play_time; }

  // Full paths of the records (the data directory's root joined with the file names).
  static std::string meta_progress_path();
  static std::string game_context_path();

private:
  void load_meta_progress();
  void load_game_context();

  std::optional<MetaProgress> _meta;
  std::optional<GameContext> _context;
  // The records' text as the files hold it (empty: unknown), so unchanged records are not
  // written again.
  std::string _meta_on_disk;
  std::string _context_on_disk;
  bool _context_unsaved = false;
  double _unsaved_play_time = 0.0;
  Connection _frame_connection;
};

}  // namespace zad::game
