// The first-start overlays of the title: consent, engine start and language select.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/resources/packed_scene.h"
#include "game/common/custom_resources/meta_progress.h"
#include "game/game_test_tree.h"
#include "game/services/file.h"
#include "game/services/languages.h"
#include "game/ui/title/engine_start.h"
#include "game/ui/title/language_button.h"
#include "game/ui/title/language_select.h"
#include "game/ui/title/privacy_agreement.h"
#include "narrative/runner/dialogue_runner.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

TEST(LanguageSelectTest, IdsMapToTheLanguageIndices) {
  // The lookup is an exact match: "EN" and "en " with a trailing space fall to -1 just like an id
  // that is not in the list, so case and whitespace are not folded.
  const std::pair<const char*, int> cases[] = {{"en", 0}, {"de", 1},  {"ru", 2}, {"zh", 3},  {"tr", 4},
                                               {"es", 5}, {"fr", -1}, {"", -1},  {"EN", -1}, {"en ", -1}};
  for (auto [id, index] : cases) {
    SCOPED_TRACE(id);
    EXPECT_EQ(LanguageSelect::language_index(id), index);
  }
}

class FirstStartTest : public testing::GameTestTree {
protected:
  // The introduction timeline is registered before the services start, so that the language tests
  // can find it running once the overlay ends the first start.
  FirstStartTest() {
    add_timeline(LanguageSelect::INTRODUCTION_TIMELINE, "The engine hums.\n");
    start_services();
    frames(2);
  }

  // Returns null when the scene fails to load, which is why each test asserts the pointer before
  // using it. The tree holds the instance; the caller gets a plain pointer that is good while the
  // overlay stays under the root.
  template <typename T>
  T* add_overlay(const std::string& scene_json) {
    // A file of its own each time: scenes are cached by path.
    const std::string name = "overlay_" + std::to_string(++_overlays);
    write_content("ui/title/" + name + ".json", R"({"uid": "uid://)" + name + R"(", )" + scene_json.substr(1));
    auto scene = loader.load_as<PackedScene>("ui/title/" + name + ".json");
    if (!scene) return nullptr;
    T* overlay = root()->add_child(scene->instantiate_as<T>());
    frames(1);
    return overlay;
  }

  void click(Vector2 at) {
    mouse_button(at, true);
    mouse_button(at, false);
    frames(1);
  }

  MetaProgress& meta() { return *file().progress().meta_progress(); }

  int _overlays = 0;
};

TEST_F(FirstStartTest, EitherConsentAnswerIsStoredAndHidesTheOverlay) {
  // The x values pick the button: 250 lies in AgreeButton (100 to 400) and 650 in DisagreeButton
  // (500 to 800), while y 140 is inside both (100 to 180).
  for (auto [x, expected] : {std::pair{250.0f, true}, std::pair{650.0f, false}}) {
    SCOPED_TRACE(expected);
    // Starting from the opposite answer means the check below can pass only if the click wrote the
    // value.
    file().progress().game_context()->send_data = !expected;
    auto* overlay = add_overlay<PrivacyAgreement>(R"({"root": {"name": "PrivacyAgreement", "type": "privacy_agreement",
      "children": [
        {"name": "AgreeButton", "type": "Button", "properties": {"position": [100, 100], "size": [300, 80]}},
        {"name": "DisagreeButton", "type": "Button", "properties": {"position": [500, 100], "size": [300, 80]}}]}})");
    ASSERT_TRUE(overlay);
    click({x, 140});
    EXPECT_EQ(file().progress().game_context()->send_data, expected);
    EXPECT_FALSE(overlay->is_visible());
    // Both passes use the same button rectangles, so the old overlay leaves the tree before the
    // next one is added.
    root()->remove_child(overlay);
  }
}

TEST_F(FirstStartTest, TheEngineStartsLightsUpAndTheOverlayGoesFiveSecondsLater) {
  auto* overlay = add_overlay<EngineStart>(R"({"root": {"name": "EngineStart", "type": "engine_start", "children": [
      {"name": "Lights", "type": "Control"}, {"name": "LightShine", "type": "Control"}, {"name": "Steam", "type": "Control"},
      {"name": "EngineStartButton", "type": "Button", "properties": {"position": [100, 100], "size": [300, 80]}}]}})");
  ASSERT_TRUE(overlay);
  Node* lights = overlay->find_child("Lights");
  // The scene text sets no visibility for Lights, so the overlay itself has to have hidden it by
  // now.
  EXPECT_FALSE(lights->is_visible());
  click({250, 140});
  EXPECT_TRUE(lights->is_visible());
  EXPECT_TRUE(overlay->find_child("Steam")->is_visible());
  EXPECT_FALSE(overlay->find_child("EngineStartButton")->is_visible());
  // The two waits bracket the five seconds: still visible after 4.8, gone after 5.2.
  seconds(4.8);
  EXPECT_TRUE(overlay->is_visible());
  seconds(0.4);
  EXPECT_FALSE(overlay->is_visible());
}

// One button carries an id the index table knows and the other one it does not. Their rectangles
// do not overlap, so a click at x 250 chooses "de" and one at x 650 chooses "xx".
std::string language_select_scene() {
  return R"({"root": {"name": "LanguageSelect", "type": "language_select", "children": [
      {"name": "LanguageButton_de", "type": "language_button", "properties": {"_language_id": "de"}, "children": [
        {"name": "Button", "type": "Button", "properties": {"position": [100, 100], "size": [300, 80]}}]},
      {"name": "LanguageButton_xx", "type": "language_button", "properties": {"_language_id": "xx"}, "children": [
        {"name": "Button", "type": "Button", "properties": {"position": [500, 100], "size": [300, 80]}}]}]}})";
}

TEST_F(FirstStartTest, ChoosingALanguageStoresItAndEndsTheFirstStartWithTheIntroduction) {
  auto* overlay = add_overlay<LanguageSelect>(language_select_scene());
  ASSERT_TRUE(overlay);
  ASSERT_FALSE(meta().game_started);
  click({250, 140});
  // Index 1 is "de" in the table of language_index.
  EXPECT_EQ(languages().current_index(), 1);
  EXPECT_TRUE(meta().game_started);
  EXPECT_FALSE(overlay->is_visible());
  ASSERT_TRUE(runner->is_running());
  EXPECT_EQ(runner->current_timeline()->name(), LanguageSelect::INTRODUCTION_TIMELINE);
}

TEST_F(FirstStartTest, AnUnknownLanguageKeepsTheLanguageAndStillEndsTheFirstStart) {
  auto* overlay = add_overlay<LanguageSelect>(language_select_scene());
  ASSERT_TRUE(overlay);
  const int before = languages().current_index();
  // The capture starts after the overlay is built, and the message is searched for among the
  // captured lines, so other lines logged by the click do not matter.
  testing::LogCapture log;
  click({650, 140});
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "ERROR: language locale id not found"), log.lines.end());
  EXPECT_EQ(languages().current_index(), before);
  // From here on the outcome equals that of a known language: a bad id must not leave the player
  // stuck in the first start.
  EXPECT_TRUE(meta().game_started);
  EXPECT_FALSE(overlay->is_visible());
  EXPECT_TRUE(runner->is_running());
}

}  // namespace
}  // namespace zad::game
