/*
 * Checks the room script command, which shows a named room from the title screen or in place of
 * another room. The fixture writes a small game screen, two rooms and a title, registers the
 * command with an AutomationDriver and starts on the title. Tests pass short scripts to run and
 * then read the exit code, the failure line and the current room.
 */
#include "game/stages/room_commands.h"

#include <gtest/gtest.h>

#include "engine/automation/automation_driver.h"
#include "game/stages/game_manager.h"
#include "game/story_test_tree.h"
#include "narrative/saves/save_store.h"

namespace zad::game {
namespace {

class RoomCommandsTest : public testing::StoryTestTree {
protected:
  RoomCommandsTest() : driver(tree) {
    write_content("stages/main_scene/game.json", R"({"uid": "uid://game", "root": {
      "name": "Game", "type": "main_scene", "properties": {"_fade": "UI/Fade"},
      "children": [{"name": "UI", "type": "CanvasLayer", "children": [
        {"name": "Fade", "type": "ColorRectFade"}]}]}})");
    // For a this writes stages/rooms/test/a.json with a root named Room_a; scripts ask for test/a,
    // and room() returns Room_a.
    for (const std::string name : {"a", "b"}) {
      write_content(
          "stages/rooms/test/" + name + ".json",
          R"({"uid": "uid://room_)" + name + R"(", "root": {"name": "Room_)" + name + R"(", "type": "Room"}})");
    }
    write_content("ui/title/title.json",
                  R"({"uid": "uid://title", "root": {"name": "Title", "type": "SceneManager"}})");
    start_services();
    register_room_commands(driver);
    // The line arrives as a view, so it is copied into a string that outlives the call.
    driver.set_failure_sink([this](std::string_view line) { failure = line; });
    EXPECT_TRUE(SceneManager::show_screen(tree, GameManager::TITLE_SCREEN));
    frames(2);
  }

  // Updates the driver and steps the tree in turn until the script ends, at most 3000 times. A
  // script that never ends gives -1, which differs from both exit codes the tests expect, 0 and 1.
  // The name room.zs is the one that failure lines begin with.
  int run(std::string_view script) {
    driver.load_text(script, "room.zs");
    for (int i = 0; i < 3000 && !driver.finished(); ++i) {
      driver.update();
      if (!driver.finished()) tree.step();
    }
    return driver.finished() ? driver.exit_code() : -1;
  }
  // Gives "none" both when another screen is current and when the game screen holds no room.
  std::string room() const {
    auto* game = dynamic_cast<GameManager*>(tree.current_scene());
    return game && game->current_room() ? game->current_room()->name() : "none";
  }

  AutomationDriver driver;
  std::string failure;
};

TEST_F(RoomCommandsTest, OpensTheGameScreenOnTheRoomThenSwapsRoomsInPlace) {
  runner->set_variable("ZADRoute.day", Value(4));
  ASSERT_EQ(run("room test/a\n"), 0) << failure;
  EXPECT_EQ(room(), "Room_a");
  EXPECT_EQ(runner->get_variable("ZADRoute.day"), Value(4));  // the variables as the script left them
  Node* screen = tree.current_scene();

  ASSERT_EQ(run("room test/b\n"), 0) << failure;
  EXPECT_EQ(room(), "Room_b");
  EXPECT_EQ(tree.current_scene(), screen);  // the same screen
  EXPECT_EQ(runner->get_variable("current_room_name"), Value("test/b"));
  // A door saves on the way out and in; the jump does not.
  EXPECT_FALSE(runner->saves().has_slot(runner->saves().default_slot_name()));
}

TEST_F(RoomCommandsTest, RefusesWhatItCannotShow) {
  add_story_timeline("talk", "Still talking.\n");
  struct Case {
    const char* script;
    const char* failure;
  } cases[] = {
      {"room\n", "room.zs:1: room needs a room name (e.g. apartment/bedroom/bedroom)"},
      {"room test/missing\n", "room.zs:1: room: there is no room file stages/rooms/test/missing.json"},
      {"timeline talk\nroom test/a\n", "room.zs:2: room: the timeline talk runs; let it end first (advance-all)"},
  };
  driver.register_command("timeline", [this](std::string_view args, CommandContext&) {
    return runner->start(args) ? CommandResult::done() : CommandResult::fail("no timeline");
  });
  for (const auto& c : cases) {
    failure.clear();
    EXPECT_EQ(run(c.script), 1) << c.script;
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(room(), "none");
  }
}

}  // namespace
}  // namespace zad::game
