/*
 * Checks how the overlay opens and closes its submenus, what the title changes about it, and how
 * its warning popups report back. Each overlay test shows a screen as title or game, drives the
 * overlay through its own calls or an input action, and reads back which named nodes are visible.
 * The check box test at the end stands alone and needs no tree.
 */
#include "game/ui/overlay_menu/overlay_menu.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/render/texture.h"
#include "game/services/events.h"
#include "game/ui/overlay_menu/custom_on_off_check_box.h"
#include "game/ui/overlay_menu/load_menu.h"
#include "game/ui/overlay_menu/save_menu.h"
#include "game/ui/overlay_menu/settings_menu.h"
#include "game/ui/overlay_menu/warning_popup.h"
#include "menus_fixture.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

class OverlayMenuTest : public MenusTest {
protected:
  // Counts only closes after this call, and a second call would count each close twice.
  void count_closes() {
    events().ui.menu_closed.connect([this] { ++closed; });
  }
  Menu* menu_buttons() const { return dynamic_cast<Menu*>(tree.root()->find_child("MenuButtons")); }
  // Dereferences the lookup, so the name has to exist in the scene.
  bool shown(const char* name) const { return overlay()->find_child(name)->is_visible(); }
  int closed = 0;
};

TEST_F(OverlayMenuTest, StartsHiddenWithNoSubmenuAndTheTitleHidesTheExtraMainMenuButton) {
  show(true);
  EXPECT_FALSE(overlay()->is_visible());
  EXPECT_FALSE(shown("SaveMenu"));
  EXPECT_FALSE(shown("LoadMenu"));
  EXPECT_FALSE(shown("SettingsMenu"));
  EXPECT_FALSE(shown("MMenuButton"));
}

TEST_F(OverlayMenuTest, TitleOverlayWithTheMenuButtonsAsWayBackClosesAndReopensThem) {
  show(true);
  count_closes();
  // The menu passed here is hidden while the submenu is open and shown again by close(), which
  // then forgets it.
  overlay()->open(menu_buttons());
  overlay()->open_load_menu();
  EXPECT_FALSE(menu_buttons()->is_visible());
  EXPECT_EQ(closed, 1);  // from the buttons' close
  EXPECT_TRUE(shown("LoadMenu"));
  EXPECT_FALSE(shown("SettingsMenu"));
  for (const char* row : {"SaveMenuButton", "LoadMenuButton", "SettingsButton", "ResumeButton", "MainMenuButton"}) {
    EXPECT_FALSE(shown(row)) << row;  // title mode: no button row
  }
  overlay()->close();
  EXPECT_FALSE(overlay()->is_visible());
  EXPECT_TRUE(menu_buttons()->is_visible());
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(overlay()->breadcrump(), nullptr);
}

TEST_F(OverlayMenuTest, EachOpenerLeavesExactlyOneSubmenuAndTheGameScreenShowsTheRow) {
  show(false);
  overlay()->open_settings_menu();
  EXPECT_TRUE(shown("SettingsMenu"));
  EXPECT_TRUE(shown("ResumeButton"));
  overlay()->open_save_menu();
  EXPECT_TRUE(shown("SaveMenu"));
  EXPECT_FALSE(shown("SettingsMenu"));
  // The thumbnail is prepared on opening the save menu and dropped again by close().
  EXPECT_TRUE(overlay()->save_menu()->thumbnail_prepared());
  overlay()->close();
  EXPECT_FALSE(overlay()->save_menu()->thumbnail_prepared());
  EXPECT_TRUE(shown("SaveMenu"));  // closing leaves the submenus as they were
}

TEST_F(OverlayMenuTest, ThePauseActionClosesOnlyTheTitleOverlay) {
  tree.input_map().add_action(OverlayMenu::PAUSE_ACTION);
  // Each round shows a fresh screen: the title overlay has to be gone after the action, the game
  // one still open.
  for (bool title : {true, false}) {
    show(title);
    overlay()->open_settings_menu();
    auto e = std::make_unique<InputEventAction>();
    e->action = OverlayMenu::PAUSE_ACTION;
    e->pressed = true;
    tree.push_input(std::move(e));
    frames(1);
    EXPECT_EQ(overlay()->is_visible(), !title) << title;
  }
}

TEST_F(OverlayMenuTest, ReturnFlipsThePauseOnTheGameScreen) {
  show(false);
  // Starts from a paused tree, so the flip has to end in a running one.
  tree.set_paused(true);
  overlay()->open_save_menu();
  frames(1);
  overlay()->_on_return_pressed();
  EXPECT_FALSE(tree.is_paused());
  EXPECT_FALSE(overlay()->is_visible());
}

TEST_F(OverlayMenuTest, PopupsCallTheirCallerBackByMethodName) {
  show(false);
  overlay()->open_save_menu();
  // Lets the refresh begun by opening run before the warning is asked for.
  frames(3);
  testing::LogCapture log;
  SaveMenu* save = overlay()->save_menu();
  // No slot of this name was made here; the warning opens from the name alone.
  save->ask_overwrite("Save 9");
  auto* popup = dynamic_cast<WarningPopup*>(overlay()->find_child("OverwriteWarning"));
  ASSERT_TRUE(popup->is_visible());
  EXPECT_EQ(popup->caller(), save);
  popup->_on_back_pressed();
  EXPECT_FALSE(popup->is_visible());
  EXPECT_EQ(save->overwrite_slot_name(), "");  // _on_overwrite_canceled ran
  EXPECT_TRUE(log.contains("Pressed Back"));
  // The delete warning names no Back method: Back only hides.
  LoadMenu* load = overlay()->load_menu();
  load->ask_delete("Save 9");
  auto* remove = dynamic_cast<WarningPopup*>(overlay()->find_child("DeleteWarning"));
  ASSERT_TRUE(remove->is_visible());
  remove->_on_back_pressed();
  EXPECT_FALSE(remove->is_visible());
}

// The signals in order: off to off is silent, the first toggle(true) sends true, the second
// nothing, and activate() flips the box and sends false.
TEST(CustomOnOffCheckBox, ToggleShowsTheMatchingImageAndSignalsOnlyChanges) {
  CustomOnOffCheckBox box;
  box._on_texture = Texture::filled(2, 2, Color{1, 1, 1, 1});
  box._off_texture = Texture::filled(2, 2, Color{0, 0, 0, 1});
  std::vector<bool> heard;
  box.toggled.connect([&heard](bool on) { heard.push_back(on); });
  box.toggle(false);  // already off
  EXPECT_TRUE(heard.empty());
  box.toggle(true);
  box.toggle(true);
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_EQ(box.shown_image(), box._on_texture);
  box.activate();  // a user toggle
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(box.shown_image(), box._off_texture);
}

}  // namespace
}  // namespace zad::game
