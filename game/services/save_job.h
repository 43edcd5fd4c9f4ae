#pragma once
// SaveJob: one save of a slot, built whole on the main loop and then written by the save worker
// (or on the main loop when no thread can start). It owns everything it writes: a deep copy of
// the runner's state and of the slot info, its own thumbnail image and the password text, plus
// the save directory's path. run() touches nothing else, so it may run on any thread.
//
// Files are written in this order, each replaced whole: state.txt, info.txt, thumbnail.png and
// last the latest-slot record in global_info.txt, so that record only ever names a slot whose
// files were all written. The first failure stops the job and is its result.

#include <memory>
#include <string>

#include "engine/core/value.h"
#include "engine/files/file_error.h"
#include "engine/render/texture.h"
#include "narrative/saves/save_files.h"

namespace zad::game {

struct SaveJobResult {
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

  SaveFiles files;
  std::string slot_name;
  bool is_autosave = false;
  Value state;      // the runner's full state, unshared with anything on the main loop
  Value slot_info;  // a dictionary, or null for none
  // Never the runner's latest thumbnail object; null for a save without a picture.
  std::shared_ptr<const Texture> thumbnail;
  std::string encryption_password;  // "" for plain files

  SaveJobResult run() const;

  // A copy of `image` at exactly the thumbnail size (stretched, aspect not kept); the source is
  // left alone.
  static std::shared_ptr<Texture> thumbnail_copy(const Texture& image);
};

}  // namespace zad::game
