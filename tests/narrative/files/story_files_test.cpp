/*
 * Reads one fixture story both from a plain directory and from mounted content, and builds a
 * timeline library on it. Story files are addressed by paths relative to the story's root,
 * whatever the source. The library indexes timelines by bare file name and parses them only when
 * asked. The JSON reader that story files rely on is checked on its own at the end.
 */
#include "narrative/files/story_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/content_fs.h"
#include "narrative/files/json_value.h"
#include "narrative/timeline/timeline_library.h"

namespace zad {
namespace {

std::string fixtures() { return (std::filesystem::path(ZAD_SOURCE_DIR) / "tests" / "fixtures").string(); }

TEST(StoryFiles, DirectoryAndContentGiveTheSameFilesAndStoragePaths) {
  // The path ends in a slash here; display_path below still shows a single one.
  auto dir = StoryFiles::from_directory(fixtures() + "/story_broken/");
  ContentFS content;
  ASSERT_TRUE(content.mount(fixtures()));
  auto packed = StoryFiles::from_content(content, "story_broken");
  const std::vector<std::string> expected = {"broken_jump.timeline", "fine.timeline", "parse_errors.timeline",
                                             "sub/fine.timeline", "unknown_names.timeline"};
  EXPECT_EQ(dir->list(".timeline"), expected);
  EXPECT_EQ(packed->list(".timeline"), expected);
  // A directory's files are stored under "story/" whatever the folder is called, while files from
  // content keep their content folder.
  EXPECT_EQ(dir->storage_path("sub/fine.timeline"), "story/sub/fine.timeline");
  EXPECT_EQ(packed->storage_path("sub/fine.timeline"), "story_broken/sub/fine.timeline");
  EXPECT_EQ(dir->display_path("fine.timeline"), fixtures() + "/story_broken/fine.timeline");
  EXPECT_EQ(dir->read_text("fine.timeline"), packed->read_text("fine.timeline"));
  EXPECT_FALSE(dir->read_text("missing.timeline"));
  EXPECT_TRUE(dir->exists("variables.json"));
  EXPECT_FALSE(packed->exists("nope.json"));
  EXPECT_TRUE(StoryFiles::from_directory("/no/such/dir")->list(".timeline").empty());
  content.unmount_all();
}

TEST(TimelineLibrary, IndexesByFileNameAndParsesLazily) {
  TimelineLibrary library;
  // There are five files but two are called "fine", which leaves four timelines and one problem.
  EXPECT_EQ(library.load(StoryFiles::from_directory(fixtures() + "/story_broken")), 4u);
  ASSERT_EQ(library.problems().size(), 1u);  // sub/fine.timeline repeats a name
  auto broken = library.find("parse_errors");
  ASSERT_TRUE(broken);
  EXPECT_FALSE(broken->is_parsed());
  // The result counts the timelines that failed to parse. A jump to nowhere or an unknown name is
  // not a parse error, so only parse_errors is counted.
  EXPECT_EQ(library.parse_all(), 1u);
  EXPECT_TRUE(broken->is_parsed());
  EXPECT_FALSE(broken->is_ready());
  EXPECT_TRUE(library.find("fine")->is_ready());  // a broken neighbour changes nothing for it
  EXPECT_EQ(library.find("fine")->storage_path(), "story/fine.timeline");
  // The key is the storage path with the event's index put directly after it.
  EXPECT_EQ(library.find("fine")->event_key(1), "story/fine.timeline1");
}

TEST(JsonValue, KeepsKeyOrderAndAllowsComments) {
  auto v = parse_json_value("// story\n{\"b\": 1, \"a\": [true, null, 2.5, \"x\"], \"big\": 18446744073709551615}");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->as_dict().keys(), (std::vector<std::string>{"b", "a", "big"}));
  EXPECT_EQ(v->as_dict().get("a"), Value::list({true, nullptr, 2.5, "x"}));
  // This number is 2^64 - 1, too large for a signed 64-bit integer, so it is kept as a real.
  EXPECT_TRUE(v->as_dict().get("big").is_real());
  std::string error;
  EXPECT_FALSE(parse_json_value("{\"a\": }", &error));
  EXPECT_NE(error.find("malformed JSON"), std::string::npos);
}

}  // namespace
}  // namespace zad
