/*
 * Exercises the tool that walks a content folder, maps the relative path of each identified scene
 * file to its uid, and writes that map as JSON. collect gathers the map, to_text fixes its exact
 * form, and generate writes the result to a file and reports through the log. The first tests work
 * in temporary folders; the last reads the repository's own map and checks that parsing and
 * rewriting leave it unchanged.
 */
#include "game/tools/scene_uid_map.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zad::game {
namespace {

// Binary mode keeps the line ends as they are on disk, so comparisons are byte for byte. A file
// that cannot be opened gives an empty string.
std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SceneUidMapTest, EveryIdentifiedSceneButDotFilesSortedWithTwoSpacesAndANewline) {
  testing::TempDir content;
  content.write("rooms/kitchen.json", R"(// a comment, as scene files may have
    {"uid": "uid://kitchen", "root": {"name": "Kitchen", "type": "Node2D"}})");
  // Written second and with its uid after the root: neither order may matter, and "a.json" still
  // sorts before "rooms/kitchen.json".
  content.write("a.json", R"({"root": {"name": "A", "type": "Node"}, "uid": "uid://a"})");
  content.write("rooms/.draft.json", R"({"uid": "uid://draft", "root": {"name": "D", "type": "Node"}})");
  content.write(".editor/cache.json", R"({"uid": "uid://cache", "root": {"name": "C", "type": "Node"}})");
  content.write("rooms/outline.json", R"({"uid": "uid://outline", "type": "ShaderMaterial"})");
  content.write("rooms/no_uid.json", R"({"root": {"name": "N", "type": "Node"}})");
  content.write("rooms/bad_uid.json", R"({"uid": "kitchen", "root": {"name": "N", "type": "Node"}})");
  content.write("rooms/broken.json", R"({"uid": "uid://broken", "root": )");
  content.write("rooms/notes.txt", R"({"uid": "uid://notes", "root": {}})");

  const auto map = scene_uid_map::collect(content.path());
  EXPECT_EQ(scene_uid_map::to_text(map),
            "{\n"
            "  \"a.json\": \"uid://a\",\n"
            "  \"rooms/kitchen.json\": \"uid://kitchen\"\n"
            "}\n");
}

TEST(SceneUidMapTest, AProjectWithoutScenesIsAnEmptyObject) {
  testing::TempDir content;
  content.write("images/readme.txt", "nothing here");
  EXPECT_EQ(scene_uid_map::to_text(scene_uid_map::collect(content.path())), "{}\n");
}

TEST(SceneUidMapTest, WritingReportsTheCountOrTheFileItCannotOpen) {
  testing::TempDir content;
  content.write("a.json", R"({"uid": "uid://a", "root": {"name": "A", "type": "Node"}})");
  testing::LogCapture log;

  const auto output = content.path() / "common" / "scene_uid_map.json";
  // The output's folder is made beforehand, so this test says nothing about whether generate would
  // create it.
  std::filesystem::create_directories(output.parent_path());
  ASSERT_TRUE(scene_uid_map::generate(content.path(), output));
  EXPECT_TRUE(log.contains("Scene UID map written with 1 entries to " + output.string()));
  EXPECT_EQ(read(output), "{\n  \"a.json\": \"uid://a\"\n}\n");

  // A folder in the output's place cannot be opened as a file; nothing is touched.
  const auto blocked = content.path() / "blocked";
  std::filesystem::create_directories(blocked);
  EXPECT_FALSE(scene_uid_map::generate(content.path(), blocked));
  EXPECT_TRUE(log.contains("ERROR: Failed to open " + blocked.string() + " for writing"));
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
}

TEST(SceneUidMapTest, TheCommittedMapHasTheFileFormat) {
  // The content's own map, as the tool writes it (that it is current is the scene_uid_map_up_to_date test).
  const std::string path = testing::repo_path(std::string("content/") + scene_uid_map::CONTENT_PATH);
  const std::string text = read(path);
  // Stops here and prints the path when the file could not be read, since parsing empty text would
  // throw without naming it.
  ASSERT_FALSE(text.empty()) << path;
  std::map<std::string, std::string> parsed;
  auto j = nlohmann::json::parse(text);
  ASSERT_TRUE(j.is_object());
  for (auto it = j.begin(); it != j.end(); ++it) parsed[it.key()] = it.value().get<std::string>();
  // The trip through a sorted map must give back the same bytes, so a hand edit that breaks the
  // key order, the two-space indent or the final newline fails here.
  EXPECT_EQ(scene_uid_map::to_text(parsed), text);
  EXPECT_EQ(parsed.at("story/backgrounds/desk_close_up/desk_close_up.json"), "uid://desk_close_up");
}

}  // namespace
}  // namespace zad::game
