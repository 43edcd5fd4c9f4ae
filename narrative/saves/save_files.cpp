/*
 * Turns checked slot names into paths under one root and reads, replaces and deletes what lies
 * there. Single-file calls go through slot_file_path, which applies the name and link checks
 * before a file is touched. write_slot instead builds a complete folder under a hidden name and
 * switches it with the slot's; remove_stale_files later recognises such hidden names by their mark
 * and writer suffix. The global info functions share load_or_repair, which relies on its caller
 * holding the file's lock. An instance holds just the root, and the one mutable value shared
 * between instances is the atomic staging counter.
 */
#include "narrative/saves/save_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/files/atomic_write.h"
#include "engine/files/data_dir.h"
#include "engine/files/file_lock.h"
#include "engine/files/image_io.h"
#include "engine/files/value_file.h"
#include "engine/render/texture.h"

namespace zad {
namespace fs = std::filesystem;

namespace {

// Builds the status for a refused name without logging. Callers run check_slot_name first, which
// writes the error line, so the refusal is logged once and also answered.
FileStatus invalid_name(std::string_view name) {
  return FileStatus::failure(FileError::InvalidParameter, "refused save slot name '" + std::string(name) +
                                                              "': " + SaveFiles::slot_name_problem(name));
}

// Both marks must stay four characters long, because remove_stale_files skips a fixed four to
// reach the process id. They follow a leading dot and the slot name, as in ".Save 1.new812-3".
constexpr const char* STAGING_MARK = ".new";
constexpr const char* RETIRED_MARK = ".old";
// Together with the process id this keeps hidden names apart: two saves of one slot in the same
// process get different numbers even when they come from different threads.
std::atomic<uint64_t> g_staging_counter{0};

// Whether `path` (which may be a symbolic link) leads to somewhere inside `root`.
bool stays_inside(const fs::path& path, const fs::path& root) {
  // Both paths are resolved through their links before they are compared. An error at either step
  // answers false, so a path that can't be resolved is treated as leading outside.
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(path, ec);
  if (ec) return false;
  const fs::path base = fs::weakly_canonical(root, ec);
  if (ec) return false;
  // Compares whole path components, not characters: with a root of "/data/saves", "/data/saves/a"
  // is inside while "/data/saves2/a" differs at the second component and is not.
  auto [b, t] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
  return b == base.end();
}

// Trades the two names in one step the kernel cannot split. False (errno set) when the file
// system cannot do that.
bool exchange(const fs::path& a, const fs::path& b) {
#ifdef SYS_renameat2
  // The value the Linux kernel gives RENAME_EXCHANGE. Both names must exist for an exchange, which
  // is why write_slot uses a plain rename for a slot that has no folder yet.
  constexpr unsigned RENAME_EXCHANGE_FLAG = 1u << 1;
  return ::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE_FLAG) == 0;
#else
  // Reports the same errno as a kernel without the call, so write_slot takes its two-rename
  // fallback here too.
  errno = ENOSYS;
  return false;
#endif
}

// Carries the bytes over undecoded, so a sealed file stays sealed exactly as it was and no
// password is needed.
FileStatus copy_bytes(const fs::path& from, const fs::path& to) {
  FileResult<std::string> bytes = read_file(from.string());
  if (!bytes) return FileStatus::failure(bytes.error, bytes.message);
  return atomic_write_text(to.string(), *bytes);
}

}  // namespace

SaveFiles SaveFiles::in_data_dir() {
  auto root = DataDir::resolve(FOLDER);
  // FOLDER is a fixed relative path, so resolving cannot fail; keep the plain join just in case.
  return SaveFiles(root ? *root : (fs::path(DataDir::root()) / FOLDER).string());
}

// Drops trailing slashes so that paths built from the root have one form: "saves//" becomes
// "saves". The size test keeps a root of "/" from becoming empty.
SaveFiles::SaveFiles(std::string root) : _root(std::move(root)) {
  while (_root.size() > 1 && _root.back() == '/') _root.pop_back();
}

std::string SaveFiles::global_info_path() const { return (fs::path(_root) / GLOBAL_INFO_FILE).string(); }

