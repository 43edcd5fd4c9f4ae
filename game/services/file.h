#pragma once
// File: the persistence service. It writes every save slot through its worker: its own requests,
// and the runner's save store's (plugged in as the store's slot writer at start; the store's own
// autosave handlers are switched off, since the game autosaves on its own schedule). It keeps the cross-slot seen-text
// record with skip-seen, and owns the progress records (meta progress, unlocks, game context) through its
// ProgressStore. Created at start before anything asks it for a record; lives for the whole run and keeps running while
// the tree is paused, so that save completions arrive under the pause menu.
//
// Saving: a request builds a SaveJob on the main loop (a deep copy of the runner's state, the
// slot info, a thumbnail image of its own, the password) and queues it; the SaveQueue's one
// worker thread writes the jobs one after the other in the runner's save directory layout, and
// each outcome comes back on the main loop at the end of a frame: the runner's `saved`
// notification, the "[Narrative] Saved to slot" line and save_completed. A waiting autosave is
// dropped when a newer autosave of the same slot arrives. The game autosaves the default slot on
// every text line (with a fresh thumbnail), on room changes (the game screen asks), and when the
// window is asked to close, loses focus or the application is sent to the background. When the
// service leaves the tree (program end) it waits for the job being written and writes every
// queued one before it goes.
//
// Loading first waits for every requested write, then reads the slot through the runner's save
// store, patches states of old builds (a state without "variables" gets the story's default
// tree) and raises game_loaded. A load that fails leaves the current slot, its seen history and
// the current room as they were.
//
// The main loop never flushes a file to disk for a text line: the seen-text record and the
// runner's per-slot seen history (whose writer File takes over) travel with the next save job.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/files/file_error.h"
#include "game/common/custom_resources/progress_store.h"
#include "game/services/save_queue.h"
#include "game/services/save_thumbnails.h"
#include "game/services/seen_text.h"

namespace zad {
class DialogueRunner;
struct SlotSaved;
struct SlotWriteOutcome;
class Texture;
class TimelineEvent;
}  // namespace zad

namespace zad::game {

class Global;

class File : public Registered<File, Node> {
public:
  static constexpr const char* TYPE_NAME = "File";
  static void bind(ClassBuilder<File>& b);

  static constexpr const char* VISITED_HISTORY_KEY_PREFIX = SeenText::SLOT_KEY_PREFIX;
  static constexpr int THUMBNAIL_WIDTH = SaveJob::THUMBNAIL_WIDTH;
  static constexpr int THUMBNAIL_HEIGHT = SaveJob::THUMBNAIL_HEIGHT;
  static constexpr const char* TEXT_SPEED_SETTING = "text_speed";

  File();
  ~File() override;

  // --- save slots ---
  // Queues a save; success once queued, or at once when an autosave is not wanted (the runner's
  // autosave flag is off). The outcome arrives later through save_completed.
  FileError save_game(const std::string& slot_name = "", bool is_autosave = false,
                      ThumbnailMode thumbnail_mode = ThumbnailMode::StoreOnly, const ValueDict& extra_info = {});
  // Loads a slot at once; raises game_loaded on success. InvalidParameter when no slot can be
  // named, NotFound for a missing slot, else the mapped load error of the runner's store.
  FileError load_game(const std::string& slot_name = "");
  // Whether load_game would find the slot's files readable, without loading anything: callers
  // that leave the screen to load ask first, so a damaged slot keeps the player where they are.
  // A failure is logged and raises load_failed as a failed load does.
  FileError check_game(const std::string& slot_name = "");
  // Keeps a capture of the screen as the runner's latest thumbnail for the next store-only save.
  void prepare_save_thumbnail(bool force = false);
  // Forgets that a thumbnail was prepared (the runner's latest thumbnail stays).
  void reset_prepared_thumbnail();
  bool has_prepared_thumbnail() const { return _thumbnails.is_prepared(); }
  // Slot info: "is_night", "day", "room", "datetime" and whatever extra_info carries.
  ValueDict make_extra_info(const ValueDict& extra_info = {}, const std::string& force_room = "") const;
  void reset_visited_history_for_slot(const std::string& slot_name);

