/*
 * Checks that a file is replaced whole or not at all, by writing to a temporary name and renaming
 * it over the target. A fault hook receives the temporary path before the rename and can stop the
 * write by returning false, which leaves the disk as a crash at that point would. Value files and
 * config files go through the same hook.
 */
#include "engine/files/atomic_write.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/config_file.h"
#include "engine/files/value_file.h"
#include "support/temp_dir.h"

namespace zad {
namespace {

using testing::TempDir;

// Clears the hook when the scope ends, even if a failed ASSERT leaves the test early. Otherwise
// later writes in the process would fail too.
struct HookReset {
  ~HookReset() { set_atomic_write_fault_hook(nullptr); }
};

std::vector<std::string> folder_entries(const std::filesystem::path& p) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(p)) out.push_back(e.path().filename().string());
  // directory_iterator promises no order, so the names are sorted before they are compared.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(AtomicWrite, ReplacesWholeAndCreatesFolders) {
  TempDir dir;
  const std::string p = (dir.path() / "a" / "b" / "file.txt").string();
  ASSERT_TRUE(atomic_write_text(p, "first version, longer than the second"));
  // Shorter than the first text, so a leftover tail would show up in the read below.
  ASSERT_TRUE(atomic_write_text(p, "second"));
  EXPECT_EQ(TempDir::read(p), "second");
  EXPECT_EQ(folder_entries(dir.path() / "a" / "b"), std::vector<std::string>{"file.txt"});  // no temp left
  EXPECT_EQ(*read_file(p), "second");
  EXPECT_EQ(read_file((dir.path() / "nope").string()).error, FileError::NotFound);
  EXPECT_EQ(read_file(dir.str()).error, FileError::CantOpen);  // a folder
  EXPECT_EQ(atomic_write_text(dir.str(), "x").error, FileError::CantWrite);
}

TEST(AtomicWrite, CrashBeforeTheRenameLeavesTheOldFileIntact) {
  TempDir dir;
  HookReset reset;
  const std::string p = (dir.path() / "state.txt").string();
  ASSERT_TRUE(ValueFile::write(p, Value::dict({{"day", 1}})));
  std::string temp_seen;
  set_atomic_write_fault_hook([&](const std::string& temp) {
    temp_seen = temp;
    return false;
  });
  FileStatus st = ValueFile::write(p, Value::dict({{"day", 2}}));
  EXPECT_EQ(st.error, FileError::CantWrite);
  // The new content reached the disk in full, but only under the temporary name.
  EXPECT_EQ(TempDir::read(temp_seen), "{\"day\": 2}\n");
  // The temporary file has to share the target's folder, because a rename can't replace a file
  // across file systems.
  EXPECT_EQ(std::filesystem::path(temp_seen).parent_path(), dir.path());
  set_atomic_write_fault_hook(nullptr);
  auto old = ValueFile::read(p);
  ASSERT_TRUE(old);
  EXPECT_EQ(*old, Value::dict({{"day", 1}}));

  // A config save stopped the same way keeps the old sections.
  const std::string cfg = (dir.path() / "global_info.txt").string();
  ConfigFile c;
  c.set_value("main", "latest_save_slot", "Default");
  ASSERT_TRUE(c.save(cfg));
  set_atomic_write_fault_hook([](const std::string&) { return false; });
  c.set_value("main", "latest_save_slot", "Save 3");
  EXPECT_FALSE(c.save(cfg));
  set_atomic_write_fault_hook(nullptr);
  ConfigFile back;
  ASSERT_TRUE(back.load(cfg));
  EXPECT_EQ(back.get_value("main", "latest_save_slot"), Value("Default"));
}

}  // namespace
}  // namespace zad
