/*
 * Lists the saved games as tiles and carries out what the player picks on them. open() shows the
 * menu and starts update_saves, which rebuilds the tiles a frame later and queues their
 * thumbnails. A tile press goes straight to load_slot, while deletion goes out as a popup request
 * whose confirmation calls back into this menu. The slot to delete waits in _current_selected_slot
 * between the two steps.
 */
#include "game/ui/overlay_menu/load_menu.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/base_button.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/services.h"
#include "game/stages/game_manager.h"
#include "game/ui/overlay_menu/overlay_menu.h"
#include "game/ui/overlay_menu/save_slot.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {

void LoadMenu::bind(ClassBuilder<LoadMenu>& b) {
  b.field("_game_scene", &LoadMenu::_game_scene);
  b.method("open", &LoadMenu::open);
  // The wrapper drops the Task, so the caller gets success before the tiles are rebuilt.
  b.method_raw("update_saves", [](LoadMenu& self, const ValueList&) {
    self.update_saves();
    return CallResult::success();
  });
  b.method("load_slot", &LoadMenu::load_slot, {"slot_name"});
  b.method("_on_erase_all_pressed", &LoadMenu::_on_erase_all_pressed);
  b.method("_delete_save_slot", &LoadMenu::_delete_save_slot);
  b.method("_erase_all_save_slots", &LoadMenu::_erase_all_save_slots);
}

void LoadMenu::_enter_tree() { hide(); }

void LoadMenu::_ready() {
  if (auto* erase = dynamic_cast<BaseButton*>(find_child(ERASE_ALL_BUTTON))) {
    erase->pressed.connect(this, &LoadMenu::_on_erase_all_pressed);
  }
}

OverlayMenu* LoadMenu::overlay_menu() const {
  for (Node* n = parent(); n; n = n->parent()) {
    if (auto* overlay = dynamic_cast<OverlayMenu*>(n)) return overlay;
  }
  return nullptr;
}

void LoadMenu::open() {
  show();
  update_saves();
}

Task LoadMenu::update_saves() {
  // Callers do not wait for the rebuild: until the next frame the old tiles are still there.
  co_await next_frame();
  const uint64_t request = _begin_thumbnail_request();
  clear_tiles();
  if (!has_game_services()) co_return;
  const SaveStore& store = dialogue_runner().saves();
  ThumbnailQueue queue;
  for (const std::string& slot : _get_sorted_slot_names()) {
    SaveSlot* t = add_tile(slot, true);
    if (!t) continue;
    t->set_extra_info(store.slot_info(slot));
    // The reference is weak because a later rebuild can clear this tile while its thumbnail is
    // still waiting in the queue.
    queue.emplace_back(slot, Weak<SaveSlot>(t));
    t->pressed.connect(this, [this](const std::string& slot) { load_slot(slot); });
    t->delete_requested.connect(this, [this](const std::string& slot) { ask_delete(slot); });
  }
  if (!queue.empty()) _start_thumbnail_loading(std::move(queue), request);
}

void LoadMenu::load_slot(const std::string& slot_name) {
  _current_selected_slot = slot_name;
  if (!has_game_services()) return;
  OverlayMenu* overlay = overlay_menu();
  SceneManager* screen = overlay ? overlay->scene_manager() : nullptr;
  // On a screen other than the game's, the change is requested first and the slot loaded after it.
  // Without an overlay or a screen the slot loads in place.
  if (screen && !dynamic_cast<GameManager*>(screen)) {
    // Leaving the screen for a slot that does not read would leave the player on a black one.
    if (file().check_game(slot_name) != FileError::Ok) return;
    screen->change_scenes(_game_scene);
  }
  // A failed load returns here, leaving the menu open and the tree's pause as it was.
  if (file().load_game(slot_name) != FileError::Ok) return;
  hide();
  if (overlay) overlay->hide();
  if (SceneTree* tree = get_tree(); tree && tree->is_paused()) tree->set_paused(false);
}

// The confirmation callback carries no slot name, so the name is stored before the request goes
// out. The empty last answer means that refusing does nothing here.
void LoadMenu::ask_delete(const std::string& slot_name) {
  _current_selected_slot = slot_name;
  if (has_game_services()) events().popup.show_delete_warning.emit({this, [this] { _delete_save_slot(); }, {}});
}

void LoadMenu::_on_erase_all_pressed() {
  if (has_game_services()) events().popup.show_delete_warning.emit({this, [this] { _erase_all_save_slots(); }, {}});
}

void LoadMenu::_delete_save_slot() {
  if (has_game_services() && !_current_selected_slot.empty()) {
    (void)dialogue_runner().saves().delete_slot(_current_selected_slot);
  }
  update_saves();
}

void LoadMenu::_erase_all_save_slots() {
  if (has_game_services()) {
    SaveStore& store = dialogue_runner().saves();
    for (const std::string& slot : store.slot_names()) (void)store.delete_slot(slot);
  }
  update_saves();
}

}  // namespace zad::game
