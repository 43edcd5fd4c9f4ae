#pragma once
// SaveError: what the save store answers when a slot cannot be read, written or loaded. The
// numbers are stable so that the game can keep them in its own results; save_error_name gives the
// text its warning lines print.

#include <string>

#include "engine/core/value.h"
#include "engine/files/file_error.h"

namespace zad {

enum class [[nodiscard]] SaveError{
    Ok = 0,
    InvalidSlotName,  // empty, or a name that could leave the save directory
    MissingSlot,      // no such slot (its state file does not exist)
    Unreadable,       // the file exists but cannot be opened
    Damaged,          // the file is not in the expected form (truncated, not a value, bad PNG)
    WrongPassword,    // an encrypted file does not open with the save password
    WriteFailed,      // a file or folder could not be written
    StateRejected,    // the runner refused the stored state (a timeline that no longer exists)
    LoadLoop,         // the state resumes at the very load that asked for it: it would load for ever
};

const char* save_error_name(SaveError error);

// How a files-module failure reads for a slot. A missing file is a missing slot; an encrypted file
// that does not open is a wrong password (the cipher cannot tell it from altered bytes).
SaveError save_error_from(FileError error);

// A value read from a slot file, or why there is none (`message` names the file).
struct SlotRead {
  Value value;
  SaveError error = SaveError::Ok;
  std::string message;

  bool ok() const { return error == SaveError::Ok; }
};

}  // namespace zad
