/*
 * Drives the game screen from its first room through room changes, slot loads, pausing and
 * leaving. The fixture writes a small game scene, two rooms and a title as content; show_game()
 * names a room in the story variables and shows the screen, and the tests then emit service events
 * or call the manager and let time run. What happened is read from the room on screen, the
 * current_room_name variable, the on_load counter and the filtered log, where the order of the
 * lines matters too.
 */
#include "game/stages/game_manager.h"

#include <gtest/gtest.h>

#include "engine/camera/default_camera_2d.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/stages/rooms/common/room.h"
#include "game/story_test_tree.h"
#include "game/ui/overlay_menu/overlay_menu.h"
#include "narrative/saves/save_store.h"

namespace zad::game {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* GAME_SCENE = R"({"uid": "uid://game", "root": {
  "name": "Game", "type": "main_scene",
  "properties": {"_fade": "UI/Fade", "_rooms_folder": "stages/rooms/"},
  "children": [
    {"name": "DefaultCamera2D", "type": "DefaultCamera2D"},
    {"name": "UI", "type": "CanvasLayer", "children": [
      {"name": "OverlayMenu", "type": "OverlayMenu"},
      {"name": "Fade", "type": "ColorRectFade"}]}]}})";

// room_id, not the file or node name, picks the entry timeline: test/a.json carries hallway, so on
// day 1 the room looks for zad_day1_hallway.
std::string room_scene(const std::string& name, const std::string& room_id) {
  return R"({"uid": "uid://)" + name + R"(", "root": {"name": ")" + name +
         R"(", "type": "Room", "properties": {"room_id": ")" + room_id + R"("}}})";
}

