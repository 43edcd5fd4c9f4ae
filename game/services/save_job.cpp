/*
 * Writes a save as a fixed chain of steps: the save folder, the global info file, the slot's
 * files, then the global entries together with the latest-slot record. Each step's status goes
 * through fail, which copies an error into the result and tells the caller to stop. run() picks
 * between this chain and the shorter one for jobs that carry only global entries.
 */
#include "game/services/save_job.h"

#include <filesystem>

#include "engine/files/image_io.h"

namespace zad::game {

namespace fs = std::filesystem;

namespace {

// Returns true when the step failed, so callers can leave at once; a good status leaves the result
// untouched.
bool fail(SaveJobResult& result, const FileStatus& status) {
  if (status.ok()) return false;
  result.error = status.error;
  result.message = status.message;
  return true;
}

FileStatus make_folder(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // An existing folder is no error for create_directories, so repeated saves pass. The error_code
  // overloads report filesystem errors as a status instead of throwing.
  if (ec || !fs::is_directory(path, ec)) {
    return FileStatus::failure(FileError::CantWrite, "cannot create the folder '" + path + "'");
  }
  return FileStatus::success();
}

}  // namespace

// Builds a new Texture even when the size already fits, so the caller never shares the source
// object. A 1920x1080 image shrinks evenly by 4 to 480x270; a square one comes out widened.
std::shared_ptr<Texture> SaveJob::thumbnail_copy(const Texture& image) {
  if (image.width() == THUMBNAIL_WIDTH && image.height() == THUMBNAIL_HEIGHT) {
    return std::make_shared<Texture>(image.width(), image.height(), image.pixels());
  }
  const Texture resized = resize_bilinear(image, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT);
  return std::make_shared<Texture>(resized.width(), resized.height(), resized.pixels());
}

std::shared_ptr<SaveJob> SaveJob::global_info_update(SaveFiles files, ValueDict entries, std::string password) {
  auto job = std::make_shared<SaveJob>(std::move(files), "");
  job->global_info = std::move(entries);
  job->encryption_password = std::move(password);
  // Without this flag run() would take the slot path and fail on the empty slot name.
  job->_global_info_only = true;
  return job;
}

SaveJobResult SaveJob::run_global_info_only() const {
  SaveJobResult result;
  result.global_info_only = true;
  if (fail(result, make_folder(files.root()))) return result;
  fail(result, files.update_global_info(encryption_password, [&](ConfigFile& config) {
    for (const auto& [key, value] : global_info) config.set_value(SaveFiles::MAIN_SECTION, key, value);
  }));
  return result;
}

SaveJobResult SaveJob::run() const {
  if (_global_info_only) return run_global_info_only();
  SaveJobResult result = run_slot_save();
  // The entries that came along are not the slot's: they are written even when the slot fails.
  if (result.error != FileError::Ok && !global_info.empty()) run_global_info_only();
  return result;
}

SaveJobResult SaveJob::run_slot_save() const {
  SaveJobResult result;
  result.slot_name = slot_name;
  result.is_autosave = is_autosave;
  if (slot_name.empty()) {
    fail(result, FileStatus::failure(FileError::InvalidParameter, "the save has no slot name"));
    return result;
  }
  // The name is resolved before anything is written, so a rejected one leaves the disk as it was.
  const FileResult<std::string> folder = files.slot_folder(slot_name);
  if (!folder) {
    fail(result, FileStatus::failure(folder.error, folder.message));
    return result;
  }
  if (fail(result, make_folder(files.root()))) return result;
  // Comes before write_slot, so a failure with the global info ends the job while the slot's
  // previous files are still in place.
  if (fail(result, files.ensure_global_info(encryption_password))) return result;

  SaveFiles::SlotContents contents;
  contents.state = state;
  if (slot_info.is_dict()) {
    result.slot_info = slot_info.deep_copy();
    contents.info = slot_info;
  }
  if (thumbnail) contents.thumbnail = thumbnail_as_is ? thumbnail : thumbnail_copy(*thumbnail);
  if (fail(result, files.write_slot(slot_name, contents, encryption_password))) return result;
  fail(result, files.update_global_info(encryption_password, [&](ConfigFile& config) {
    for (const auto& [key, value] : global_info) config.set_value(SaveFiles::MAIN_SECTION, key, value);
    // Set after the carried entries, so the slot just written wins over an entry with the same
    // key.
    config.set_value(SaveFiles::MAIN_SECTION, SaveFiles::LATEST_SLOT_KEY, Value(slot_name));
  }));
  return result;
}

}  // namespace zad::game
