/*
 * Checks how one full screen replaces another, using three small screens written as content for
 * the test. A change is asked for directly on the current screen's manager or through the event
 * bus; the tests then advance time and look at the current screen, the darkness of its fade and
 * the log. The fixture shows screen_a before a test body runs, so its fade-in is already under
 * way, and a test that needs a clear screen waits for it first.
 */
#include "game/stages/scene_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/test_sounds.h"
#include "game/game_test_tree.h"
#include "game/services/events.h"
#include "game/services/music.h"
#include "game/ui/common/color_rect_fade.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

std::string screen_scene(const std::string& name) {
  return R"({"uid": "uid://)" + name + R"(", "root": {"name": ")" + name +
         R"(", "type": "SceneManager", "properties": {"_fade": "Fade"},
             "children": [{"name": "Fade", "type": "ColorRectFade"}]}})";
}

class SceneManagerTest : public testing::GameTestTree {
protected:
  SceneManagerTest() {
    for (const char* name : {"screen_a", "screen_b", "screen_c"}) {
      write_content(std::string("screens/") + name + ".json", screen_scene(name));
    }
    start_services();
    // Connected before the first screen is shown, so screen_a is the first entry in `built`.
    tree.node_added.connect([this](Node* node) {
      if (node->is_class("SceneManager")) built.push_back(node->name());
    });
    EXPECT_TRUE(SceneManager::show_screen(tree, "screens/screen_a"));
    frames(1);
  }

  SceneManager* screen() const { return dynamic_cast<SceneManager*>(tree.current_scene()); }
  std::string screen_name() const { return tree.current_scene() ? tree.current_scene()->name() : ""; }

  std::vector<std::string> built;
};

TEST_F(SceneManagerTest, ScreenIdentifiersNameSceneFiles) {
  struct Case {
    const char* identifier;
    const char* reference;
  };
  // Only a missing .json is added: a uid stays as it is, and the dot in odd.folder is not taken
  // for an extension.
  const Case cases[] = {
      {"ui/title/title", "ui/title/title.json"},       {"stages/main_scene/game", "stages/main_scene/game.json"},
      {"ui/title/title.json", "ui/title/title.json"},  {"uid://game", "uid://game"},
      {"odd.folder/screen", "odd.folder/screen.json"},
  };
  for (const Case& c : cases) EXPECT_EQ(SceneManager::screen_reference(c.identifier), c.reference) << c.identifier;

  EXPECT_TRUE(SceneManager::show_screen(tree, "uid://screen_b"));
  frames(1);
  EXPECT_EQ(screen_name(), "screen_b");
}

TEST_F(SceneManagerTest, AScreenThatCannotBeBuiltLeavesTheCurrentOne) {
  testing::LogCapture log;
  EXPECT_FALSE(SceneManager::show_screen(tree, "screens/missing"));
  frames(1);
  EXPECT_EQ(screen_name(), "screen_a");
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SceneManagerTest, OnReadyFadesInAndListensForScreenChanges) {
  ASSERT_NE(screen()->fade(), nullptr);
  // Halfway through a fade of about 0.5 s; the tolerance covers the frame the fixture already ran.
  seconds(0.25);
  EXPECT_NEAR(screen()->fade()->get_color().a, 0.5, 0.05);
  seconds(0.3);
  EXPECT_EQ(screen()->fade()->get_color(), ColorRectFade::CLEAR);
  EXPECT_EQ(events().game.change_scenes.connection_count(), 1u);
}

TEST_F(SceneManagerTest, ChangeScenesFadesMusicAndScreenThenUnpausesThenSwaps) {
  std::string error;
  auto stream = AudioStream::from_bytes(testing::make_wav(30.0), error);
  ASSERT_TRUE(stream) << error;
  music().play_track(stream);
  seconds(1.2);
  ASSERT_NEAR(music().output_volume(), 1.0, 1e-6);

  testing::LogCapture log;
  tree.set_paused(true);  // the pause menu's way back to the title changes scenes while paused
  bool completed = false;
  bool paused_at_completion = true;
  std::string screen_at_completion;
  // The closure is kept in a named variable because the coroutine reaches its captures through it
  // after it resumes; a temporary would be gone by then.
  auto watch = [&](Task change) -> Task {
    co_await change;
    completed = true;
    paused_at_completion = tree.is_paused();
    screen_at_completion = screen_name();
  };
  watch(screen()->change_scenes("screens/screen_b"));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Changing scene...", "Fading to Black"}));

  seconds(0.25);
  EXPECT_NEAR(music().output_volume(), 0.5, 0.05);  // the music fade runs beside the screen fade
  EXPECT_TRUE(tree.is_paused());
  EXPECT_EQ(screen_name(), "screen_a");

  while (!completed && tree.frame() < 200) frames(1);
  // The loop stops at frame 200, so a change that never completes fails here instead of hanging.
  ASSERT_TRUE(completed);
  EXPECT_FALSE(paused_at_completion);
  EXPECT_EQ(screen_at_completion, "screen_a");  // completes before the swap...
  EXPECT_EQ(screen_name(), "screen_b");         // ...which the same frame's end carries out
}

TEST_F(SceneManagerTest, AChangeToAScreenThatDoesNotExistSaysSoAndNeverFadesToBlack) {
  seconds(1.0);
  testing::LogCapture log;
  events().game.change_scenes.emit("screens/not_there");
  seconds(2.0);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"ERROR: Cannot change to screen 'screens/not_there': it does not exist"}));
  EXPECT_EQ(screen_name(), "screen_a");
  EXPECT_EQ(screen()->fade()->color.a, 0.0);
}

TEST_F(SceneManagerTest, TheEventBusChangesScreensAndOnlyTheLastOfTwoRequestsSwaps) {
  // The second request arrives 0.2 s into the first one's fade of about 0.5 s. Both log their
  // start, but screen_b never enters the tree.
  seconds(0.1);
  testing::LogCapture log;
  events().game.change_scenes.emit("screens/screen_b");
  seconds(0.2);
  events().game.change_scenes.emit("screens/screen_c");
  seconds(2.0);
  EXPECT_EQ(screen_name(), "screen_c");
  EXPECT_EQ(built, (std::vector<std::string>{"screen_a", "screen_c"}));
  EXPECT_EQ(log.count("Changing scene..."), 2u);
}

TEST_F(SceneManagerTest, ChangeScenesDuringTheFadeInFadesOutFromTheCurrentColour) {
  seconds(0.2);
  ColorRectFade* fade = screen()->fade();
  const double reached = fade->get_color().a;
  // About 0.2 s into a 0.5 s fade from black leaves an alpha near 0.6, so a fade-out that
  // restarted from clear or jumped to black would fail the checks one frame later.
  ASSERT_GT(reached, 0.4);
  ASSERT_LT(reached, 0.8);
  screen()->change_scenes("screens/screen_b");
  frames(1);
  EXPECT_GT(fade->get_color().a, reached);
  EXPECT_LT(fade->get_color().a, 1.0);
  seconds(0.4);
  EXPECT_EQ(screen_name(), "screen_a");  // the black fade takes its whole duration
  seconds(0.2);
  EXPECT_EQ(screen_name(), "screen_b");
}

}  // namespace
}  // namespace zad::game
