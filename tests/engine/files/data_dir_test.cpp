/*
 * Checks where DataDir puts its root and how it resolves names below it. An override comes first,
 * then XDG_DATA_HOME, then HOME. Both the override and the environment are shared by the whole
 * process, so the tests clear the one and restore the other.
 */
#include "engine/files/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_dir.h"

namespace zad {
namespace {

// Restores one environment variable when the test ends.
class EnvGuard {
public:
  explicit EnvGuard(const char* name) : _name(name) {
    // Copied into a string because a later setenv may invalidate the pointer from getenv.
    if (const char* v = std::getenv(name)) _old = v;
    _had = std::getenv(name) != nullptr;
  }
  ~EnvGuard() {
    if (_had) {
      setenv(_name, _old.c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }

private:
  const char* _name;
  std::string _old;
  // Tells an unset variable from one set to empty text, since _old is empty in both cases.
  bool _had = false;
};

TEST(DataDir, FollowsXdgThenHomeAndTheOverrideWins) {
  EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
  DataDir::set_override("");
  setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
  EXPECT_EQ(DataDir::root(), "/tmp/xdg-data/zad");
  // A relative XDG path doesn't count, so the root falls back to HOME, just as when the variable
  // is unset.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(DataDir::root(), "/home/someone/.local/share/zad");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DataDir::root(), "/home/someone/.local/share/zad");

  testing::TempDir dir;
  DataDir::set_override(dir.str());
  EXPECT_EQ(DataDir::root(), dir.str());
  // Ignores the override, which is still set here.
  EXPECT_EQ(DataDir::default_root(), "/home/someone/.local/share/zad");
  DataDir::set_override("");
}

TEST(DataDir, ResolvesBelowTheRootOnlyAndCreatesFolders) {
  testing::TempDir dir;
  DataDir::set_override(dir.str());
  EXPECT_EQ(*DataDir::resolve("narrative/saves/./Default/state.txt"), dir.str() + "/narrative/saves/Default/state.txt");
  EXPECT_EQ(*DataDir::resolve(""), dir.str());
  EXPECT_EQ(DataDir::resolve("../escape").error, FileError::InvalidParameter);
  EXPECT_EQ(DataDir::resolve("a/../../escape").error, FileError::InvalidParameter);
  EXPECT_EQ(DataDir::resolve("/etc/passwd").error, FileError::InvalidParameter);

  auto made = DataDir::ensure_dir("narrative/saves/Save 1");
  ASSERT_TRUE(made) << made.message;
  EXPECT_TRUE(std::filesystem::is_directory(*made));
  // A plain file takes the place of the parent folder, so no folder can be made below it.
  dir.write("file", "x");
  EXPECT_EQ(DataDir::ensure_dir("file/sub").error, FileError::CantWrite);
  DataDir::set_override("");
}

}  // namespace
}  // namespace zad