std::string SaveFiles::slot_name_problem(std::string_view name) {
  if (name.empty()) return "the name is empty";
  // Counted in bytes, not characters, so a name in a multi-byte script reaches the limit sooner.
  // Staging and retired names are longer than the slot's by the dot, mark, process id and counter.
  if (name.size() > MAX_NAME_BYTES) return "the name is longer than " + std::to_string(MAX_NAME_BYTES) + " bytes";
  // Read as unsigned so that UTF-8 bytes from 0x80 up pass; as signed char they would be negative
  // and fall under the control character test.
  for (unsigned char c : name) {
    if (c == '/' || c == '\\') return "the name contains a path separator";
    if (c < 0x20 || c == 0x7F) return "the name contains a control character";
    if (c == ':') return "the name contains ':'";
  }
  // Refused anywhere in the name, so "a..b" is turned down as well as "..".
  if (name.find("..") != std::string_view::npos) return "the name contains '..'";
  // The leading dot is reserved for staging and retired folders. This rule also keeps them out of
  // slot_names and stops a slot from being mistaken for one.
  if (name.front() == '.') return "the name starts with '.'";
  if (name == GLOBAL_INFO_FILE) return "the name is that of the global info file";
  return {};
}

bool SaveFiles::check_slot_name(std::string_view name) {
  const std::string problem = slot_name_problem(name);
  if (problem.empty()) return true;
  log::error("[Narrative] Refused save slot name '" + std::string(name) + "': " + problem);
  return false;
}

// A slot folder may be a symbolic link as long as its target stays under the root. A folder that
// doesn't exist yet is no error here: the path is answered, and callers find out when they use it.
FileResult<std::string> SaveFiles::slot_folder(std::string_view slot) const {
  if (!check_slot_name(slot)) {
    return FileResult<std::string>::failure(FileError::InvalidParameter, invalid_name(slot).message);
  }
  const fs::path folder = fs::path(_root) / std::string(slot);
  std::error_code ec;
  if (fs::is_symlink(folder, ec) && !stays_inside(folder, _root)) {
    return FileResult<std::string>::failure(
        FileError::CantOpen, "'" + folder.string() + "' is a symbolic link leading outside the save directory");
  }
  return FileResult<std::string>::success(folder.string());
}

FileResult<std::string> SaveFiles::slot_file_path(std::string_view slot, std::string_view file) const {
  auto folder = slot_folder(slot);
  if (!folder) return folder;
  // File names obey the slot name rules too, so a slot can't hold a file called "global_info.txt"
  // through this path.
  if (!check_slot_name(file)) {
    return FileResult<std::string>::failure(FileError::InvalidParameter, invalid_name(file).message);
  }
  return FileResult<std::string>::success((fs::path(*folder) / std::string(file)).string());
}

// A refused name answers false like a missing slot, but also logs the error line. A folder without
// a regular state file doesn't count.
bool SaveFiles::slot_exists(std::string_view slot) const {
  auto path = slot_file_path(slot, STATE_FILE);
  if (!path) return false;
  std::error_code ec;
  return fs::is_regular_file(*path, ec);
}

