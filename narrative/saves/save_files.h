#pragma once
// SaveFiles: the files of the save directory, `narrative/saves/` of the data directory:
//
//   narrative/saves/global_info.txt      config file with sections (latest_save_slot in "main")
//   narrative/saves/<slot>/state.txt     the runner's full state, one value in the value text form
//   narrative/saves/<slot>/info.txt      the slot info, one value (a dictionary)
//   narrative/saves/<slot>/thumbnail.png the slot's picture (never encrypted)
//
// With a save password every file but the thumbnail is sealed by EncryptedFile. A slot exists
// exactly when its state file does.
//
// A whole save (write_slot) is all or nothing: the new files are written into a hidden staging
// folder beside the slot ("narrative/saves/.<slot>.new<pid>-<n>"), which then trades places with
// the slot's folder in one rename, so after a failure or a kill at any point the slot is wholly
// the old save or wholly the new one. Staging folders a kill left behind are removed by
// remove_stale_files() at start-up. A slot folder that is a symbolic link leading outside the
// save directory is never read through (and a save replaces the link). Every read, write and read-modify-write holds
// the FileLock of the file it touches, and files are replaced whole, so the game's save worker and the main loop can
// use the same directory at once.
//
// Thread safety: an instance only holds the directory's path; every function touches files alone
// (no runner, no scene object, no settings) and may be called from any thread. The password is
// passed in by the caller, who reads it on the main loop.
//
// Slot names (and the file names within a slot) that could reach outside the directory are
// refused with an error line: see slot_name_problem.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine/files/config_file.h"
#include "engine/files/file_error.h"

namespace zad {

class Texture;

class SaveFiles {
public:
  static constexpr const char* FOLDER = "narrative/saves";
  static constexpr const char* STATE_FILE = "state.txt";
  static constexpr const char* INFO_FILE = "info.txt";
  static constexpr const char* THUMBNAIL_FILE = "thumbnail.png";
  static constexpr const char* GLOBAL_INFO_FILE = "global_info.txt";
  static constexpr const char* MAIN_SECTION = "main";
  static constexpr const char* LATEST_SLOT_KEY = "latest_save_slot";
  static constexpr size_t MAX_NAME_BYTES = 200;
  static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";

  // The save directory of the data directory as it is set now.
  static SaveFiles in_data_dir();
  // Any folder (tests, tools).
  explicit SaveFiles(std::string root);

  const std::string& root() const { return _root; }
  std::string global_info_path() const;

  // Why a name cannot be a slot (or a file within a slot): empty, too long, a path separator,
  // "..", a leading '.', ':' or a control character, or the global info file's own name. "" for
  // a safe name. Spaces are fine ("Save 2 " is a slot of its own).
  static std::string slot_name_problem(std::string_view name);
  // The same check, logging "[Narrative] Refused save slot name '<name>': <reason>" on failure.
  static bool check_slot_name(std::string_view name);

  // Full paths; InvalidParameter (and the error line) for a refused name.
  FileResult<std::string> slot_folder(std::string_view slot) const;
  FileResult<std::string> slot_file_path(std::string_view slot, std::string_view file) const;

  bool slot_exists(std::string_view slot) const;
  // Every slot that exists, in plain character order.
  std::vector<std::string> slot_names() const;

  // One value from a file of the slot (state.txt, info.txt or any other value file).
  FileResult<Value> read_slot_file(std::string_view slot, std::string_view file, std::string_view password) const;
  // Creates the slot's folder when needed and replaces the file whole.
  FileStatus write_slot_file(std::string_view slot, std::string_view file, const Value& value,
                             std::string_view password) const;

  // What one save puts in a slot.
  struct SlotContents {
    Value state;                               // written as is; anything but a dictionary is written as an empty one
    Value info;                                // a dictionary replaces the slot's info; null keeps the one the slot has
    std::shared_ptr<const Texture> thumbnail;  // replaces the picture; null keeps it...
    bool drop_thumbnail = false;               // ...unless this says the slot has none afterwards
  };
  // The whole save, all or nothing (see above). Other files of the slot are carried over.
  FileStatus write_slot(std::string_view slot, const SlotContents& contents, std::string_view password) const;

  // Removes what interrupted writes left in the save directory: the hidden temporary files of
  // whole-file replacements and the staging folders of slot saves (a slot whose folder went
  // missing between the two renames of a fallback swap gets its old folder back). Answers how
  // many entries went.
  int remove_stale_files() const;

  FileResult<std::shared_ptr<Texture>> read_thumbnail(std::string_view slot) const;
  FileStatus write_thumbnail(std::string_view slot, const Texture& image) const;
  FileStatus remove_thumbnail(std::string_view slot) const;

  // Removes the slot's folder with everything in it. Ok when there was none.
  FileStatus delete_slot(std::string_view slot) const;
  // The slot afterwards exists with an empty state and empty info and no thumbnail.
  FileStatus reset_slot(std::string_view slot, std::string_view password) const;

  // The global info file; an empty config when it does not exist yet.
  FileResult<ConfigFile> read_global_info(std::string_view password) const;
  // Read, change, write under the file's lock, so a concurrent writer's keys are never lost. A
  // file that exists but does not open is left alone (its error is answered).
  FileStatus update_global_info(std::string_view password, const std::function<void(ConfigFile&)>& change) const;
  // A global info file that exists but does not read (damaged, or sealed with another password)
  // is moved aside to "global_info.txt.unreadable" and a fresh one written, with one warning
  // naming the file. Ok when it read, was missing or was repaired.
  FileStatus repair_global_info(std::string_view password) const;
  // Writes an empty global info file when there is none (the save directory is created too).
  FileStatus ensure_global_info(std::string_view password) const;
  // latest_save_slot in section "main".
  FileStatus write_latest_slot(std::string_view slot, std::string_view password) const;

private:
  std::string _root;
};

}  // namespace zad
