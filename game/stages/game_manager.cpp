/*
 * Runs the game screen as a set of coroutines that start it, swap its room and save around each
 * swap. Door and timeline changes go through room_change, which waits for any load under way and
 * then calls load_room; a loaded save comes in through show_room, and the first room straight from
 * start_game_screen. The story variable for the current room name links them: load_room writes it
 * after a successful swap and reads it when called without a name. The fade is shared too:
 * load_room only darkens the screen, and its callers clear it.
 */
#include "game/stages/game_manager.h"

#include "engine/camera/default_camera_2d.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/services.h"
#include "game/stages/main_scene/player.h"
#include "game/stages/rooms/common/door_area_2d.h"
#include "game/story/variable_paths.h"
#include "game/ui/common/color_rect_fade.h"
#include "game/ui/overlay_menu/overlay_menu.h"
#include "narrative/history/seen_history.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {

void GameManager::bind(ClassBuilder<GameManager>& b) {
  b.field("_rooms_folder", &GameManager::_rooms_folder);
  b.field("_pause_menu", &GameManager::_pause_menu);
  b.field("_default_camera", &GameManager::_default_camera);
  // The room operations by name for tools and scripts; their completion is not awaitable there.
  b.method_raw("load_room", [](GameManager& self, const ValueList& args) {
    // Accepts no arguments, a text, or a text and a flag. A lone flag is refused, since the first
    // argument has to be the room name.
    if (args.size() > 2 || (!args.empty() && !args[0].is_text()) || (args.size() == 2 && !args[1].is_bool())) {
      return CallResult::failure("load_room: expects (target_room: text = \"\", save_current: flag = false)");
    }
    self.load_room(args.empty() ? "" : args[0].as_text(), args.size() == 2 && args[1].as_bool());
    return CallResult::success();
  });
  b.method_raw("change_room", [](GameManager& self, const ValueList& args) {
    if (args.size() != 1 || !args[0].is_text()) return CallResult::failure("change_room: expects one text");
    self.change_room(args[0].as_text());
    return CallResult::success();
  });
  b.method("_on_exit_pressed", &GameManager::_on_exit_pressed);
  b.method("_on_settings_pressed", &GameManager::_on_settings_pressed);
}

void GameManager::_ready() { start_game_screen(); }

Task GameManager::start_game_screen() {
  // The fade is needed before the SceneManager start: a room change may come in first.
  resolve_settings();
  if (!has_game_services()) {
    log::warning("The game screen needs the game services");
    start_screen();
    co_return;
  }
  DialogueRunner& runner = dialogue_runner();
  // Autosave and the seen history are switched on before the first room loads, so they already
  // apply to whatever that room starts. _exit_tree switches autosave off again.
  runner.saves().set_autosave_enabled(true);
  runner.seen_history().set_enabled(true);
  runner.seen_history().set_save_on_manual_saves(true);
  runner.seen_history().set_save_on_autosaves(true);
  runner.set_save_history_in_state(true);

  File& f = file();
  // The check keeps a second start of the same screen from connecting twice, which would load the
  // room twice for one loaded save.
  if (!f.game_loaded.is_connected(this)) {
    f.game_loaded.connect(this,
                          [this](const std::string& slot, const ValueDict& info) { _on_game_loaded(slot, info); });
  }

  // The name is left empty, so the room comes from the story variable. The buttons and
  // start_screen wait for it, but a load that fails also completes, and the screen then starts
  // without a room.
  co_await load_room();

  if (Node* ui = get_node("UI")) _register_buttons(ui);
  start_screen();
}

