#include "engine/files/file_lock.h"

#include <filesystem>
#include <unordered_map>

namespace zad {

namespace {

// Entries are never removed: a save directory holds a handful of files, and keeping a mutex
// alive is what lets two threads that locked the same path at different times agree.
std::mutex& registry_mutex() {
  static std::mutex m;
  return m;
}
std::unordered_map<std::string, std::shared_ptr<std::recursive_mutex>>& registry() {
  static std::unordered_map<std::string, std::shared_ptr<std::recursive_mutex>> r;
  return r;
}

}  // namespace

std::string FileLock::key_for(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  if (ec) p = path;
  return p.lexically_normal().string();
}

FileLock::FileLock(const std::string& path) {
  const std::string key = key_for(path);
  {
    std::lock_guard lock(registry_mutex());
    auto& slot = registry()[key];
    if (!slot) slot = std::make_shared<std::recursive_mutex>();
    _mutex = slot;
  }
  _mutex->lock();
}

FileLock::~FileLock() { _mutex->unlock(); }

}  // namespace zad
