// The scene keys the content unlocks must name scenes the gallery can load: every room's
// background unlock and every gallery entry is the identifier of a scene file in the scene
// identifier map, and that file is a background (what the gallery shows).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace zad::game {
namespace {

namespace fs = std::filesystem;

// A content scene file: JSON after the leading comment lines.
nlohmann::json read_scene(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("//", 0) == 0) continue;
    text << line << '\n';
  }
  return nlohmann::json::parse(text.str(), nullptr, false);
}

void collect(const nlohmann::json& node, const char* key, std::vector<std::string>& out) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (it.key() == key && it.value().is_string() && !it.value().get<std::string>().empty()) {
        out.push_back(it.value().get<std::string>());
      } else {
        collect(it.value(), key, out);
      }
    }
  } else if (node.is_array()) {
    for (const auto& item : node) collect(item, key, out);
  }
}

TEST(UnlockKeysTest, EverySceneKeyTheContentUnlocksNamesALoadableBackground) {
  const fs::path content = testing::repo_path("content");
  const nlohmann::json map = read_scene(content / "common/scene_uid_map.json");
  ASSERT_TRUE(map.is_object());
  std::map<std::string, std::string> file_of;
  for (auto it = map.begin(); it != map.end(); ++it) file_of[it.value().get<std::string>()] = it.key();

  std::vector<std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    if (entry.path().extension() != ".json") continue;
    const nlohmann::json scene = read_scene(entry.path());
    if (scene.is_discarded()) continue;
    collect(scene, "_unlock_background_uid", keys);
    collect(scene, "_scene_uid", keys);
  }
  ASSERT_FALSE(keys.empty());
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(file_of.count(key)) << "no scene has the identifier";
    const nlohmann::json scene = read_scene(content / file_of[key]);
    ASSERT_FALSE(scene.is_discarded()) << file_of[key];
    EXPECT_EQ(scene["uid"], key);
    // A room's background is a plain one; a story picture has a script of its own built on it.
    const bool story_picture = file_of[key].rfind("story/backgrounds/", 0) == 0;
    if (!story_picture) EXPECT_EQ(scene["root"]["type"], "BasicNarrativeBackground") << file_of[key];
  }
}

}  // namespace
}  // namespace zad::game
