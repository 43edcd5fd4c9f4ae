/*
 * Drives the whole title screen with simulated clicks and time, and checks what each menu button
 * leads to. The fixture writes a small title scene whose buttons sit at fixed rows, shows it
 * through SceneManager and waits out the fade in; the tests then click by position. Actions that
 * leave the title run in stages, with a timeline for new game and exit, then a fade, then the
 * scene change or quit, so the checks are placed between those stages. Variables, save slots and
 * the current slot name are shared through the runner and the services, and several tests plant a
 * wrong value there first to prove that the title replaces it.
 */
#include "game/ui/title/title_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/scene_tree.h"
#include "engine/files/image_io.h"
#include "engine/platform/platform.h"
#include "engine/platform/project_settings.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/common/utils/ui_utils.h"
#include "game/game_test_tree.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "game/ui/overlay_menu/menu.h"
#include "game/ui/overlay_menu/overlay_menu.h"
#include "narrative/saves/save_store.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

DisplayOptions headless_options() {
  DisplayOptions options;
  options.headless = true;
  return options;
}

// The name doubles as the text, and y sets the row. Each button covers x 100 to 400 and 80 units
// of height, so rows 100 apart leave a gap of 20 between them.
std::string button(const std::string& name, int y) {
  return R"({"name": ")" + name + R"(", "type": "Button",
       "properties": {"text": ")" +
         name + R"(", "position": [100, )" + std::to_string(y) + R"(], "size": [300, 80]}})";
}

// ReturnButton covers x 1500 to 1700 and y 900 to 980, well clear of the menu rows, so a click
// there cannot land on a menu button.
std::string panel(const std::string& name) {
  return R"({"name": ")" + name + R"(", "type": "Menu", "children": [
       {"name": "ReturnButton", "type": "Button", "properties": {"position": [1500, 900], "size": [200, 80]}}]})";
}

// The title's shape: the menu buttons (Continue and Exit with their own rows), the panels, an
// overlay in title mode with a button of the same name as the menu's Settings, and the fade.
std::string title_scene(const std::string& start_room) {
  // The room is pasted into the JSON text as it is, so it must not contain characters that need
  // escaping. An empty string is valid and gives an empty property.
  return R"({"uid": "uid://title", "root": {"name": "Title", "type": "title_manager",
    "properties": {"_fade": "Fade", "_settings_menu": "OverlayMenu", "_start_game_room": ")" +
         start_room + R"("},
    "children": [
      {"name": "MenuButtons", "type": "Menu", "children": [)" +
         button("NewGameButton", 100) + "," + button("ContinueButton", 200) + "," + button("LoadButton", 300) + "," +
         button("SettingsButton", 400) + "," + button("GalleryButton", 500) + "," + button("CreditsButton", 600) + "," +
         button("ExitButton", 700) + R"(]},
      {"name": "VersionLabel", "type": "Label"},
      )" +
         panel("GalleryPanel") + "," + panel("CreditsPanel") + R"(,
      {"name": "OverlayMenu", "type": "OverlayMenu", "properties": {"_is_title": true}, "children": [
        {"name": "SettingsButton", "type": "Button"}]},
      {"name": "Fade", "type": "ColorRectFade"}]}})";
}