std::vector<std::string> SaveFiles::slot_names() const {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(_root, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    if (!it->is_directory(ec)) continue;
    const std::string name = it->path().filename().string();
    // Uses slot_name_problem rather than check_slot_name, so a foreign or hidden folder is passed
    // over without an error line.
    if (!slot_name_problem(name).empty()) continue;  // not one of ours: never reported as a slot
    if (fs::is_regular_file(it->path() / STATE_FILE, ec)) names.push_back(name);
  }
  // Directory iteration has no defined order; sorting makes the answer repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

FileResult<Value> SaveFiles::read_slot_file(std::string_view slot, std::string_view file,
                                            std::string_view password) const {
  auto path = slot_file_path(slot, file);
  if (!path) return FileResult<Value>::failure_from(path);
  return ValueFile::read(*path, password);
}

// Replaces this one file only. Files that must change together belong in write_slot, since a stop
// between two calls of this function would leave one new and one old.
FileStatus SaveFiles::write_slot_file(std::string_view slot, std::string_view file, const Value& value,
                                      std::string_view password) const {
  auto path = slot_file_path(slot, file);
  if (!path) return FileStatus::failure(path.error, path.message);
  return ValueFile::write(*path, value, password);  // atomic_write creates the slot's folder
}

FileStatus SaveFiles::write_slot(std::string_view slot, const SlotContents& contents, std::string_view password) const {
  if (!check_slot_name(slot)) return invalid_name(slot);
  const fs::path folder = fs::path(_root) / std::string(slot);
  // Readers and other writers of this slot wait until it has been switched.
  FileLock state_lock((folder / STATE_FILE).string());
  FileLock info_lock((folder / INFO_FILE).string());
  FileLock thumbnail_lock((folder / THUMBNAIL_FILE).string());

  std::error_code ec;
  // Looks at the entry itself and not at a link's target, so even a dangling link counts as
  // existing and is switched out below instead of being taken for a free name.
  const fs::file_status old_status = fs::symlink_status(folder, ec);
  if (fs::exists(old_status) && !fs::is_directory(old_status) && !fs::is_symlink(old_status)) {
    // Not ours to replace: a file of the player's where the slot's folder belongs.
    return FileStatus::failure(FileError::CantWrite, "'" + folder.string() + "' is not a folder");
  }
  fs::create_directories(_root, ec);
  // The staging folder sits directly under the root, beside the slot, because a rename can't cross
  // file systems. Its leading dot hides it from slot_names while it is being filled.
  const fs::path staging = fs::path(_root) / ("." + std::string(slot) + STAGING_MARK + std::to_string(::getpid()) +
                                              "-" + std::to_string(++g_staging_counter));
  // Clears a leftover of the same name, possible once the system reuses a process id. After that,
  // create_directory answering false without an error still means the folder isn't freshly ours,
  // and the save stops.
  fs::remove_all(staging, ec);
  if (!fs::create_directory(staging, ec) || ec) {
    return FileStatus::failure(FileError::CantWrite,
                               "cannot create the folder '" + staging.string() + "': " + ec.message());
  }
  // From here until the switch the slot is untouched, so a failure only has to remove the staging
  // folder. The separate error code keeps a failed cleanup from replacing the status being
  // returned.
  auto give_up = [&](FileStatus status) {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    return status;
  };

  // The state file is written in every case, so a finished save always counts as a slot, even when
  // the given state wasn't a dictionary.
  const Value state = contents.state.is_dict() ? contents.state : Value(ValueDict());
  if (FileStatus st = ValueFile::write((staging / STATE_FILE).string(), state, password); !st) return give_up(st);
  if (contents.info.is_dict()) {
    if (FileStatus st = ValueFile::write((staging / INFO_FILE).string(), contents.info, password); !st)
      return give_up(st);
  }
  if (contents.thumbnail) {
    if (FileStatus st = save_png_status(*contents.thumbnail, (staging / THUMBNAIL_FILE).string()); !st)
      return give_up(st);
  }

  // What this save does not replace comes along from the old folder: only plain files, and
  // nothing through a link that leads out of the save directory.
  const bool old_exists = fs::exists(old_status);
  if (old_exists && fs::is_directory(folder, ec) && stays_inside(folder, _root)) {
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // The state is always new, and hidden entries aren't carried over. The next two tests skip
      // the old info and picture when this save brings its own or drops the picture; otherwise
      // they are copied like other files.
      if (name == STATE_FILE || name.front() == '.') continue;
      if (name == INFO_FILE && contents.info.is_dict()) continue;
      if (name == THUMBNAIL_FILE && (contents.thumbnail || contents.drop_thumbnail)) continue;
      std::error_code type_ec;
      if (!it->is_regular_file(type_ec)) continue;  // a folder in a file's place is left behind
      // One file that can't be copied abandons the whole save, because switching anyway would lose
      // that file along with the old folder.
      if (FileStatus st = copy_bytes(it->path(), staging / name); !st) return give_up(st);
    }
  }

  if (!old_exists) {
    if (::rename(staging.c_str(), folder.c_str()) != 0) {
      return give_up(FileStatus::failure(
          FileError::CantWrite, "cannot move the new save into '" + folder.string() + "': " + strerror(errno)));
    }
    return FileStatus::success();
  }
  if (!exchange(staging, folder)) {
    // These codes mean that the kernel or file system doesn't support the exchange. Another errno
    // is a real failure that two renames wouldn't cure, so the save ends with the old slot in
    // place.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
      return give_up(FileStatus::failure(
          FileError::CantWrite, "cannot switch '" + folder.string() + "' to the new save: " + strerror(errno)));
    }
    // No exchange on this file system: two renames. A kill between them leaves the old folder
    // under its retired name, which remove_stale_files() puts back.
    const fs::path retired = fs::path(_root) / ("." + std::string(slot) + RETIRED_MARK + std::to_string(::getpid()) +
                                                "-" + std::to_string(++g_staging_counter));
    // Moved aside rather than deleted, since a folder can't be renamed onto one that has entries,
    // and the old save must remain available until the new one is in place.
    if (::rename(folder.c_str(), retired.c_str()) != 0) {
      return give_up(
          FileStatus::failure(FileError::CantWrite, "cannot move '" + folder.string() + "' aside: " + strerror(errno)));
    }
    if (::rename(staging.c_str(), folder.c_str()) != 0) {
      // Taken before the rename back, which can overwrite errno and hide the real cause.
      const std::string why = strerror(errno);
      ::rename(retired.c_str(), folder.c_str());
      return give_up(
          FileStatus::failure(FileError::CantWrite, "cannot move the new save into '" + folder.string() + "': " + why));
    }
    fs::remove_all(retired, ec);
    return FileStatus::success();
  }
  fs::remove_all(staging, ec);  // the old save, now under the staging name
  return FileStatus::success();
}

