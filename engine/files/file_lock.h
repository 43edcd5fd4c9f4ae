#pragma once
// FileLock: holds the process-wide lock of one file path for as long as it lives. The save worker
// and the main loop both take it around each read, write or read-modify-write of a file in the
// save directory, so no update is lost and no file is read half written. The lock is recursive:
// a read-modify-write that holds it may call functions that take it again.
//
// Paths are made absolute and normalised first, so "a/./b.txt" and "a/b.txt" share one lock.

#include <memory>
#include <mutex>
#include <string>

namespace zad {

class FileLock {
public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // The key the registry uses for a path.
  static std::string key_for(const std::string& path);

private:
  std::shared_ptr<std::recursive_mutex> _mutex;
};

}  // namespace zad
