/*
 * Adds a "room" automation command that jumps to a named room and reports success only once that
 * room can be seen. The handler is called repeatedly: the first calls check the request and wait
 * for a settled screen, one call makes the jump, and later ones poll room_shown. What must last
 * between calls is kept in a RoomJump inside the command's state. If no game screen is up, the
 * jump builds one that starts in the wanted room.
 */
#include "game/stages/room_commands.h"

#include <string>

#include "engine/automation/automation_driver.h"
#include "engine/core/scene_tree.h"
#include "engine/files/content_fs.h"
#include "game/services/global.h"
#include "game/services/services.h"
#include "game/stages/game_manager.h"
#include "game/story/variable_paths.h"
#include "game/ui/common/color_rect_fade.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {

namespace {

// Limits both waits, for a settled screen and for the room to appear. The failure messages spell
// out 10 seconds, so they must change with it.
constexpr double ROOM_SECONDS = 10.0;

// Holds whether the jump was made and which room it left. The weak reference lets the old room be
// freed in the meantime.
struct RoomJump {
  bool requested = false;
  Weak<Node> old_room;
};

// The manager may be the current scene itself or lie somewhere below it; the first one found is
// used.
GameManager* game_screen(SceneTree& tree) {
  Node* scene = tree.current_scene();
  if (!scene) return nullptr;
  if (auto* manager = dynamic_cast<GameManager*>(scene)) return manager;
  auto found = scene->find_all_of_type<GameManager>();
  return found.empty() ? nullptr : found.front();
}

// A screen is settled when one of the game's screens (not the first one, which hands over to the
// title in its own frame) is in place and no swap is waiting; on the game screen, once its first
// room is in.
bool screen_settled(SceneTree& tree) {
  if (tree.scene_change_pending()) return false;
  Node* scene = tree.current_scene();
  if (!scene || !dynamic_cast<SceneManager*>(scene)) return false;
  GameManager* manager = game_screen(tree);
  // Screens without a GameManager count as settled at once; with one, a current room must exist.
  return !manager || manager->current_room();
}

bool room_shown(SceneTree& tree, const RoomJump& jump, const std::string& room) {
  if (tree.scene_change_pending()) return false;
  GameManager* manager = game_screen(tree);
  if (!manager) return false;
  Node* current = manager->current_room();
  // Comparing nodes matters when jumping to the room already shown: its name matches from the
  // start, and only a new node proves the reload.
  if (!current || current == jump.old_room.get()) return false;
  if (dialogue_runner().get_variable(variable_paths::CURRENT_ROOM_NAME).as_text() != room) return false;
  ColorRectFade* fade = manager->fade();
  // The room counts as shown only when the fade has stopped and is fully transparent. A screen
  // without a fade passes.
  return !fade || (!fade->is_fading() && fade->get_color().a <= 0.0);
}

}  // namespace

void register_room_commands(AutomationDriver& driver) {
  driver.register_command("room", [](std::string_view args, CommandContext& c) {
    const std::string room(args);
    if (room.empty()) return CommandResult::fail("room needs a room name (e.g. apartment/bedroom/bedroom)");
    if (!has_game_services()) return CommandResult::fail("room: the game's services are not running");
    if (!c.state.has_value()) c.state = RoomJump{};
    // The reference points into the stored state, so changes made through it are still there on
    // the next call.
    auto& jump = std::any_cast<RoomJump&>(c.state);

    // Once the jump is made, calls only poll, so the room is not requested twice.
    if (jump.requested) {
      if (room_shown(c.tree, jump, room)) return CommandResult::done();
      if (c.seconds_waited >= ROOM_SECONDS) {
        return CommandResult::fail("room " + room + ": the room was not shown within 10 seconds (the log says why)");
      }
      return CommandResult::wait_more();
    }

    const std::string file = std::string(GameManager::ROOMS_FOLDER) + room + GameManager::ROOM_SCENE_EXTENSION;
    ContentFS* content = ContentFS::current();
    // A misspelt name fails here at once instead of running into the time limit.
    if (!content || !content->exists(file)) return CommandResult::fail("room: there is no room file " + file);
    DialogueRunner& runner = dialogue_runner();
    if (runner.is_running()) {
      return CommandResult::fail("room: the timeline " + runner.current_timeline()->name() +
                                 " runs; let it end first (advance-all)");
    }
    if (!screen_settled(c.tree)) {
      if (c.seconds_waited >= ROOM_SECONDS) return CommandResult::fail("room: no screen settled within 10 seconds");
      return CommandResult::wait_more();
    }

    if (GameManager* manager = game_screen(c.tree)) {
      // Must be noted before show_room, which may replace the current room. In the other branch
      // old_room stays empty, so any room that appears there differs from it.
      jump.old_room = manager->current_room();
      manager->show_room(room);
    } else {
      // The game screen starts in the room current_room_name names, in the slot being played.
      runner.set_variable(variable_paths::CURRENT_ROOM_NAME, Value(room));
      Global& run = global();
      // A slot already chosen is kept; only an empty name is replaced by the default.
      if (run.current_slot_name.empty()) run.current_slot_name = runner.saves().default_slot_name();
      if (!SceneManager::show_screen(c.tree, GameManager::GAME_SCREEN)) {
        return CommandResult::fail("room: the game screen cannot be built");
      }
    }
    jump.requested = true;
    return CommandResult::wait_more();
  });
}

}  // namespace zad::game