class TitleManagerTest : public testing::GameTestTree {
protected:
  // The game scene is a bare SceneManager named "Game", just enough for a scene change to have a
  // target that screen() can recognise. The two timelines are registered before the services
  // start.
  TitleManagerTest() {
    write_content("stages/main_scene/game.json",
                  R"({"uid": "uid://game", "root": {"name": "Game", "type": "SceneManager"}})");
    add_timeline(TitleManager::NEW_GAME_TIMELINE, "The boxes are in.\nA new apartment.\n");
    add_timeline(TitleManager::GOODBYE_TIMELINE, "Leaving already?\n");
    start_services();
  }

  // The path is the same on every call and scenes are cached by path, so keep to one start_room
  // within a test. Nodes fetched before a second call belong to the previous title and must be
  // fetched again.
  void show_title(const std::string& start_room = "apartment/hallway/hallway") {
    write_content("ui/title/title.json", title_scene(start_room));
    // A failed ASSERT in a helper returns from the helper alone; the calling test carries on.
    ASSERT_TRUE(SceneManager::show_screen(tree, "ui/title/title"));
    frames(1);
    seconds(0.6);  // the fade in
  }

  void click(Vector2 at) {
    mouse_button(at, true);
    mouse_button(at, false);
    frames(1);
  }
  void click_new_game() { click({250, 140}); }
  // Aims at the middle of a button: row 300 gives the point (250, 340), inside the 300 to 380 that
  // the button covers.
  void click_row(int y) { click({250, static_cast<float>(y + 40)}); }

  template <typename T = Node>
  T* node(const std::string& path) const {
    // Gives null when there is no current scene or when the node is not a T, so a test that
    // dereferences the result relies on both.
    return dynamic_cast<T*>(tree.current_scene() ? tree.current_scene()->get_node(path) : nullptr);
  }

  // Stops after twenty advances, so a timeline that does not end shows up as a failed assertion
  // instead of a hang.
  void play_through_timeline() {
    for (int i = 0; i < 20 && runner->is_running(); ++i) {
      runner->advance();
      frames(1);
    }
    ASSERT_FALSE(runner->is_running());
  }

  std::string screen() const { return tree.current_scene() ? tree.current_scene()->name() : ""; }
};

TEST_F(TitleManagerTest, NewGamePlaysItsTimelineThenResetsTheRunAndChangesToTheGame) {
  show_title();
  EXPECT_FALSE(runner->saves().autosave_enabled());     // nothing autosaves on the title
  runner->variables().write("ZADRoute.day", Value(4));  // left over from an earlier game
  click_new_game();
  ASSERT_TRUE(runner->is_running());
  EXPECT_EQ(runner->current_timeline()->name(), "title_new_game");
  EXPECT_EQ(global().current_slot_name, file().default_slot_name());  // File's start set it

  // A different slot is put in place so that the later check proves that starting a new game goes
  // back to the default one.
  global().current_slot_name = "Save 2";
  // Created after the click, so the exact comparison below covers just what happens once the
  // timeline is being played through.
  testing::LogCapture log;
  play_through_timeline();
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"Starting new game...", "Setting starting room to apartment/hallway/hallway",
                                      "Changing scene...", "Fading to Black"}));
  EXPECT_EQ(global().current_slot_name, file().default_slot_name());
  EXPECT_EQ(runner->get_variable("current_room_name"), Value("apartment/hallway/hallway"));
  // The leftover 4 has been replaced by the starting value 1, which shows that the run's variables
  // were reset.
  EXPECT_EQ(runner->get_variable("ZADRoute.day"), Value(1));
  // The default slot starts over in the start room.
  const std::string slot = runner->saves().default_slot_name();
  EXPECT_TRUE(runner->saves().has_slot(slot));
  EXPECT_EQ(runner->saves().slot_info(slot).as_dict().get("room"), Value("apartment/hallway/hallway"));
  // The timeline is over but the fade is still running, so the title has to be the current scene
  // until the wait below.
  EXPECT_EQ(screen(), "Title");
  seconds(0.6);
  EXPECT_EQ(screen(), "Game");
}

TEST_F(TitleManagerTest, AnEmptyStartRoomEndsNewGameAfterItsTimeline) {
  show_title("");
  click_new_game();
  testing::LogCapture log;
  play_through_timeline();
  // Longer than the 0.6 seconds that are enough for the scene change in the other tests, so a
  // delayed change would be caught here.
  seconds(1.0);
  // The sequence stops after its first message: no room is set and no fade is logged.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Starting new game..."}));
  EXPECT_EQ(screen(), "Title");
  EXPECT_EQ(runner->get_variable("current_room_name"), Value(""));
}

TEST_F(TitleManagerTest, ContinueIsShownOnlyWithTheDefaultSlotAndLoadsItOnceTheScreenIsBlack) {
  show_title();
  EXPECT_FALSE(node<Button>("MenuButtons/ContinueButton")->is_visible());
  // Clicks the spot where the hidden button lies, to show that it does not react.
  click_row(200);
  seconds(1.0);
  EXPECT_EQ(screen(), "Title");  // no default slot: nothing happens

  // A game saved in the default slot, then a later visit of the title.
  const std::string slot = file().default_slot_name();
  runner->variables().write("current_room_name", Value("apartment/kitchen/kitchen"));
  ASSERT_EQ(file().save_game(slot), FileError::Ok);
  file().flush_saves();  // written off the main loop
  // Clearing the variable after the save means that the kitchen can come back only by loading the
  // slot.
  runner->variables().write("current_room_name", Value(""));
  show_title();
  auto* continue_button = node<Button>("MenuButtons/ContinueButton");
  ASSERT_TRUE(continue_button->is_visible());
  EXPECT_FALSE(continue_button->is_disabled());
  click_row(200);
  EXPECT_EQ(runner->get_variable("current_room_name"), Value(""));  // not loaded before the black
  seconds(0.6);
  EXPECT_EQ(screen(), "Game");
  EXPECT_EQ(runner->get_variable("current_room_name"), Value("apartment/kitchen/kitchen"));
  EXPECT_EQ(global().current_slot_name, slot);
}

