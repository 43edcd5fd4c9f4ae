#pragma once
// FileError and FileResult: how every function of the files module reports a failure. Nothing in
// the module throws; callers get a code (stable, so higher layers can map it to their own error
// numbers) and a message that names the file.

#include <optional>
#include <string>
#include <utility>

namespace zad {

enum class [[nodiscard]] FileError{
    Ok = 0,
    NotFound,          // the file (or folder) does not exist
    CantOpen,          // exists but cannot be opened (permissions, a folder in the way)
    CantWrite,         // opening, writing, flushing or renaming the new file failed
    InvalidParameter,  // a path that leaves its root, an empty name, an empty password
    Corrupt,           // not in the expected format (bad header, parse error, truncated)
    Unauthorized,      // encrypted file that does not open: wrong password or altered bytes
    NotEncrypted,      // a password was given but the file is plain
};

const char* file_error_name(FileError error);

// A value or the reason there is none.
template <class T>
struct FileResult {
  std::optional<T> value;
  FileError error = FileError::Ok;
  std::string message;

  bool ok() const { return error == FileError::Ok; }
  explicit operator bool() const { return ok(); }
  const T& operator*() const { return *value; }
  T& operator*() { return *value; }
  const T* operator->() const { return &*value; }

  static FileResult success(T v) { return {std::move(v), FileError::Ok, {}}; }
  static FileResult failure(FileError e, std::string msg) { return {std::nullopt, e, std::move(msg)}; }
  // Carries another result's failure over to this type.
  template <class U>
  static FileResult failure_from(const FileResult<U>& other) {
    return {std::nullopt, other.error, other.message};
  }
};

// The outcome of an operation that produces nothing.
struct FileStatus {
  FileError error = FileError::Ok;
  std::string message;

  bool ok() const { return error == FileError::Ok; }
  explicit operator bool() const { return ok(); }
  static FileStatus success() { return {}; }
  static FileStatus failure(FileError e, std::string msg) { return {e, std::move(msg)}; }
};

}  // namespace zad