// Works in two halves: fade out and remove the old room if there is one, then load, add and
// announce the new one. The first load has no old room, so it neither saves nor fades. Each early
// return completes the task normally, so a caller cannot tell failure from success by awaiting it.
Task GameManager::load_room(std::string target_room, bool save_current) {
  // Counted while this load runs, and uncounted however it ends (a replaced fade drops it).
  struct LoadingMark {
    // Weak because the screen may be destroyed while the load is suspended; the mark is then
    // destroyed later and must not touch the counter.
    Weak<GameManager> screen;
    ~LoadingMark() {
      if (GameManager* g = screen.get()) --g->_rooms_loading;
    }
  };
  ++_rooms_loading;
  const LoadingMark mark{Weak<GameManager>(this)};
  log::info("Started loading room " + target_room);
  if (_rooms_folder.empty()) {
    log::warning("GameManager has no Rooms folder configured.");
    co_return;
  }
  // Read before anything changes, as it names both the room being left and the fallback. With the
  // variable at "kitchen", an empty target reloads "kitchen", while "hall" leads to "hall" and
  // still saves under "kitchen".
  const std::string previous_room = dialogue_runner().get_variable(variable_paths::CURRENT_ROOM_NAME).as_text();
  const std::string next_room = target_room.empty() ? previous_room : target_room;
  if (next_room.empty()) {
    log::warning("Cannot load a room without a target name.");
    co_return;
  }

  // The next room's images decode in the background while the old room fades out.
  if (ResourceLoader* loader = ResourceLoader::current()) loader->preload_scene(room_path(next_room), true);
  if (Node* old_room = _current_room.get()) {
    // The fade takes several frames, in which the old room may be freed or moved elsewhere, so it
    // is held weakly and looked up again afterwards. From the reset below until the new room is
    // added, current_room() answers null.
    Weak<Node> old = old_room;
    _current_room.reset();
    if (save_current) {
      ValueDict info{{"room", Value(previous_room)}};
      // The autosave runs before the fade and before the variable changes, so it records the room
      // being left. A failed save is only logged and does not stop the change.
      const FileError error = file().save_game(file().default_slot_name(), true, ThumbnailMode::None, info);
      if (error != FileError::Ok) {
        log::warning("Autosave failed while leaving '" + previous_room + "': " + file_error_name(error));
      }
    }
    if (ColorRectFade* f = fade()) co_await f->to_black();
    if (Node* room = old.get(); room && room->parent() == this) {
      // Out of the tree now (its exit hooks run at once), destroyed at the end of the frame.
      std::shared_ptr<Node> detached(remove_child(room).release());
      // The queued call does nothing itself; its captured copy keeps the room alive until the call
      // is dropped. Without a tree the room is destroyed at the end of this block.
      if (SceneTree* tree = get_tree()) tree->call_deferred([detached] {});
    } else if (Node* elsewhere = old.get()) {
      elsewhere->queue_free();
    }
    co_await next_frame();
  }

  const std::string path = room_path(next_room);
  log::info("Prepared room: " + path);
  std::string reason;
  std::shared_ptr<Resource> resource;
  if (ResourceLoader* loader = ResourceLoader::current()) {
    resource = loader->load(path, reason);
  } else {
    reason = "no resource loader";
  }
  auto scene = std::dynamic_pointer_cast<PackedScene>(resource);
  std::unique_ptr<Node> room = scene ? scene->instantiate() : nullptr;
  // Covers a missing loader, a failed load, a resource that is not a scene and a scene that yields
  // no node. By now the old room is gone, but the variable still holds its name and on_load is not
  // raised.
  if (!room) {
    log::error("Failed to load room '" + next_room + "' at '" + path + "'.");
    if (!reason.empty()) log::warning(reason);
    co_return;
  }

  _current_room = add_child(std::move(room));
  log::info("Added new room to the game");
  preload_rooms_behind_doors(*_current_room.get());
  // Set only once the room has been added, and before on_load, so listeners of that event already
  // read the new name.
  dialogue_runner().set_variable(variable_paths::CURRENT_ROOM_NAME, Value(next_room));

  co_await next_frame();
  events().room.on_load.emit();
}

Task GameManager::change_room(std::string new_room) { return room_change(std::move(new_room), false); }

Task GameManager::change_room_and_stop_timeline(std::string new_room) { return room_change(std::move(new_room), true); }

Task GameManager::room_change(std::string new_room, bool stop_timeline) {
  // A change asked for while a room is still loading (a timeline's line advanced in the black, a
  // room that leaves as it enters) waits for that load: two loads at once would add two rooms, or
  // the first one's fade back in would swallow this one's fade out and leave it waiting forever.
  while (_rooms_loading > 0) co_await next_frame();
  set_default_camera_transition(CAMERA_TRANSITION_NORMAL);
  // The timeline has to be over before the load starts, so that it cannot go on issuing commands
  // while the rooms are swapped.
  if (stop_timeline) co_await dialogue_runner().end_timeline(true);
  co_await load_room(new_room, true);
  UiUtils::reset_mouse_cursor();
  // Reached after a failed load as well, so the screen does not stay black.
  if (ColorRectFade* f = fade()) co_await f->to_clear();

  co_await next_frame();
  File& f = file();
  f.prepare_save_thumbnail(true);
  // Read back instead of using new_room: after a failed load the variable still has the earlier
  // name, and the save should match it.
  const std::string room = dialogue_runner().get_variable(variable_paths::CURRENT_ROOM_NAME).as_text();
  const FileError error =
      f.save_game(f.default_slot_name(), true, ThumbnailMode::StoreOnly, ValueDict{{"room", Value(room)}});
  if (error != FileError::Ok) {
    log::warning("Autosave failed after entering '" + room + "': " + file_error_name(error));
  }
}

