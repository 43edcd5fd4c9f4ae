/*
 * Checks which unlock keys a background scene records on entering the tree, and where the
 * identifier among them comes from. The keys are the scene's path and its uid. The uid is taken
 * from the scene map file and, when that gives no usable entry, from the loader. The map is kept
 * in static state after the first read, so the tests have to forget it whenever they need a fresh
 * one.
 */
#include "game/ui/common/basic_narrative_background.h"

#include <gtest/gtest.h>

#include "engine/resources/packed_scene.h"
#include "game/services/file.h"
#include "game/stages/rooms/apartment/props_test_tree.h"

namespace zad::game {
namespace {

constexpr const char* SCENE = "story/backgrounds/seen/seen.json";
constexpr const char* SCENE_TEXT = R"({"uid": "uid://seen_background",
  "root": {"name": "Seen", "type": "BasicNarrativeBackground"}})";

class BasicNarrativeBackgroundTest : public testing::PropsTestTree {
protected:
  BasicNarrativeBackgroundTest() {
    // A map remembered from an earlier test would otherwise answer for this one; the destructor
    // does the same for the tests that follow.
    BasicNarrativeBackground::forget_scene_uid_map();
    write_content(SCENE, SCENE_TEXT);
  }
  ~BasicNarrativeBackgroundTest() override { BasicNarrativeBackground::forget_scene_uid_map(); }

  // Gives null when the scene does not load, which the callers assert against before they look at
  // the unlocks.
  Node* show(const std::string& path) {
    auto scene = loader.load_as<PackedScene>(path);
    return scene ? root()->add_child(scene->instantiate()) : nullptr;
  }
  bool unlocked(const std::string& key) { return file().is_unlockable_unlocked("scenes/" + key); }
};

TEST_F(BasicNarrativeBackgroundTest, EnteringUnlocksThePathAndTheIdentifier) {
  EXPECT_FALSE(unlocked(SCENE));
  ASSERT_TRUE(show(SCENE));
  EXPECT_TRUE(unlocked(SCENE));
  EXPECT_TRUE(unlocked("uid://seen_background"));
}

TEST_F(BasicNarrativeBackgroundTest, TheMapNamesTheIdentifierAndIsReadOncePerRun) {
  // The map deliberately gives another uid than the scene file does, so the test can tell which
  // source won. The unrelated entry with the number 3 must not spoil the usable one.
  write_content(BasicNarrativeBackground::SCENE_UID_MAP,
                std::string(R"({")") + SCENE + R"(": "uid://from_the_map", "other.json": 3})");
  ASSERT_TRUE(show(SCENE));
  EXPECT_TRUE(unlocked("uid://from_the_map"));
  EXPECT_FALSE(unlocked("uid://seen_background"));

  // Rewritten during the run: the map read first still counts.
  write_content(BasicNarrativeBackground::SCENE_UID_MAP, std::string(R"({")") + SCENE + R"(": "uid://second"})");
  EXPECT_EQ(BasicNarrativeBackground::identifier_for(SCENE), "uid://from_the_map");
}

TEST_F(BasicNarrativeBackgroundTest, ABrokenMapOrAnUnusableEntryFallsBackToTheLoader) {
  // The first two texts are not JSON objects and are reported. The last two are proper objects
  // whose entry is empty or not a string, which falls back without a message.
  const struct {
    const char* map;
    bool reported;
  } cases[] = {
      {"[1, 2]", true},
      {"{not json", true},
      {R"({"story/backgrounds/seen/seen.json": ""})", false},
      {R"({"story/backgrounds/seen/seen.json": 7})", false},
  };
  for (const auto& c : cases) {
    // The map is read once, so without this the later rows would be answered from the first row's
    // result.
    BasicNarrativeBackground::forget_scene_uid_map();
    write_content(BasicNarrativeBackground::SCENE_UID_MAP, c.map);
    log.clear();
    EXPECT_EQ(BasicNarrativeBackground::seen_keys(SCENE), (std::vector<std::string>{SCENE, "uid://seen_background"}))
        << c.map;
    EXPECT_EQ(log.contains("ERROR: common/scene_uid_map.json is not a JSON object"), c.reported) << c.map;
  }
}

TEST_F(BasicNarrativeBackgroundTest, KeysOfAnIdentifierPathAnUnknownSceneAndACodeBuiltBackground) {
  // A path that is already an identifier gives one key, not the same key twice.
  EXPECT_EQ(BasicNarrativeBackground::seen_keys("uid://seen_background"),
            (std::vector<std::string>{"uid://seen_background"}));
  EXPECT_EQ(BasicNarrativeBackground::seen_keys("story/backgrounds/nowhere.json"),
            (std::vector<std::string>{"story/backgrounds/nowhere.json"}));
  EXPECT_TRUE(BasicNarrativeBackground::seen_keys("").empty());

  // A background made in code comes from no scene file, so it has no key to record and the unlock
  // data must stay equal.
  const Value before = file().progress().meta_progress()->unlocks.data();
  add<BasicNarrativeBackground>("BuiltInCode");
  EXPECT_EQ(file().progress().meta_progress()->unlocks.data(), before);
}

}  // namespace
}  // namespace zad::game
