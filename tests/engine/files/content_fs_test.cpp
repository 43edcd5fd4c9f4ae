/*
 * Checks ContentFS, which shows several mounted folders as one tree read by relative path. A path
 * is normalised first and then looked up in the mounts from front to back, while listings merge
 * the mounts. The tests write real files into temporary folders, mount these and read through the
 * instance. The mounts belong to the instance and end with it.
 */
#include "engine/files/content_fs.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zad {
namespace {

using testing::TempDir;

TEST(ContentFSNormalize, Cases) {
  struct Case {
    const char* in;
    std::optional<std::string> out;
  };
  const Case cases[] = {
      {"a/b.json", "a/b.json"},
      {"res://a//b/./c.json", "a/b/c.json"},
      {"/scenes/x.json", "scenes/x.json"},
      {"", ""},
      {"res://", ""},
      {"a\\b.png", "a/b.png"},
      {"../etc/passwd", std::nullopt},
      {"a/../../b", std::nullopt},
      {"a/..", std::nullopt},
      {"a/..b/c", "a/..b/c"},  // a name that only starts with two dots is a name
  };
  for (const auto& c : cases) EXPECT_EQ(ContentFS::normalize(c.in), c.out) << c.in;
}

class ContentFSTest : public ::testing::Test {
protected:
  TempDir base;
  TempDir pack;
  // Declared last and so destroyed first: the mounts are gone before the folders under them are
  // removed.
  ContentFS fs;
};

TEST_F(ContentFSTest, ReadsFilesAndListsFolders) {
  base.write("story/day1.txt", "\xEF\xBB\xBFhello");
  base.write("story/night/n1.txt", "night");
  base.write("story/variables.json", "{}");
  base.write("images/a.png", "png");
  ASSERT_TRUE(fs.mount(base.str()));

  EXPECT_EQ(fs.read_text("res://story/day1.txt"), "hello");  // byte order mark dropped
  EXPECT_EQ(fs.read_bytes("images/a.png")->size(), 3u);
  EXPECT_TRUE(fs.exists("story/night"));
  EXPECT_TRUE(fs.is_directory("story/night"));
  EXPECT_FALSE(fs.is_directory("story/day1.txt"));
  EXPECT_FALSE(fs.exists("story/missing.txt"));
  EXPECT_FALSE(fs.read_text("story/missing.txt"));
  EXPECT_FALSE(fs.read_bytes("story"));  // a folder is not a file

  // list() gives bare names and includes folders. list_recursive() gives paths from the root, goes
  // into subfolders and keeps only files with the given ending.
  EXPECT_EQ(fs.list("story"), (std::vector<std::string>{"day1.txt", "night", "variables.json"}));
  EXPECT_EQ(fs.list_recursive("story", ".txt"), (std::vector<std::string>{"story/day1.txt", "story/night/n1.txt"}));
  EXPECT_EQ(fs.list_recursive("", ".png"), (std::vector<std::string>{"images/a.png"}));
}

TEST_F(ContentFSTest, RefusesPathsThatClimbOut) {
  base.write("inner/a.txt", "a");
  TempDir outside;
  outside.write("secret.txt", "s");
  // Only the inner folder is mounted, so ".." would lead to a real folder above it.
  ASSERT_TRUE(fs.mount((base.path() / "inner").string()));
  EXPECT_TRUE(fs.exists("a.txt"));
  EXPECT_FALSE(fs.exists("../secret.txt"));
  EXPECT_FALSE(fs.read_text("../a.txt"));
  // Folding the path would give a.txt, which exists, yet the ".." alone is enough to refuse it.
  EXPECT_FALSE(fs.read_text("x/../a.txt"));
}

TEST_F(ContentFSTest, PackMountedLaterOverridesAndUnmountRestores) {
  base.write("texts/a.txt", "base a");
  base.write("texts/b.txt", "base b");
  pack.write("texts/a.txt", "pack a");
  pack.write("texts/c.txt", "pack c");
  ASSERT_TRUE(fs.mount(base.str()));
  // A mount goes in front by default, so the pack answers first for a.txt, and b.txt, which it
  // lacks, still comes from the base.
  ASSERT_TRUE(fs.mount(pack.str()));

  EXPECT_EQ(fs.read_text("texts/a.txt"), "pack a");
  EXPECT_EQ(fs.read_text("texts/b.txt"), "base b");
  EXPECT_EQ(fs.real_dir("texts/a.txt"), pack.str());
  EXPECT_EQ(fs.real_dir("texts/b.txt"), base.str());
  // Listing merges the sources without repeating a name.
  EXPECT_EQ(fs.list("texts"), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));

  // Nothing was overwritten: the base copy of a.txt shows again, and c.txt, known only to the
  // pack, disappears.
  ASSERT_TRUE(fs.unmount(pack.str()));
  EXPECT_EQ(fs.read_text("texts/a.txt"), "base a");
  EXPECT_FALSE(fs.exists("texts/c.txt"));
}

TEST_F(ContentFSTest, MountedBehindDoesNotOverride) {
  base.write("a.txt", "base");
  pack.write("a.txt", "pack");
  ASSERT_TRUE(fs.mount(base.str()));
  ASSERT_TRUE(fs.mount(pack.str(), /*in_front=*/false));
  EXPECT_EQ(fs.read_text("a.txt"), "base");
}

TEST(ContentFSLifetime, MountFailureAndCleanUp) {
  testing::LogCapture logs;
  TempDir dir;
  dir.write("a.txt", "x");
  {
    ContentFS fs;
    EXPECT_EQ(ContentFS::current(), &fs);
    // A failed mount returns false and logs a warning, but the instance stays usable, as the next
    // mount shows.
    EXPECT_FALSE(fs.mount(dir.str() + "/does-not-exist"));
    EXPECT_TRUE(logs.contains("WARNING: content: cannot mount"));
    ASSERT_TRUE(fs.mount(dir.str()));
  }
  EXPECT_EQ(ContentFS::current(), nullptr);
  // Mounts nothing itself, so finding a.txt could only come from a leftover mount.
  ContentFS again;
  EXPECT_FALSE(again.exists("a.txt"));  // the previous instance took its mounts with it
}

}  // namespace
}  // namespace zad
