#include "narrative/saves/save_files.h"

#include <algorithm>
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

FileStatus invalid_name(std::string_view name) {
  return FileStatus::failure(FileError::InvalidParameter, "refused save slot name '" + std::string(name) +
                                                              "': " + SaveFiles::slot_name_problem(name));
}

}  // namespace

SaveFiles SaveFiles::in_data_dir() {
  auto root = DataDir::resolve(FOLDER);
  // FOLDER is a fixed relative path, so resolving cannot fail; keep the plain join just in case.
  return SaveFiles(root ? *root : (fs::path(DataDir::root()) / FOLDER).string());
}

SaveFiles::SaveFiles(std::string root) : _root(std::move(root)) {
  while (_root.size() > 1 && _root.back() == '/') _root.pop_back();
}

std::string SaveFiles::global_info_path() const {
  return (fs::path(_root) / GLOBAL_INFO_FILE).string();
}

std::string SaveFiles::slot_name_problem(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name.size() > MAX_NAME_BYTES) return "the name is longer than " + std::to_string(MAX_NAME_BYTES) + " bytes";
  for (unsigned char c : name) {
    if (c == '/' || c == '\\') return "the name contains a path separator";
    if (c < 0x20 || c == 0x7F) return "the name contains a control character";
    if (c == ':') return "the name contains ':'";
  }
  if (name.find("..") != std::string_view::npos) return "the name contains '..'";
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

FileResult<std::string> SaveFiles::slot_folder(std::string_view slot) const {
  if (!check_slot_name(slot)) {
    return FileResult<std::string>::failure(FileError::InvalidParameter, invalid_name(slot).message);
  }
  return FileResult<std::string>::success((fs::path(_root) / std::string(slot)).string());
}

FileResult<std::string> SaveFiles::slot_file_path(std::string_view slot, std::string_view file) const {
  auto folder = slot_folder(slot);
  if (!folder) return folder;
  if (!check_slot_name(file)) {
    return FileResult<std::string>::failure(FileError::InvalidParameter, invalid_name(file).message);
  }
  return FileResult<std::string>::success((fs::path(*folder) / std::string(file)).string());
}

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
    if (!slot_name_problem(name).empty()) continue;  // not one of ours: never reported as a slot
    if (fs::is_regular_file(it->path() / STATE_FILE, ec)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

FileResult<Value> SaveFiles::read_slot_file(std::string_view slot, std::string_view file,
                                            std::string_view password) const {
  auto path = slot_file_path(slot, file);
  if (!path) return FileResult<Value>::failure_from(path);
  return ValueFile::read(*path, password);
}

FileStatus SaveFiles::write_slot_file(std::string_view slot, std::string_view file, const Value& value,
                                      std::string_view password) const {
  auto path = slot_file_path(slot, file);
  if (!path) return FileStatus::failure(path.error, path.message);
  return ValueFile::write(*path, value, password);  // atomic_write creates the slot's folder
}

FileResult<std::shared_ptr<Texture>> SaveFiles::read_thumbnail(std::string_view slot) const {
  using R = FileResult<std::shared_ptr<Texture>>;
  auto path = slot_file_path(slot, THUMBNAIL_FILE);
  if (!path) return R::failure_from(path);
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
  fs::remove(*path, ec);
  if (ec) return FileStatus::failure(FileError::CantWrite, "cannot remove '" + *path + "': " + ec.message());
  return FileStatus::success();
}

FileStatus SaveFiles::delete_slot(std::string_view slot) const {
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

FileStatus SaveFiles::reset_slot(std::string_view slot, std::string_view password) const {
  if (!check_slot_name(slot)) return invalid_name(slot);
  if (FileStatus st = remove_thumbnail(slot); !st) return st;
  if (FileStatus st = write_slot_file(slot, INFO_FILE, Value(ValueDict()), password); !st) return st;
  return write_slot_file(slot, STATE_FILE, Value(ValueDict()), password);
}

FileResult<ConfigFile> SaveFiles::read_global_info(std::string_view password) const {
  ConfigFile config;
  FileStatus st = config.load(global_info_path(), password);
  if (!st && st.error != FileError::NotFound) return FileResult<ConfigFile>::failure(st.error, st.message);
  return FileResult<ConfigFile>::success(std::move(config));
}

FileStatus SaveFiles::update_global_info(std::string_view password,
                                         const std::function<void(ConfigFile&)>& change) const {
  const std::string path = global_info_path();
  FileLock lock(path);
  ConfigFile config;
  FileStatus st = config.load(path, password);
  if (!st && st.error != FileError::NotFound) return st;
  change(config);
  return config.save(path, password);
}

FileStatus SaveFiles::ensure_global_info(std::string_view password) const {
  const std::string path = global_info_path();
  FileLock lock(path);
  std::error_code ec;
  if (fs::exists(path, ec)) return FileStatus::success();
  return ConfigFile().save(path, password);
}

FileStatus SaveFiles::write_latest_slot(std::string_view slot, std::string_view password) const {
  if (!check_slot_name(slot)) return invalid_name(slot);
  return update_global_info(
      password, [&](ConfigFile& config) { config.set_value(MAIN_SECTION, LATEST_SLOT_KEY, Value(std::string(slot))); });
}

}  // namespace zad
