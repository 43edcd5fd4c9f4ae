/*
 * Covers the helpers that search the node tree, attach click sounds to buttons, convert viewport
 * points and choose the mouse cursor. The tests build small node trees in the shared game tree and
 * check results through the sound player, the viewport and a headless display. The cursor tests
 * need their images and settings in place before the display opens and the services start, which
 * their fixture takes care of.
 */
#include "game/common/utils/ui_utils.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_stream_player.h"
#include "engine/audio/test_sounds.h"
#include "engine/files/image_io.h"
#include "engine/platform/platform.h"
#include "engine/platform/project_settings.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/node2d.h"
#include "engine/ui/button.h"
#include "engine/ui/check_button.h"
#include "engine/ui/texture_button.h"
#include "game/common/utils/utils.h"
#include "game/game_test_tree.h"
#include "game/services/sounds.h"

namespace zad::game {
namespace {

using UiUtilsTest = testing::GameTestTree;

TEST_F(UiUtilsTest, FindsNodesOfATypeAndItsDerivedTypesParentFirstRootIncluded) {
  auto* menu = add<Button>("Menu");  // a button can hold children too
  auto* box = menu->make_child<Node>("Box");
  auto* first = box->make_child<Button>("First");
  auto* toggle = box->make_child<CheckButton>("Toggle");
  box->make_child<TextureButton>("Picture");  // a BaseButton, not a Button
  auto* last = menu->make_child<Button>("Last");
  auto* nested = first->make_child<Button>("Nested");

  // The order is depth first: a button's own children come before its next sibling, so nested
  // stands between first and toggle. The CheckButton counts as a Button because it derives from
  // it.
  EXPECT_EQ(Utils::get_all_nodes_of_type(menu, "Button"), (std::vector<Node*>{menu, first, nested, toggle, last}));
  EXPECT_EQ(Utils::get_all_nodes_of_type(box, "CheckButton"), (std::vector<Node*>{toggle}));
  EXPECT_TRUE(Utils::get_all_nodes_of_type(box, "Sprite2D").empty());
  EXPECT_TRUE(Utils::get_all_nodes_of_type(nullptr, "Button").empty());
}

TEST_F(UiUtilsTest, RegisteredButtonsPlayTheClickSound) {
  const auto click = testing::make_wav(0.2);
  // The sound file is in place before start_services(), so it can be found however early the
  // sounds are loaded.
  write_content(Sounds::CLICK_SOUND, std::string(click.begin(), click.end()));
  start_services();
  auto* panel = add<Node>("Panel");
  auto* button = panel->make_child<Button>("Ok");
  button->set_size({200, 80});
  UiUtils::register_button_sounds(panel);
  EXPECT_FALSE(sounds().player()->is_playing());
  // Emitting the signal directly leaves out mouse handling, so the sound can come only from the
  // connection that register_button_sounds() made on the panel's child.
  button->pressed.emit();
  EXPECT_TRUE(sounds().player()->is_playing());
  EXPECT_EQ(sounds().player()->stream(), sounds().click_sound());
}

TEST_F(UiUtilsTest, MapsViewportPointsIntoTheItemsCanvas) {
  auto* world = add<Node2D>("World");
  auto* layer = add<CanvasLayer>("Layer");
  layer->offset = {100, 50};
  layer->scale = {2, 2};
  auto* overlay = layer->make_child<Node2D>("Overlay");
  // The camera scrolled by (300, 0) and zoomed in twice.
  Viewport::of(tree).set_canvas_transform(Transform2D::make({-600, 0}, 0.0, {2, 2}));

  // Without an item there is no canvas to map into, and the point comes back unchanged.
  EXPECT_EQ(UiUtils::viewport_to_canvas_position(nullptr, {10, 20}), (Vector2{10, 20}));
  // The inverse of the canvas transform: x is (400 + 600) / 2 = 500 and y is 300 / 2 = 150.
  EXPECT_TRUE(UiUtils::viewport_to_canvas_position(world, {400, 300}).is_equal_approx({500, 150}, 1e-9));
  // Under a CanvasLayer the layer's own transform applies and the camera has no effect: (300 -
  // 100) / 2 = 100 and (250 - 50) / 2 = 100.
  EXPECT_TRUE(UiUtils::viewport_to_canvas_position(overlay, {300, 250}).is_equal_approx({100, 100}, 1e-9));
}

class CursorTest : public UiUtilsTest {
protected:
  CursorTest() {
    const std::string torch = "ui/common/assets/images/cursors/tool_torch.png";
    EXPECT_TRUE(save_texture(torch));
    EXPECT_TRUE(save_texture("cursors/arrow.png"));
    settings.set(UiUtils::DEFAULT_CURSOR_SETTING, Value("cursors/arrow.png"));
    DisplayOptions options;
    options.headless = true;
    display.open(options);
    start_services();
  }

  bool save_texture(const std::string& path) {
    // The cursor paths contain folders that do not exist yet in the temporary content directory,
    // so they are created before the image is saved.
    std::filesystem::create_directories((content.path() / path).parent_path());
    return save_png(*Texture::filled(8, 8, {1, 1, 1, 1}), (content.path() / path).string());
  }
  // Gives "none" when no custom cursor was set, so a test can tell an untouched display from one
  // showing the default arrow.
  std::string cursor() const {
    return display.custom_cursor() ? display.custom_cursor()->resource_path() : std::string("none");
  }

  ProjectSettings settings;
  Display display;
  Platform platform;
};

TEST_F(CursorTest, TheTorchWhileTheFlashlightIsOnElseTheDefaultCursor) {
  // The flashlight variable has not been set to true at this point, so the cursor from the project
  // settings is chosen.
  UiUtils::reset_mouse_cursor();
  EXPECT_EQ(cursor(), "cursors/arrow.png");
  runner->set_variable(UiUtils::FLASHLIGHT_VARIABLE, Value(true));
  UiUtils::reset_mouse_cursor();
  EXPECT_EQ(cursor(), UiUtils::TORCH_CURSOR);
  runner->set_variable(UiUtils::FLASHLIGHT_VARIABLE, Value(false));
  UiUtils::reset_mouse_cursor();
  EXPECT_EQ(cursor(), "cursors/arrow.png");
}

TEST_F(CursorTest, NeverChangesOnATouchDevice) {
  platform.set_feature("mobile", true);
  EXPECT_TRUE(UiUtils::is_mobile_platform());
  runner->set_variable(UiUtils::FLASHLIGHT_VARIABLE, Value(true));
  UiUtils::reset_mouse_cursor();
  // With the flashlight on, a desktop would show the torch. "none" proves that neither the torch
  // nor the default cursor was set.
  EXPECT_EQ(cursor(), "none");
}

}  // namespace
}  // namespace zad::game
