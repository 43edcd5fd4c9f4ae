#pragma once
// SaveJob: one save of a slot, built whole on the main loop and then written by the save worker
// (or on the main loop when no thread can start). It owns everything it writes: a deep copy of
// the runner's state and of the slot info, its own thumbnail image and the password text, plus
// the save directory's path. run() touches nothing else, so it may run on any thread.
//
// The slot (state.txt, info.txt, thumbnail.png) is written all or nothing by SaveFiles::write_slot,
// then the latest-slot record in global_info.txt, so that record only ever names a slot whose
// files were all written. The first failure stops the job and is its result; the slot then
// still holds the previous save, whole.
//
// A job may also carry global info entries (the seen-text record, slots' seen histories) that go
// into global_info.txt in the same locked read-modify-write as the latest slot, keeping that
// write off the main loop; when the slot fails they are still written, on their own. A job
// without a slot (global_info_only()) writes only those entries.

#include <memory>
#include <string>

#include "engine/core/value.h"
#include "engine/files/file_error.h"
#include "engine/render/texture.h"
#include "narrative/saves/save_files.h"

namespace zad::game {

struct SaveJobResult {
  bool global_info_only = false;  // a job without a slot: no save to report
  std::string slot_name;
  bool is_autosave = false;
  FileError error = FileError::Ok;
  std::string message;  // what failed, naming the file; empty on success
  // A deep copy of the job's info once it has been taken; null before.
  Value slot_info;
};

class SaveJob {
public:
  static constexpr int THUMBNAIL_WIDTH = 480;
  static constexpr int THUMBNAIL_HEIGHT = 270;

  SaveJob(SaveFiles files, std::string slot_name) : files(std::move(files)), slot_name(std::move(slot_name)) {}
  // A job that only sets global info entries.
  static std::shared_ptr<SaveJob> global_info_update(SaveFiles files, ValueDict entries, std::string password);

  SaveFiles files;
  std::string slot_name;
  bool is_autosave = false;
  Value state;      // the runner's full state, unshared with anything on the main loop
  Value slot_info;  // a dictionary, or null for none
  // Never the runner's latest thumbnail object; null for a save without a picture.
  std::shared_ptr<const Texture> thumbnail;
  // Written at its own size instead of the thumbnail size (the save store's own saves do that).
  bool thumbnail_as_is = false;
  std::string encryption_password;  // "" for plain files
  // Entries of section "main" of global_info.txt, unshared with the main loop.
  ValueDict global_info;

  bool global_info_only() const { return _global_info_only; }
  SaveJobResult run() const;

  // A copy of `image` at exactly the thumbnail size (stretched, aspect not kept); the source is
  // left alone.
  static std::shared_ptr<Texture> thumbnail_copy(const Texture& image);

private:
  SaveJobResult run_global_info_only() const;
  SaveJobResult run_slot_save() const;
  bool _global_info_only = false;
};

}  // namespace zad::game