class GameManagerTest : public testing::StoryTestTree {
protected:
  GameManagerTest() {
    write_content("stages/main_scene/game.json", GAME_SCENE);
    write_content("stages/rooms/test/a.json", room_scene("RoomA", "hallway"));
    write_content("stages/rooms/test/b.json", room_scene("RoomB", "kitchen"));
    write_content("ui/title/title.json",
                  R"({"uid": "uid://title", "root": {"name": "Title", "type": "SceneManager"}})");
    start_services();
    frames(1);
    events().room.on_load.connect([this] { ++loads; });
  }

  // Shows the game screen with current_room_name set, and lets it settle.
  GameManager* show_game(const std::string& room = "test/a") {
    // The manager is not handed the first room: it asks with an empty name and falls back to
    // current_room_name, so the variable must be written before the screen is shown.
    runner->variables().write("current_room_name", Value(room));
    EXPECT_TRUE(SceneManager::show_screen(tree, "stages/main_scene/game"));
    frames(2);
    return game();
  }
  // Null while another screen, such as the title, is current; room_name() relies on that to answer
  // none.
  GameManager* game() const { return dynamic_cast<GameManager*>(tree.current_scene()); }
  std::string room_name() const {
    Node* room = game() ? game()->current_room() : nullptr;
    return room ? room->name() : "none";
  }
  std::string current_room_variable() const { return runner->get_variable("current_room_name").as_text(); }
  // Exact comparisons work only because unrelated log lines are filtered out; a new loading
  // message stays invisible to them until its text is listed here.
  Lines loading_lines() const {
    return only(log, {"Started loading", "Prepared room", "Added new room", "Fading to", "Failed to load", "WARNING",
                      "changing room", "Checking for timeline"});
  }

  testing::LogCapture log;
  int loads = 0;
};

TEST_F(GameManagerTest, TheScreenLoadsTheNamedRoomAndAnnouncesItAFrameLater) {
  runner->variables().write("current_room_name", Value("test/a"));
  ASSERT_TRUE(SceneManager::show_screen(tree, "stages/main_scene/game"));
  frames(1);  // swapped in: the room is added while the screen gets ready
  EXPECT_EQ(room_name(), "RoomA");
  EXPECT_EQ(current_room_variable(), "test/a");
  EXPECT_EQ(loads, 0);
  frames(1);
  EXPECT_EQ(loads, 1);
  // The room's entry check runs while it is added, before the line that says so.
  EXPECT_EQ(loading_lines(),
            (Lines{"Started loading room ", "Prepared room: stages/rooms/test/a.json",
                   "Checking for timeline zad_day1_hallway", "Added new room to the game", "Fading to Clear"}));
  // Being on the game screen is what turns these on; leaving for the title turns autosave off
  // again.
  EXPECT_TRUE(runner->saves().autosave_enabled());
  EXPECT_TRUE(runner->seen_history().enabled());
  EXPECT_TRUE(runner->save_history_in_state());
}

TEST_F(GameManagerTest, ARoomChangeFadesOutSwapsTheRoomAndFadesBackIn) {
  show_game();
  // A weak handle sees the old room destroyed without keeping it alive.
  Weak<Node> old_room = game()->current_room();
  // Set away from 1.0 so that the reset made by the room change shows.
  game()->default_camera()->set_transition_duration(0.5);
  log.clear();

  events().room.change_room.emit("test/b");
  EXPECT_DOUBLE_EQ(game()->default_camera()->get_transition_duration(), 1.0);
  EXPECT_EQ(room_name(), "none");  // taken out of the screen's hands at once
  // The new room comes only once the fade to black is over, so the swap happens in the dark.
  seconds(0.5);
  frames(2);
  EXPECT_FALSE(old_room.valid());
  EXPECT_EQ(room_name(), "RoomB");
  EXPECT_EQ(current_room_variable(), "test/b");
  seconds(1.0);
  // One from show_game() and one from the change.
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(loading_lines(),
            (Lines{"Started loading room test/b", "Fading to Black", "Prepared room: stages/rooms/test/b.json",
                   "Checking for timeline zad_day1_kitchen", "Added new room to the game", "Fading to Clear"}));
}

TEST_F(GameManagerTest, AChangeAskedForWhileARoomLoadsWaitsForItAndLeavesOneRoom) {
  auto rooms_on_screen = [this] {
    int n = 0;
    // Counts the children themselves, since current_room() names one room even if a second were
    // left on screen.
    for (const auto& child : game()->children()) n += dynamic_cast<Room*>(child.get()) ? 1 : 0;
    return n;
  };
  // Asked for in the black while the first change fades out, and again right after its room came.
  for (double delay : {0.2, 0.5 + 1.0 / 60.0}) {
    SCOPED_TRACE(delay);
    show_game("test/a");
    events().room.change_room.emit("test/b");
    seconds(delay);
    events().room.change_room.emit("test/a");
    seconds(4.0);
    EXPECT_EQ(room_name(), "RoomA");
    EXPECT_EQ(current_room_variable(), "test/a");
    EXPECT_EQ(rooms_on_screen(), 1);
    EXPECT_TRUE(log.contains("Fading to Clear"));
    log.clear();
  }
}

TEST_F(GameManagerTest, TheStopVariantEndsTheTimelineSoTheNewRoomCanStartItsOwn) {
  add_story_timeline("talk", "Still talking.\n");
  add_story_timeline("zad_day1_kitchen", "The kitchen.\n");
  show_game();

  // Left running, the timeline keeps the kitchen's entry from starting.
  runner->start("talk");
  events().room.change_room.emit("test/b");
  seconds(2.0);
  EXPECT_EQ(current_timeline(), "talk");
  EXPECT_TRUE(log.contains("Cannot play entry timeline, because there is a timeline already playing: Timeline(talk)"));

  // Asks for the kitchen although it is on screen already: the room is built again, and its entry
  // check runs a second time, now with no timeline in the way.
  events().room.change_room_and_stop_timeline.emit("test/b");
  EXPECT_EQ(current_timeline(), "none");
  seconds(2.0);
  EXPECT_EQ(current_timeline(), "zad_day1_kitchen");
  EXPECT_EQ(log.count("changing room and stopping timeline"), 1u);
}

TEST_F(GameManagerTest, LoadFailuresWarnAndChangeNothingElse) {
  show_game();
  log.clear();

  // Each refused call stops before the old room is touched, so RoomA is still there afterwards.
  game()->_rooms_folder = "";
  game()->load_room("test/b");
  // Restored so that the next call fails for its empty name and not for the folder.
  game()->_rooms_folder = "stages/rooms/";
  runner->variables().write("current_room_name", Value(""));
  game()->load_room("");
  EXPECT_EQ(room_name(), "RoomA");
  EXPECT_EQ(loading_lines(),
            (Lines{"Started loading room test/b", "WARNING: GameManager has no Rooms folder configured.",
                   "Started loading room ", "WARNING: Cannot load a room without a target name."}));

  // A room scene that does not load: the old room is gone, the name stays, no on_load.
  runner->variables().write("current_room_name", Value("test/a"));
  log.clear();
  events().room.change_room.emit("test/missing");
  seconds(2.0);
  EXPECT_EQ(room_name(), "none");
  EXPECT_EQ(current_room_variable(), "test/a");
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(log.contains("ERROR: Failed to load room 'test/missing' at 'stages/rooms/test/missing.json'."));
  EXPECT_TRUE(log.contains("Fading to Clear"));  // the change still fades back in
}

TEST_F(GameManagerTest, ALoadedSlotReloadsEvenTheRoomOnScreen) {
  show_game();
  Weak<Node> before = game()->current_room();
  log.clear();
  // The request carries no room name; the manager reads current_room_name, still test/a, and frees
  // and rebuilds that room instead of treating it as already loaded.
  file().game_loaded.emit("Default", ValueDict{});
  seconds(1.0);
  EXPECT_FALSE(before.valid());
  EXPECT_EQ(room_name(), "RoomA");
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(loading_lines(),
            (Lines{"Started loading room ", "Fading to Black", "Prepared room: stages/rooms/test/a.json",
                   "Checking for timeline zad_day1_hallway", "Added new room to the game", "Fading to Clear"}));
}

TEST_F(GameManagerTest, PauseOpensThePauseMenuAndTheBackRequestToggles) {
  show_game();
  Node* menu = game()->pause_menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->is_visible());

