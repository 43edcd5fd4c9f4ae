/*
 * Maps save errors to printable text and file errors to save errors. Several file errors share one
 * result, so the mapping can't be reversed, and StateRejected and LoadLoop never come out of it.
 */
#include "narrative/saves/save_error.h"

namespace zad {

const char* save_error_name(SaveError error) {
  switch (error) {
    case SaveError::Ok:
      return "ok";
    case SaveError::InvalidSlotName:
      return "invalid slot name";
    case SaveError::MissingSlot:
      return "missing slot";
    case SaveError::Unreadable:
      return "unreadable file";
    case SaveError::Damaged:
      return "damaged file";
    case SaveError::WrongPassword:
      return "wrong password";
    case SaveError::WriteFailed:
      return "write failed";
    case SaveError::StateRejected:
      return "state rejected";
    case SaveError::LoadLoop:
      return "load loop";
  }
  // Reached only by a number outside the enum, such as one cast from a stored result.
  return "unknown error";
}

SaveError save_error_from(FileError error) {
  switch (error) {
    case FileError::Ok:
      return SaveError::Ok;
    case FileError::NotFound:
      return SaveError::MissingSlot;
    case FileError::CantOpen:
      return SaveError::Unreadable;
    case FileError::CantWrite:
      return SaveError::WriteFailed;
    case FileError::InvalidParameter:
      return SaveError::InvalidSlotName;
    case FileError::Corrupt:
      return SaveError::Damaged;
    // Both count as a wrong password, so callers can't tell the two apart from the result.
    case FileError::Unauthorized:
    case FileError::NotEncrypted:
      return SaveError::WrongPassword;
  }
  return SaveError::Unreadable;
}

}  // namespace zad
