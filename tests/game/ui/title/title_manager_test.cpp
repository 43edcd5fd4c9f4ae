#include "game/ui/title/title_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/game_test_tree.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "narrative/saves/save_store.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

std::string title_scene(const std::string& start_room) {
  return R"({"uid": "uid://title", "root": {"name": "Title", "type": "title_manager",
    "properties": {"_fade": "Fade", "_start_game_room": ")" + start_room + R"("},
    "children": [
      {"name": "NewGameButton", "type": "Button",
       "properties": {"text": "New game", "position": [100, 100], "size": [300, 80]}},
      {"name": "Fade", "type": "ColorRectFade"}]}})";
}

class TitleManagerTest : public testing::GameTestTree {
protected:
  TitleManagerTest() {
    write_content("stages/main_scene/game.json",
                  R"({"uid": "uid://game", "root": {"name": "Game", "type": "SceneManager"}})");
    add_timeline(TitleManager::NEW_GAME_TIMELINE, "The boxes are in.\nA new apartment.\n");
    start_services();
  }

  void show_title(const std::string& start_room = "apartment/hallway/hallway") {
    write_content("ui/title/title.json", title_scene(start_room));
    ASSERT_TRUE(SceneManager::show_screen(tree, "ui/title/title"));
    frames(1);
    seconds(0.6);  // the fade in
  }

  void click_new_game() {
    mouse_button({250, 140}, true);
    mouse_button({250, 140}, false);
    frames(1);
  }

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
  EXPECT_FALSE(runner->saves().autosave_enabled());  // nothing autosaves on the title
  runner->variables().write("ZADRoute.day", Value(4));  // left over from an earlier game
  click_new_game();
  ASSERT_TRUE(runner->is_running());
  EXPECT_EQ(runner->current_timeline()->name(), "title_new_game");
  EXPECT_EQ(global().current_slot_name, file().default_slot_name());  // File's start set it

  global().current_slot_name = "Save 2";
  testing::LogCapture log;
  play_through_timeline();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Starting new game...",
                                                 "Setting starting room to apartment/hallway/hallway",
                                                 "Changing scene...", "Fading to Black"}));
  EXPECT_EQ(global().current_slot_name, file().default_slot_name());
  EXPECT_EQ(runner->get_variable("current_room_name"), Value("apartment/hallway/hallway"));
  EXPECT_EQ(runner->get_variable("ZADRoute.day"), Value(1));
  // The default slot starts over in the start room.
  const std::string slot = runner->saves().default_slot_name();
  EXPECT_TRUE(runner->saves().has_slot(slot));
  EXPECT_EQ(runner->saves().slot_info(slot).as_dict().get("room"), Value("apartment/hallway/hallway"));
  EXPECT_EQ(screen(), "Title");
  seconds(0.6);
  EXPECT_EQ(screen(), "Game");
}

TEST_F(TitleManagerTest, AnEmptyStartRoomEndsNewGameAfterItsTimeline) {
  show_title("");
  click_new_game();
  testing::LogCapture log;
  play_through_timeline();
  seconds(1.0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Starting new game..."}));
  EXPECT_EQ(screen(), "Title");
  EXPECT_EQ(runner->get_variable("current_room_name"), Value(""));
}

}  // namespace
}  // namespace zad::game
