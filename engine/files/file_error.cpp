/*
 * Maps error codes to short fixed phrases for messages. The switch has no default, so a compiler
 * can warn when a new FileError has no phrase; a value outside the list gets "unknown error".
 */
#include "engine/files/file_error.h"

namespace zad {

const char* file_error_name(FileError error) {
  switch (error) {
    case FileError::Ok:
      return "ok";
    case FileError::NotFound:
      return "file not found";
    case FileError::CantOpen:
      return "cannot open file";
    case FileError::CantWrite:
      return "cannot write file";
    case FileError::InvalidParameter:
      return "invalid parameter";
    case FileError::Corrupt:
      return "file corrupt";
    case FileError::Unauthorized:
      return "wrong password or damaged file";
    case FileError::NotEncrypted:
      return "file is not encrypted";
  }
  return "unknown error";
}

}  // namespace zad