Task GameManager::_on_game_loaded(std::string /*slot_name*/, ValueDict /*info*/) { co_await show_room(); }

Task GameManager::show_room(std::string room) {
  co_await load_room(std::move(room));
  if (ColorRectFade* f = fade()) co_await f->to_clear();
}

// The pause is flipped first and the menu then follows the new state, so the two agree even if the
// menu was opened or closed some other way.
void GameManager::toggle_pause() {
  SceneTree* tree = get_tree();
  if (!tree) return;
  tree->set_paused(!tree->is_paused());
  if (OverlayMenu* menu = pause_menu()) {
    if (tree->is_paused()) {
      menu->open();
    } else {
      menu->close();
    }
  }
}

void GameManager::_on_exit_pressed() {
  if (!has_game_services()) return;
  // Saved while the timeline is still running; ending it first would store a state without it.
  const FileError error = file().save_game(file().default_slot_name(), true, ThumbnailMode::None);
  if (error != FileError::Ok) log::warning(std::string("Autosave failed before exiting: ") + file_error_name(error));
  DialogueRunner& runner = dialogue_runner();
  if (runner.is_running()) runner.end_timeline(true);
  change_scenes(TITLE_SCREEN);
}

void GameManager::_on_settings_pressed() {
  // The screen's settings menu is used when it is an OverlayMenu, otherwise the pause menu stands
  // in. With neither, the press does nothing.
  auto* menu = dynamic_cast<OverlayMenu*>(settings_menu());
  if (!menu) menu = pause_menu();
  if (menu) menu->open_settings_menu();
}

void GameManager::set_default_camera_transition(double seconds) {
  if (DefaultCamera2D* camera = default_camera()) camera->set_transition_duration(seconds);
}

OverlayMenu* GameManager::pause_menu() const {
  return _pause_menu.empty() ? nullptr : get_node_as<OverlayMenu>(_pause_menu);
}

DefaultCamera2D* GameManager::default_camera() const {
  return _default_camera.empty() ? nullptr : get_node_as<DefaultCamera2D>(_default_camera);
}

// Goes through the record and its weak handle because dialogue_runner() would abort if the
// services were already gone, as can happen when the whole tree is torn down.
void GameManager::_exit_tree() {
  if (GameServices* services = GameServices::current()) {
    if (DialogueRunner* runner = services->dialogue_runner.get()) runner->saves().set_autosave_enabled(false);
  }
}

// Only direct children are searched for a Player. If there is none, the back key falls back to the
// plain pause toggle.
void GameManager::_notification(Notification what) {
  if (what != Notification::GoBackRequest) return;
  // The back key is the pause action of a phone: the same menu, on its save menu.
  for (const auto& child : children()) {
    if (auto* player = dynamic_cast<Player*>(child.get())) {
      player->on_pause_pressed();
      return;
    }
  }
  toggle_pause();
}

// Walks the whole subtree with its own stack, so doors nested at any depth are found. Doors
// without a room id are skipped, as they would give a path with no name.
void GameManager::preload_rooms_behind_doors(Node& room) {
  ResourceLoader* loader = ResourceLoader::current();
  if (!loader) return;
  std::vector<Node*> stack{&room};
  while (!stack.empty()) {
    Node* node = stack.back();
    stack.pop_back();
    if (auto* door = dynamic_cast<DoorArea2D*>(node); door && !door->_room_id.empty()) {
      loader->preload_scene(room_path(door->_room_id));
    }
    for (const auto& child : node->children()) stack.push_back(child.get());
  }
}

// With the folder "stages/rooms/" the name "kitchen" gives "stages/rooms/kitchen.json";
// "stages/rooms" gives the same, as the missing slash is added. An empty folder gets no slash, so
// the path stays relative.
std::string GameManager::room_path(const std::string& room_name) const {
  std::string path = _rooms_folder;
  if (!path.empty() && path.back() != '/') path.push_back('/');
  return path + room_name + ROOM_SCENE_EXTENSION;
}

}  // namespace zad::game
