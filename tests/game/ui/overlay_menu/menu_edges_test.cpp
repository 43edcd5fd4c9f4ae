// Menu behaviour at its edges: when the pointer mode is applied, returning to the title while a
// timeline runs, the save tile's press and its delete button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/display.h"
#include "engine/resources/packed_scene.h"
#include "engine/ui/base_button.h"
#include "game/services/file.h"
#include "game/ui/overlay_menu/menu.h"
#include "game/ui/overlay_menu/save_slot.h"
#include "menus_fixture.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

DisplayOptions headless_options() {
  DisplayOptions options;
  options.headless = true;
  return options;
}

class MenuEdgesTest : public MenusTest {
protected:
  MenuEdgesTest() { add_timeline("long_talk", "One.\nTwo.\nThree.\n"); }
};

TEST_F(MenuEdgesTest, ThePointerModeIsAppliedOneFrameAfterOpeningAndAtOnceOnClosing) {
  Display display;
  ASSERT_TRUE(display.open(headless_options()));
  auto owned = std::make_unique<Menu>();
  owned->_set_mouse_mode_captured = true;
  Menu* menu = root()->add_child(std::move(owned));
  frames(1);
  display.set_mouse_mode(MouseMode::Visible);

  menu->open();
  EXPECT_EQ(display.mouse_mode(), MouseMode::Visible);
  frames(1);
  EXPECT_EQ(display.mouse_mode(), MouseMode::Captured);  // the tree runs: captured

  tree.set_paused(true);
  menu->close();
  EXPECT_EQ(display.mouse_mode(), MouseMode::Visible);  // paused: visible, at once
  tree.set_paused(false);

  // Without the setting the pointer is left as it is.
  menu->_set_mouse_mode_captured = false;
  display.set_mouse_mode(MouseMode::Captured);
  menu->open();
  frames(1);
  menu->close();
  EXPECT_EQ(display.mouse_mode(), MouseMode::Captured);
}

TEST_F(MenuEdgesTest, MainMenuFromTheGameAutosavesThenEndsTheTimelineThenChangesScreen) {
  // The title the menu leads to (a screen that does not exist is never changed to).
  write_content("ui/title/title.json", R"({"root": {"name": "Title", "type": "SceneManager"}})");
  show(false);
  runner->saves().set_autosave_enabled(true);
  ASSERT_FALSE(runner->saves().has_slot(runner->saves().default_slot_name()));
  ASSERT_TRUE(runner->start("long_talk"));
  frames(1);
  ASSERT_TRUE(runner->is_running());
  testing::LogCapture log;
  auto* main_menu = dynamic_cast<BaseButton*>(overlay()->find_child("MainMenuButton"));
  ASSERT_TRUE(main_menu);
  overlay()->open_save_menu();
  frames(1);
  main_menu->activate();
  EXPECT_FALSE(runner->is_running());
  const auto lines = log.lines;
  const auto at = [&](const std::string& text) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const std::string& l) { return l.find(text) != std::string::npos; }) -
           lines.begin();
  };
  const auto ending = at("Ending Timeline");
  const auto changing = at("Changing scene...");
  ASSERT_LT(ending, static_cast<long>(lines.size()));
  ASSERT_LT(changing, static_cast<long>(lines.size()));
  EXPECT_LT(ending, changing);
  // The autosave of the default slot was asked for on the way.
  EXPECT_TRUE(file().has_writes_pending());
  file().flush_saves();
  EXPECT_TRUE(runner->saves().has_slot(runner->saves().default_slot_name()));
}

TEST_F(MenuEdgesTest, ASaveTileRaisesItsSlotOnAPressAndItsDeleteButtonTintsThePicture) {
  write_content("test/tile.json",
                std::string(TILE).replace(std::string(TILE).find("uid://save_slot"), 15, "uid://tile_test"));
  auto scene = loader.load_as<PackedScene>("test/tile.json");
  ASSERT_TRUE(scene);
  SaveSlot* tile = root()->add_child(scene->instantiate_as<SaveSlot>());
  tile->set_size({200, 150});
  tile->set_slot_name("Save 3");
  frames(1);
  std::vector<std::string> pressed, deleted;
  tile->pressed.connect([&](const std::string& s) { pressed.push_back(s); });
  tile->delete_requested.connect([&](const std::string& s) { deleted.push_back(s); });

  mouse_button({100, 120}, true);
  mouse_button({100, 120}, false);
  frames(1);
  EXPECT_EQ(pressed, (std::vector<std::string>{"Save 3"}));

  // The delete button tints the picture while hovered and asks for the slot's deletion.
  auto* image = dynamic_cast<CanvasItem*>(tile->find_child("Image"));
  mouse_move({15, 15});
  seconds(0.3);
  const Color tinted = image->get_modulate();
  EXPECT_NEAR(tinted.r, 0.855469, 1e-3);
  EXPECT_NEAR(tinted.g, 0.590954, 1e-3);
  EXPECT_NEAR(tinted.b, 0.357559, 1e-3);
  mouse_button({15, 15}, true);
  mouse_button({15, 15}, false);
  frames(1);
  EXPECT_EQ(deleted, (std::vector<std::string>{"Save 3"}));
  EXPECT_EQ(pressed.size(), 1u);  // the delete button's press is not the tile's
  mouse_move({150, 60});
  seconds(0.3);
  EXPECT_EQ(image->get_modulate(), (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace zad::game