// Gathers candidates first and acts afterwards, so the directory isn't changed while it is being
// iterated. The result counts removed folders; a slot that was put back isn't included.
int SaveFiles::remove_stale_files() const {
  int removed = 0;
  std::error_code ec;
  const fs::path root(_root);
  std::vector<fs::path> staging, retired;
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code type_ec;
    if (name.empty() || name.front() != '.' || it->is_symlink(type_ec) || !it->is_directory(type_ec)) continue;
    for (const char* kind : {STAGING_MARK, RETIRED_MARK}) {
      // Searches from the end because a slot name may contain the mark: in ".a.new.new12-3" the
      // last one, at 6, is the real one. A position below 2 would leave no slot name between the
      // dot and the mark.
      const size_t at = name.rfind(kind);
      if (at == std::string::npos || at < 2) continue;
      long pid = 0;
      // When the rest doesn't parse as a writer suffix, the loop tries the other mark, and an
      // entry that fits neither is left alone.
      if (!parse_writer_suffix(std::string_view(name).substr(at + 4), pid)) continue;
      if (writer_alive(pid)) break;  // another running game is writing it
      (kind == STAGING_MARK ? staging : retired).push_back(it->path());
      break;
    }
  }
  for (const fs::path& folder : staging) {
    std::error_code rm_ec;
    fs::remove_all(folder, rm_ec);
    if (!rm_ec) ++removed;
  }
  for (const fs::path& folder : retired) {
    // ".<slot>.old<pid>-<n>": the slot's old folder, when a fallback swap was cut between its
    // two renames; it goes back where it was unless the new folder made it there.
    const std::string name = folder.filename().string();
    // For ".a.old77-3" the mark is at 2, so one character from position 1 gives "a".
    const std::string slot = name.substr(1, name.rfind(RETIRED_MARK) - 1);
    std::error_code rm_ec;
    // A slot name that is already in use, even by a dangling link, is never overwritten by the
    // retired folder.
    if (slot_name_problem(slot).empty() && !fs::exists(fs::symlink_status(root / slot, rm_ec))) {
      fs::rename(folder, root / slot, rm_ec);
      if (!rm_ec) {
        log::info("[Narrative] Put back save slot '" + slot + "' after an interrupted save.");
        continue;
      }
    }
    fs::remove_all(folder, rm_ec);
    if (!rm_ec) ++removed;
  }
  return removed;
}

FileResult<std::shared_ptr<Texture>> SaveFiles::read_thumbnail(std::string_view slot) const {
  using R = FileResult<std::shared_ptr<Texture>>;
  auto path = slot_file_path(slot, THUMBNAIL_FILE);
  if (!path) return R::failure_from(path);
  // The lock covers only reading the bytes. It is released before the PNG is decoded, so a writer
  // isn't held up by the decoding.
  FileResult<std::string> bytes = [&] {
    FileLock lock(*path);
    return read_file(*path);
  }();
  if (!bytes) return R::failure_from(bytes);
  std::string error;
  auto image =
      decode_png(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), error);
  if (!image) return R::failure(FileError::Corrupt, "'" + *path + "' is not a readable PNG: " + error);
  return R::success(std::move(image));
}

FileStatus SaveFiles::write_thumbnail(std::string_view slot, const Texture& image) const {
  auto path = slot_file_path(slot, THUMBNAIL_FILE);
  if (!path) return FileStatus::failure(path.error, path.message);
  FileLock lock(*path);
  return save_png_status(image, *path);
}

FileStatus SaveFiles::remove_thumbnail(std::string_view slot) const {
  auto path = slot_file_path(slot, THUMBNAIL_FILE);
  if (!path) return FileStatus::failure(path.error, path.message);
  FileLock lock(*path);
  std::error_code ec;
  // Removing a picture that isn't there sets no error, so the call succeeds for a slot without
  // one.
  fs::remove(*path, ec);
  if (ec) return FileStatus::failure(FileError::CantWrite, "cannot remove '" + *path + "': " + ec.message());
  return FileStatus::success();
}

