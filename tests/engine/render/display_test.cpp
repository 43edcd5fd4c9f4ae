/*
 * Checks how window points map to the 1920 x 1080 viewport, and how a Display behaves when opened
 * without a window. The mapping is tested through static functions that need no open display. The
 * headless test renders a tree and reads a pixel back, then checks that window mode, cursor and
 * mouse mode are still remembered.
 */
#include "engine/render/display.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene2d/color_rect.h"
#include "support/headless_tree.h"

namespace zad {
namespace {

DisplayOptions headless_options() {
  DisplayOptions options;
  options.headless = true;
  return options;
}

TEST(DisplayLetterbox, MapsWindowPointsIntoTheViewportWithTheAspectKept) {
  struct Case {
    Vector2 window, point, expected;
  };
  // The picture is scaled to fit and centred. In 1920 x 1440 it keeps its size and leaves 360
  // rows, 180 above and below, so y 1260 maps to 1080. In 2560 x 1080 each side bar is 320 wide,
  // so x 100 maps to 100 - 320 = -220: points in a bar are not clamped.
  const Case cases[] = {
      {{1920, 1080}, {100, 200}, {100, 200}},   {{960, 540}, {480, 270}, {960, 540}},  // half size: doubled
      {{1920, 1440}, {0, 180}, {0, 0}},                                                // taller: bars above and below
      {{1920, 1440}, {960, 1260}, {960, 1080}}, {{2560, 1080}, {320, 0}, {0, 0}},      // wider: bars left and right
      {{2560, 1080}, {100, 0}, {-220, 0}},  // in the bar: outside the viewport
  };
  for (const Case& c : cases) {
    Vector2 got = Display::window_to_viewport(c.point, c.window);
    EXPECT_TRUE(got.is_equal_approx(c.expected, 1e-9))
        << c.window.x << "x" << c.window.y << ": " << got.x << ", " << got.y;
  }
  EXPECT_EQ(Display::letterbox({1920, 1440}), Rect2(0, 180, 1920, 1080));
}

using DisplayHeadless = testing::HeadlessTree;

TEST_F(DisplayHeadless, RendersWithoutAWindowAndRemembersModesAndCursor) {
  Display display;
  ASSERT_TRUE(display.open(headless_options()));
  EXPECT_TRUE(display.is_headless());
  EXPECT_EQ(display.window_id(), 0u);
  auto* r = add<ColorRect>("r");
  r->set_size({1920, 1080});
  r->color = {0, 1, 0, 1};
  display.render(tree);
  EXPECT_EQ(display.renderer().pixel(5, 5), (Color{0, 1, 0, 1}));
  // With no window there is nothing to scale, so the point comes back unchanged.
  EXPECT_EQ(display.window_to_viewport({7, 9}), (Vector2{7, 9}));

  display.set_window_mode(WindowMode::Fullscreen);
  EXPECT_EQ(display.window_mode(), WindowMode::Fullscreen);
  auto cursor = Texture::filled(16, 16, {1, 1, 1, 1});
  display.set_custom_cursor(cursor, {3, 4});
  EXPECT_EQ(display.custom_cursor(), cursor);
  EXPECT_EQ(display.custom_cursor_hotspot(), (Vector2{3, 4}));
  display.set_custom_cursor(nullptr);
  EXPECT_EQ(display.custom_cursor(), nullptr);
  display.set_mouse_mode(MouseMode::Hidden);
  EXPECT_EQ(display.mouse_mode(), MouseMode::Hidden);
}

}  // namespace
}  // namespace zad
