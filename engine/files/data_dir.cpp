/*
 * Finds the root folder for written files and turns relative paths into full ones below it. root
 * answers the override if one is set and otherwise a default built from the environment; resolve
 * checks a path by its text alone, and ensure_dir goes through resolve before it creates anything.
 * The override is the only shared state and is copied out under the mutex, while the environment
 * is read again on each call that needs it.
 */
#include "engine/files/data_dir.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace zad {

namespace {

std::mutex g_mutex;
std::string g_override;

}  // namespace

void DataDir::set_override(std::string path) {
  std::lock_guard lock(g_mutex);
  g_override = std::move(path);
}

std::string DataDir::default_root() {
  namespace fs = std::filesystem;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "zad").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "share" / "zad").string();
  return (fs::temp_directory_path() / "zad").string();
}

std::string DataDir::root() {
  {
    std::lock_guard lock(g_mutex);
    if (!g_override.empty()) return g_override;
  }
  return default_root();
}

FileResult<std::string> DataDir::resolve(std::string_view relative) {
  namespace fs = std::filesystem;
  fs::path rel(relative);
  if (rel.is_absolute()) {
    return FileResult<std::string>::failure(FileError::InvalidParameter,
                                            "absolute path '" + std::string(relative) + "' in the data directory");
  }
  // Normalising first folds inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
  // becomes "../b" and is refused.
  for (const auto& part : rel.lexically_normal()) {
    if (part == "..") {
      return FileResult<std::string>::failure(FileError::InvalidParameter,
                                              "path '" + std::string(relative) + "' leaves the data directory");
    }
  }
  fs::path full = fs::path(root()) / rel;
  // An empty relative path leaves a trailing slash after the root. It is stripped so that a folder
  // has one spelling, except for a lone "/".
  std::string out = full.lexically_normal().string();
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return FileResult<std::string>::success(std::move(out));
}

FileResult<std::string> DataDir::ensure_dir(std::string_view relative) {
  auto path = resolve(relative);
  if (!path) return path;
  std::error_code ec;
  std::filesystem::create_directories(*path, ec);
  if (ec || !std::filesystem::is_directory(*path)) {
    return FileResult<std::string>::failure(FileError::CantWrite,
                                            "cannot create folder '" + *path + "': " + ec.message());
  }
  return path;
}

}  // namespace zad
