// The rendering demo scene (tests/fixtures/render/demo.json) loaded from its scene file, drawn
// headless and in a window: the same frame both ways, with each of its parts visible.
#include <gtest/gtest.h>

#include "engine/files/content_fs.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/scene2d/animated_sprite2d.h"
#include "engine/scene2d/sprite2d.h"
#include "render_fixture.h"
#include "support/fixtures.h"
#include "support/log_capture.h"

namespace zad {
namespace {

class DemoScene : public testing::RenderTest {
protected:
  DemoScene() {
    EXPECT_TRUE(fs.mount(testing::fixture_dir("render")));
    auto scene = loader.load_as<PackedScene>("demo.json");
    if (scene) demo = root()->add_child(scene->instantiate());
  }
  testing::LogCapture log;
  ContentFS fs;
  ResourceLoader loader{&fs};
  Node* demo = nullptr;
};

TEST_F(DemoScene, ShowsTheLampTheOutlineTheCreatureAndTheVignette) {
  ASSERT_TRUE(demo) << ::testing::PrintToString(log.lines);
  auto* creature = demo->get_node_as<AnimatedSprite2D>("Creature");
  ASSERT_TRUE(creature);
  EXPECT_TRUE(creature->is_playing());
  render();
  keep_shot("demo");

  // The wall is one colour, tinted by the night and darkened by the vignette by distance from
  // the centre; points are compared with points as far from the centre.
  // The lamp at (1400, 420) lights the wall around it.
  EXPECT_GT(testing::luma(px(1400, 430)), testing::luma(px(520, 430)) + 0.15);
  // The vignette darkens the corners.
  EXPECT_LT(testing::luma(px(5, 5)), testing::luma(px(960, 540)) * 0.3);
  // The bed (300 x 160 at 700, 760; its picture starts 8 pixels in) has a light ring around it.
  const int top = 760 - 80 + 8;
  const double wall = testing::luma(px(700, top - 12));
  EXPECT_GT(testing::luma(px(700, top - 2)), wall + 0.2);
  EXPECT_NEAR(testing::luma(px(700, top - 6)), wall, 0.02);

  // The creature blinks at 4 frames per second.
  const Color open = px(700, 600);
  frames(16);
  EXPECT_EQ(creature->get_frame(), 1);
  render();
  EXPECT_FALSE(testing::near_color(px(700, 600), open, 10));
}

TEST_F(DemoScene, WindowShowsExactlyTheHeadlessFrame) {
  ASSERT_TRUE(demo) << ::testing::PrintToString(log.lines);
  Display display;
  DisplayOptions window;
  window.width = 1920;
  window.height = 1080;
  window.vsync = false;
  window.video_driver = "dummy";  // a window in memory: no display needed
  if (!display.open(window)) GTEST_SKIP() << "no video driver for a window";
  frames(3);
  display.render(tree);
  std::shared_ptr<Texture> shown = display.read_back_window();
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->width(), 1920);
  ASSERT_EQ(shown->height(), 1080);

  renderer.render(tree);  // the fixture's renderer, headless, same tree and time
  std::shared_ptr<Texture> headless = renderer.capture();
  EXPECT_TRUE(shown->pixels() == headless->pixels());
  EXPECT_TRUE(display.renderer().capture()->pixels() == headless->pixels());
}

}  // namespace
}  // namespace zad