  game()->toggle_pause();
  EXPECT_TRUE(tree.is_paused());
  EXPECT_TRUE(menu->is_visible());
  // Rooms freeze with the tree; the menu stays usable.
  EXPECT_FALSE(game()->current_room()->can_process());
  EXPECT_TRUE(menu->can_process());

  // With the menu open, the back request closes it and lets the tree run again.
  tree.notify_all(Notification::GoBackRequest);
  EXPECT_FALSE(tree.is_paused());
  EXPECT_FALSE(menu->is_visible());
}

TEST_F(GameManagerTest, CameraSpeedFollowsTheEvents) {
  show_game();
  // The fast event goes first so that the reset has 0.5 to undo.
  events().game.default_camera_fast.emit();
  EXPECT_DOUBLE_EQ(game()->default_camera()->get_transition_duration(), 0.5);
  events().game.default_camera_reset.emit();
  EXPECT_DOUBLE_EQ(game()->default_camera()->get_transition_duration(), 1.0);
}

TEST_F(GameManagerTest, TheExitEndsTheTimelineButChangeToTitleLeavesIt) {
  add_story_timeline("talk", "Still talking.\n");
  show_game();
  runner->start("talk");
  // Only the screen swap is asked for here, and the timeline is left to run; _on_exit_pressed()
  // below ends it before the swap.
  events().game.change_to_title.emit();
  EXPECT_EQ(current_timeline(), "talk");
  seconds(1.0);
  ASSERT_NE(tree.current_scene(), nullptr);
  EXPECT_EQ(tree.current_scene()->name(), "Title");
  // Off the game screen, the runner autosaves no more.
  EXPECT_FALSE(runner->saves().autosave_enabled());

  show_game();
  runner->start("talk");
  game()->_on_exit_pressed();
  EXPECT_EQ(current_timeline(), "none");
  seconds(1.0);
  EXPECT_EQ(tree.current_scene()->name(), "Title");
  // The log spans both ways out, so neither may have tried an autosave that failed.
  EXPECT_FALSE(log.contains("Autosave failed"));
}

}  // namespace
}  // namespace zad::game
