#include "game/ui/title/title_manager.h"

#include "engine/core/log.h"
#include "engine/ui/base_button.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {

namespace {
constexpr const char* CURRENT_ROOM = "current_room_name";
}

void TitleManager::bind(ClassBuilder<TitleManager>& b) {
  b.field("_game_scene", &TitleManager::_game_scene);
  b.field("_start_game_room", &TitleManager::_start_game_room);
  b.method("_on_new_game_pressed", &TitleManager::_on_new_game_pressed);
}

void TitleManager::_ready() {
  start_screen();
  // Nothing autosaves on the title; the game screen switches it on again.
  if (has_game_services()) dialogue_runner().saves().set_autosave_enabled(false);
  if (auto* button = dynamic_cast<BaseButton*>(find_child(NEW_GAME_BUTTON))) {
    button->pressed.connect(this, &TitleManager::_on_new_game_pressed);
  } else {
    log::warning(std::string("Title screen without a ") + NEW_GAME_BUTTON);
  }
  _register_buttons(this);
}

void TitleManager::_on_new_game_pressed() {
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  runner.timeline_ended.connect(this, [this] { start_new_game(); }, ConnectFlags::Once);
  if (!runner.start(NEW_GAME_TIMELINE)) {
    // Without its timeline a new game still starts; the runner has said what is missing.
    runner.timeline_ended.disconnect(this);
    start_new_game();
  }
}

void TitleManager::start_new_game() {
  log::info("Starting new game...");
  if (_start_game_room.empty()) return;
  DialogueRunner& runner = dialogue_runner();
  SaveStore& store = runner.saves();
  const std::string slot = store.default_slot_name();
  global().current_slot_name = slot;
  runner.clear_state();
  runner.variables().write(CURRENT_ROOM, Value(_start_game_room));
  log::info("Setting starting room to " + _start_game_room);
  // A slot that is not there is fine to delete, and either way the reset makes it anew.
  (void)store.delete_slot(slot);
  (void)store.reset_slot(slot);
  File& files = file();
  (void)store.set_slot_info(slot, Value(files.make_extra_info(ValueDict{{"room", Value(_start_game_room)}})));
  files.reset_visited_history_for_slot(slot);
  change_scenes(_game_scene);
}

}  // namespace zad::game
