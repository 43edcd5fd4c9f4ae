#pragma once
// Where the test content lives: tests/fixtures/<name>, found from this file's own path so that
// tests run from any working folder.

#include <filesystem>
#include <string>

namespace zad::testing {

inline std::string fixture_dir(const std::string& name) {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / name).string();
}

// A file of the repository by its path from the repository root ("docs/SCENES.md").
inline std::string repo_path(const std::string& relative) {
  return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / relative).string();
}

}  // namespace zad::testing
