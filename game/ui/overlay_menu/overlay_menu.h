#pragma once
// OverlayMenu: the game screen's pause menu and, in title mode, the title's options overlay. It
// hosts the save, load and settings submenus (children named "SaveMenu", "LoadMenu",
// "SettingsMenu") and a row of buttons (SaveMenuButton, LoadMenuButton, SettingsButton,
// ResumeButton, MainMenuButton) with an extra MMenuButton and a ReturnButton. Each opener
// leaves exactly one submenu shown; in title mode the button row stays hidden and the "pause"
// action closes the overlay. It starts hidden and runs while the tree is paused, since the game
// pauses under it. It lives as long as its screen.

#include <string>

#include "engine/core/task.h"
#include "game/ui/overlay_menu/menu.h"

namespace zad::game {

class SceneManager;
class SaveMenu;
class LoadMenu;
class SettingsMenu;

class OverlayMenu : public Registered<OverlayMenu, Menu> {
public:
  static constexpr const char* TYPE_NAME = "OverlayMenu";
  static void bind(ClassBuilder<OverlayMenu>& b);

  static constexpr const char* TITLE_SCREEN = "ui/title/title";
  static constexpr const char* PAUSE_ACTION = "pause";

  OverlayMenu();

  // Settings: the owning screen (a node path) and title mode.
  std::string scene_manager_node;
  bool _is_title = false;

  virtual void open_save_menu();
  void open_load_menu();
  void open_settings_menu();
  void hide_submenus();
  void show_all_buttons();
  void hide_all_buttons();
  void close() override;

  // Button actions.
  void _on_save_menu_pressed() { open_save_menu(); }
  void _on_load_menu_pressed() { open_load_menu(); }
  void _on_settings_pressed() { open_settings_menu(); }
  void _on_resume_pressed();
  void _on_main_menu_pressed();
  void _on_return_pressed();

  SceneManager* scene_manager() const;
  SaveMenu* save_menu() const;
  LoadMenu* load_menu() const;
  SettingsMenu* settings_menu() const;

  void _enter_tree() override;
  void _ready() override;
  void _input(InputEvent& event) override;

private:
  void show_on(const char* button_name);
  void return_to_title();
};

}  // namespace zad::game
