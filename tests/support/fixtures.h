#pragma once
// Where the test content lives: tests/fixtures/<name>. The build names the repository root, so tests
// run from any working folder and a compiler cache that shortens source paths changes nothing.

#include <filesystem>
#include <string>

namespace zad::testing {

inline std::string fixture_dir(const std::string& name) {
  return (std::filesystem::path(ZAD_SOURCE_DIR) / "tests" / "fixtures" / name).string();
}

// A file of the repository by its path from the repository root ("docs/SCENES.md").
inline std::string repo_path(const std::string& relative) {
  return (std::filesystem::path(ZAD_SOURCE_DIR) / relative).string();
}

}  // namespace zad::testing