TEST_F(TitleManagerTest, LoadAndSettingsOpenTheTitleOverlayWithTheMenuAsItsWayBack) {
  show_title();
  auto* menu = node<Menu>("MenuButtons");
  auto* overlay = node<OverlayMenu>("OverlayMenu");
  ASSERT_TRUE(menu && overlay);
  EXPECT_TRUE(menu->is_visible());
  EXPECT_FALSE(overlay->is_visible());
  // 300 is the row of LoadButton and 400 that of SettingsButton; both must end in the same overlay
  // state.
  for (int row : {300, 400}) {
    SCOPED_TRACE(row);
    click_row(row);
    EXPECT_TRUE(overlay->is_visible());
    EXPECT_FALSE(menu->is_visible());
    // The overlay remembers the menu it was opened from, and close() brings that menu back.
    EXPECT_EQ(overlay->breadcrump(), menu);
    overlay->close();
    EXPECT_TRUE(menu->is_visible());
    EXPECT_FALSE(overlay->is_visible());
  }
}

TEST_F(TitleManagerTest, GalleryAndCreditsPanelsReturnToTheMenu) {
  show_title();
  auto* menu = node<Menu>("MenuButtons");
  for (auto [row, name] : {std::pair{500, "GalleryPanel"}, std::pair{600, "CreditsPanel"}}) {
    SCOPED_TRACE(name);
    auto* panel = node<Menu>(name);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->is_visible());
    click_row(row);
    EXPECT_TRUE(panel->is_visible());
    EXPECT_FALSE(menu->is_visible());
    // The middle of the panel's ReturnButton.
    click({1600, 940});
    EXPECT_FALSE(panel->is_visible());
    EXPECT_TRUE(menu->is_visible());
  }
}

TEST_F(TitleManagerTest, ExitQuitsAfterTheGoodbyeTimelineAndTheFade) {
  show_title();
  EXPECT_TRUE(node("MenuButtons/ExitButton")->is_visible());
  click_row(700);
  ASSERT_TRUE(runner->is_running());
  EXPECT_EQ(runner->current_timeline()->name(), TitleManager::GOODBYE_TIMELINE);
  // Quitting waits for two things in turn, first the end of the timeline and then the fade, so the
  // request is checked after each step.
  EXPECT_FALSE(tree.quit_requested());
  play_through_timeline();
  EXPECT_FALSE(tree.quit_requested());  // the fade first
  seconds(0.6);
  EXPECT_TRUE(tree.quit_requested());
}

TEST_F(TitleManagerTest, TheWebBuildHasNoExitAndTheVersionIsTheProjectsOwn) {
  // The version is set before the title is shown, and the object stays in scope until the label
  // has been checked.
  ProjectSettings settings;
  settings.set("version", Value("7.3.1-test"));
  // The feature sits on the shared Platform object, so it is switched off again straight after the
  // title is built to keep it from reaching other tests. The exit button must stay hidden even
  // then, since its visibility was settled when the title was shown.
  Platform::current().set_feature("web", true);
  show_title();
  Platform::current().set_feature("web", false);
  EXPECT_FALSE(node("MenuButtons/ExitButton")->is_visible());
  EXPECT_EQ(node<Label>("VersionLabel")->get_text(), "7.3.1-test");
}

TEST_F(TitleManagerTest, TheTitleShowsTheProjectsPointerEvenWithTheTorchOn) {
  Display display;
  ASSERT_TRUE(display.open(headless_options()));
  // A torch image that the game screen would show.
  std::filesystem::create_directories((content.path() / UiUtils::TORCH_CURSOR).parent_path());
  // The parent folders are created first because the image is written straight into the content
  // directory.
  ASSERT_TRUE(save_png(*Texture::filled(8, 8, Color{1, 1, 0, 1}), (content.path() / UiUtils::TORCH_CURSOR).string()));
  runner->variables().write(UiUtils::FLASHLIGHT_VARIABLE, Value(true));
  UiUtils::reset_mouse_cursor();
  // Confirms that the torch pointer really is active. Without this, the null check after
  // show_title could pass with nothing having been replaced.
  ASSERT_NE(display.custom_cursor(), nullptr);
  show_title();
  EXPECT_EQ(display.custom_cursor(), nullptr);  // the project sets no pointer image of its own
}

}  // namespace
}  // namespace zad::game