FileStatus SaveFiles::delete_slot(std::string_view slot) const {
  // A link leading outside the root is refused here, so delete_slot answers an error for it and
  // leaves the link in place.
  auto folder = slot_folder(slot);
  if (!folder) return FileStatus::failure(folder.error, folder.message);
  // Hold the locks of the files a reader or the worker may be using, so nobody sees half a slot.
  FileLock state(*slot_file_path(slot, STATE_FILE));
  FileLock info(*slot_file_path(slot, INFO_FILE));
  FileLock thumbnail(*slot_file_path(slot, THUMBNAIL_FILE));
  std::error_code ec;
  // remove_all removes a symbolic link itself, never what it points to.
  fs::remove_all(*folder, ec);
  if (ec) return FileStatus::failure(FileError::CantWrite, "cannot delete '" + *folder + "': " + ec.message());
  return FileStatus::success();
}

// Goes through write_slot, so the reset is switched in whole as well. Info must be an empty
// dictionary and not null, and the picture needs the drop flag, because null for either means keep
// the old one. Other files of the slot are carried over.
FileStatus SaveFiles::reset_slot(std::string_view slot, std::string_view password) const {
  SlotContents empty;
  empty.state = Value(ValueDict());
  empty.info = Value(ValueDict());
  empty.drop_thumbnail = true;
  return write_slot(slot, empty, password);
}

namespace {

// Damaged bytes, or a seal this password does not open: the file can never be read as it is.
bool never_reads(const FileStatus& status) {
  return status.error == FileError::Corrupt || status.error == FileError::Unauthorized ||
         status.error == FileError::NotEncrypted;
}

// Loads the global info under its lock (held by the caller). A file that can never be read is
// moved aside and a fresh one written, so one warning names it and every later use works.
FileStatus load_or_repair(ConfigFile& config, const std::string& path, std::string_view password) {
  FileStatus st = config.load(path, password);
  // A missing file comes back as NotFound, which callers treat as an empty config rather than a
  // failure.
  if (st || st.error == FileError::NotFound || !never_reads(st)) return st;
  const std::string aside = path + SaveFiles::UNREADABLE_SUFFIX;
  std::error_code ec;
  fs::rename(path, aside, ec);
  // If the file can't be moved aside, the load error is returned and nothing is written, so the
  // unreadable file isn't overwritten.
  if (ec) return st;
  log::warning("[Narrative] The global info '" + path + "' did not read (" + st.message + "); kept it as '" + aside +
               "' and started a new one.");
  config = ConfigFile();
  return config.save(path, password);
}

}  // namespace

FileResult<ConfigFile> SaveFiles::read_global_info(std::string_view password) const {
  const std::string path = global_info_path();
  ConfigFile config;
  FileStatus st = config.load(path, password);
  if (!st && never_reads(st)) {
    // The lock is taken only once a repair looks necessary. load_or_repair then loads again,
    // because another thread or process may have replaced the file in the meantime, and a good
    // file must not be moved aside.
    FileLock lock(path);
    config = ConfigFile();
    st = load_or_repair(config, path, password);
  }
  if (!st && st.error != FileError::NotFound) return FileResult<ConfigFile>::failure(st.error, st.message);
  return FileResult<ConfigFile>::success(std::move(config));
}

// The lock spans load, change and save; releasing it in between would let another writer's keys be
// overwritten. The callback runs with the lock held, so it should only edit the config and not
// call back into the global info functions. It isn't called when loading fails for a reason other
// than a missing file.
FileStatus SaveFiles::update_global_info(std::string_view password,
                                         const std::function<void(ConfigFile&)>& change) const {
  const std::string path = global_info_path();
  FileLock lock(path);
  ConfigFile config;
  FileStatus st = load_or_repair(config, path, password);
  if (!st && st.error != FileError::NotFound) return st;
  change(config);
  return config.save(path, password);
}

FileStatus SaveFiles::repair_global_info(std::string_view password) const {
  const std::string path = global_info_path();
  FileLock lock(path);
  ConfigFile config;
  FileStatus st = load_or_repair(config, path, password);
  return st || st.error == FileError::NotFound ? FileStatus::success() : st;
}

FileStatus SaveFiles::ensure_global_info(std::string_view password) const {
  const std::string path = global_info_path();
  FileLock lock(path);
  std::error_code ec;
  // Checked under the lock, so a file another writer has just created isn't replaced by an empty
  // one. Only existence matters: an unreadable file is left for repair_global_info.
  if (fs::exists(path, ec)) return FileStatus::success();
  return ConfigFile().save(path, password);
}

// Checks the form of the name, not that the slot exists, so whoever reads the key must expect a
// slot that is missing or has since been deleted.
FileStatus SaveFiles::write_latest_slot(std::string_view slot, std::string_view password) const {
  if (!check_slot_name(slot)) return invalid_name(slot);
  return update_global_info(
      password, [&](ConfigFile& config) { config.set_value(MAIN_SECTION, LATEST_SLOT_KEY, Value(std::string(slot))); });
}

}  // namespace zad
