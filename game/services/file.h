#pragma once
// File: the persistence service (save slots, seen text, meta progress and game context). Created
// at start before anything asks it for a record; lives for the whole run and keeps running while
// the tree is paused, so that save completions arrive under the pause menu.
//
// Start: loads its records at once, then waits one frame and takes autosaving over from the
// dialogue runner and sets the current slot. This first version keeps the interface whole but
// writes nothing: save_game answers success without queueing a job, load_game finds no slot.

#include <string>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/files/file_error.h"

namespace zad::game {

// What a save request does about the slot's thumbnail.
enum class ThumbnailMode { None = 0, TakeAndStore = 1, StoreOnly = 2 };

class File : public Registered<File, Node> {
public:
  static constexpr const char* TYPE_NAME = "File";
  static void bind(ClassBuilder<File>& b);

  static constexpr const char* VISITED_HISTORY_KEY_PREFIX = "visited_event_history_content_";

  File();

  // Queues a save; success once queued (or when an autosave is not wanted). The outcome arrives
  // later through save_completed.
  FileError save_game(const std::string& slot_name = "", bool is_autosave = false,
                      ThumbnailMode thumbnail_mode = ThumbnailMode::StoreOnly, const ValueDict& extra_info = {});
  // Loads a slot at once; raises game_loaded on success.
  FileError load_game(const std::string& slot_name = "");
  void prepare_save_thumbnail(bool force = false);
  void reset_prepared_thumbnail();
  bool has_prepared_thumbnail() const { return _thumbnail_prepared; }
  // Slot info: "is_night", "day", "room", "datetime" and whatever extra_info carries.
  ValueDict make_extra_info(const ValueDict& extra_info = {}, const std::string& force_room = "") const;
  void reset_visited_history_for_slot(const std::string& slot_name);

  // The runner's default slot, which doubles as the autosave slot.
  std::string default_slot_name() const;
  // Finished once the delayed start (one frame after entering) has run.
  bool is_started() const { return _started; }

  Signal<std::string, ValueDict> game_loaded;        // slot_name, info
  Signal<std::string, bool, int> save_completed;     // slot_name, is_autosave, error

  void _ready() override;

private:
  void load_records();
  Task delayed_start();
  std::string resolve_load_slot(const std::string& slot_name) const;

  bool _thumbnail_prepared = false;
  bool _started = false;
};

}  // namespace zad::game
