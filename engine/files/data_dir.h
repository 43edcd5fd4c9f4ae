#pragma once
// DataDir: the writable per-user data directory, $XDG_DATA_HOME/zad (or ~/.local/share/zad), which
// `--data-dir` replaces. Everything the game writes goes below it; relative paths given here are
// resolved against it and may not climb out of it. Folders are created on demand.
//
// The root is process-wide: the app sets the override once at start, before any worker runs;
// tests point it at a temporary folder.

#include <string>
#include <string_view>

#include "engine/files/file_error.h"

namespace zad {

class DataDir {
public:
  // An empty path removes the override.
  static void set_override(std::string path);
  // The root folder (not created by this call).
  static std::string root();
  // root + "/" + relative (normalised); InvalidParameter for a path that climbs out or is absolute.
  static FileResult<std::string> resolve(std::string_view relative);
  // Creates the folder (and its parents) below the root; answers its full path.
  static FileResult<std::string> ensure_dir(std::string_view relative = "");
  // The default root from the environment, ignoring the override.
  static std::string default_root();
};

}  // namespace zad
