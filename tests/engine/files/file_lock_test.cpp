#include "engine/files/file_lock.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/files/config_file.h"
#include "support/temp_dir.h"

namespace zad {
namespace {

TEST(FileLock, SpellingsOfOnePathShareOneKey) {
  EXPECT_EQ(FileLock::key_for("/tmp/a/./b//c.txt"), FileLock::key_for("/tmp/a/b/c.txt"));
  EXPECT_EQ(FileLock::key_for("/tmp/a/x/../c.txt"), FileLock::key_for("/tmp/a/c.txt"));
  EXPECT_NE(FileLock::key_for("/tmp/a/c.txt"), FileLock::key_for("/tmp/a/d.txt"));
  EXPECT_EQ(FileLock::key_for("rel.txt"), FileLock::key_for("./rel.txt"));
}

// Read-modify-write of one config file from several threads: with the lock held around each
// update none is lost. The inner load and save take the same lock again (it is recursive).
TEST(FileLock, ReadModifyWriteFromThreadsLosesNoUpdate) {
  testing::TempDir dir;
  const std::string p = (dir.path() / "global_info.txt").string();
  constexpr int THREADS = 4, ROUNDS = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < ROUNDS; ++i) {
        FileLock lock(t % 2 ? p : dir.str() + "/./global_info.txt");
        ConfigFile c;
        c.load(p);
        c.set_value("main", "count", c.get_value("main", "count", 0).as_int() + 1);
        ASSERT_TRUE(c.save(p));
      }
    });
  }
  for (auto& th : threads) th.join();
  ConfigFile c;
  ASSERT_TRUE(c.load(p));
  EXPECT_EQ(c.get_value("main", "count"), Value(THREADS * ROUNDS));
}

}  // namespace
}  // namespace zad