  // Waits for the job being written and writes every queued one (and every global info entry on
  // its way) now, on the main loop. Runs by itself when the service leaves the tree.
  void flush_saves();
  // The jobs: the one on the worker thread (or null) and those waiting, oldest first.
  const SaveJob* running_save() const { return _saves.running_job(); }
  std::vector<const SaveJob*> waiting_saves() const { return _saves.waiting_jobs(); }
  bool has_pending_info(const std::string& slot_name) const { return _pending_info.count(slot_name) > 0; }
  // Something requested is not on disk yet (a save, or a global info entry waiting for one).
  bool has_writes_pending() const {
    return _saves.running_job() || _saves.waiting_count() > 0 || !_global_info_pending.empty() ||
           _seen_text.has_changes();
  }

  // Where thumbnails come from (see SaveThumbnails::set_viewport_capture).
  using ViewportCapture = SaveThumbnails::ViewportCapture;
  void set_viewport_capture(ViewportCapture capture) { _thumbnails.set_viewport_capture(std::move(capture)); }
  // The viewport now at the thumbnail size; null when there is nothing to read.
  std::shared_ptr<Texture> capture_thumbnail() const;

  // --- seen text ---
  const SeenText& seen_text() const { return _seen_text; }

  // --- progress records (forwarded to the ProgressStore) ---
  ProgressStore& progress() { return _progress; }
  const ProgressStore& progress() const { return _progress; }
  // Unlock paths ("scenes/" + a scene identifier, "music/" + a track key, ...). set answers
  // whether the state changed; an empty path (after trimming) is never unlocked.
  bool is_unlockable_unlocked(const std::string& path) const;
  bool set_unlockable_unlocked(const std::string& path, bool unlocked = true);
  bool is_minigame_completed(const std::string& minigame_id) const;
  bool set_minigame_completed(const std::string& minigame_id, bool completed = true);
  void save_meta_progress() { _progress.save_meta_progress(); }
  bool save_game_context() { return _progress.save_game_context(); }

  // The runner's default slot, which doubles as the autosave slot.
  std::string default_slot_name() const;
  // Finished once the delayed start (one frame after entering) has run.
  bool is_started() const { return _started; }

  Signal<std::string, ValueDict> game_loaded;     // slot_name, info
  Signal<std::string, int> load_failed;           // slot_name, error (a FileError)
  Signal<std::string, bool, int> save_completed;  // slot_name, is_autosave, error (a FileError)

  void _ready() override;
  void _exit_tree() override;
  void _notification(Notification what) override;

private:
  Task delayed_start();
  DialogueRunner* runner() const;
  Global* run_state() const;
  std::string resolve_save_slot(const std::string& slot_name, bool is_autosave) const;
  std::string resolve_load_slot(const std::string& slot_name) const;
  void set_history_key(const std::string& slot_name);
  void apply_saved_settings();
  void handle_result(const SaveJobResult& result);
  void on_saved(const SlotSaved& notice);
  // The store's own saves (its save_slot from a timeline or a script), written by the worker
  // like the game's: what the store would write, completed as the game's saves have it.
  SlotWriteOutcome write_for_store(const std::string& slot, bool is_autosave, const Value& slot_info);
  void on_event_handled(TimelineEvent* event, bool is_text);
  void autosave_when_sent_away();
  // Global info entries the main loop does not write itself (the seen-text record, each slot's
  // seen history) go to the worker: with the next save job, else in a job of their own at the
  // end of the frame.
  void queue_global_info(const std::string& key, Value value);
  ValueDict take_global_info();
  void schedule_global_info_write();
  void write_global_info_now();
  // Waits until everything requested is on disk (before a load reads it back, and at exit).
  void settle_writes();

  Weak<DialogueRunner> _runner;
  Weak<Global> _global;
  ProgressStore _progress;
  SeenText _seen_text;
  std::map<std::string, Value, std::less<>> _pending_info;
  SaveThumbnails _thumbnails;
  bool _started = false;
  ValueDict _global_info_pending;
  bool _global_info_write_scheduled = false;
  // The outcome of the last slot job, for write_for_store.
  std::optional<SaveJobResult> _last_slot_result;
  // Last, so it goes first: it waits for a job in flight (whose result is then dropped).
  SaveQueue _saves;
};

}  // namespace zad::game
