/*
 * Checks that the first screen hands over to the title screen, and that it stays when the web
 * feature is on and the content pack cannot be mounted. Each test shows the bootstrap scene
 * through SceneManager, steps frames and reads the name of the current scene.
 */
#include "game/ui/bootstrap/bootstrap.h"

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "game/game_test_tree.h"
#include "game/stages/scene_manager.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

class BootstrapTest : public testing::GameTestTree {
protected:
  BootstrapTest() {
    write_content("ui/bootstrap/bootstrap.json",
                  R"({"uid": "uid://bootstrap", "root": {"name": "Bootstrap", "type": "Bootstrap"}})");
    // A bare Node stands for the title, so the change of screen is tested without the title's own
    // code.
    write_content("ui/title/title.json", R"({"uid": "uid://title", "root": {"name": "Title", "type": "Node"}})");
    start_services();
  }

  std::string screen() const { return tree.current_scene() ? tree.current_scene()->name() : ""; }

  Platform platform;
};

TEST_F(BootstrapTest, ChangesToTheTitleAtTheEndOfItsFirstFrame) {
  ASSERT_TRUE(SceneManager::show_screen(tree, "ui/bootstrap/bootstrap"));
  frames(1);
  EXPECT_EQ(screen(), "Bootstrap");  // swapped in at the end of this frame, ready since then
  frames(1);
  EXPECT_EQ(screen(), "Title");
}

TEST_F(BootstrapTest, OnTheWebAPackThatCannotBeMountedKeepsTheFirstScreen) {
  platform.set_feature("web", true);
  testing::LogCapture log;
  ASSERT_TRUE(SceneManager::show_screen(tree, "ui/bootstrap/bootstrap"));
  // Two frames are enough for the change when the web feature is off; ten would also show a late
  // one.
  frames(10);
  EXPECT_EQ(screen(), "Bootstrap");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"ERROR: Could not mount zad.zip"}));
}

}  // namespace
}  // namespace zad::game
