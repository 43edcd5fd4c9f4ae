#pragma once
// OverlayMenu: the game screen's pause menu (and the title's options overlay). This first version
// is only the shell the screens talk to by name: open() shows it, close() hides it, and the
// submenu openers show it too. It runs while the tree is paused, since the game pauses under it.
// The menus bring its submenus and buttons.

#include "engine/ui/control.h"

namespace zad::game {

class OverlayMenu : public Registered<OverlayMenu, Control> {
public:
  static constexpr const char* TYPE_NAME = "OverlayMenu";
  static void bind(ClassBuilder<OverlayMenu>& b);

  OverlayMenu();

  void open();
  void close();
  void open_save_menu();
  void open_load_menu();
  void open_settings_menu();

  void _ready() override;
};

}  // namespace zad::game
