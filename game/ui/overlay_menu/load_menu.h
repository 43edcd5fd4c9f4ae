#pragma once
// LoadMenu: the load submenu of the pause menu and of the title. One tile per slot, each with a
// delete button; pressing a tile loads its slot (from the title after asking for the game
// screen; on the game screen in place), the delete button and EraseAllButton ask through the
// delete popup. Rebuilt on every open and after every delete.

#include <string>

#include "engine/core/task.h"
#include "game/ui/overlay_menu/save_slot_menu_base.h"

namespace zad::game {

class OverlayMenu;

class LoadMenu : public Registered<LoadMenu, SaveSlotMenuBase> {
public:
  static constexpr const char* TYPE_NAME = "LoadMenu";
  static void bind(ClassBuilder<LoadMenu>& b);

  static constexpr const char* GAME_SCREEN = "stages/main_scene/game";
  static constexpr const char* ERASE_ALL_BUTTON = "EraseAllButton";
  // The game screen's type: loading there reloads the room in place.

  // Setting: the screen that loading changes to from the title.
  std::string _game_scene = GAME_SCREEN;

  void open();
  Task update_saves();
  void load_slot(const std::string& slot_name);
  void ask_delete(const std::string& slot_name);
  void _on_erase_all_pressed();
  void _delete_save_slot();
  void _erase_all_save_slots();

  const std::string& current_selected_slot() const { return _current_selected_slot; }
  OverlayMenu* overlay_menu() const;

  void _enter_tree() override;
  void _ready() override;

private:
  std::string _current_selected_slot;
};

}  // namespace zad::game
