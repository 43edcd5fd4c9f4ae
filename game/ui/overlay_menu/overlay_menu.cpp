#include "game/ui/overlay_menu/overlay_menu.h"

namespace zad::game {

void OverlayMenu::bind(ClassBuilder<OverlayMenu>& b) {
  b.method("open", &OverlayMenu::open);
  b.method("close", &OverlayMenu::close);
  b.method("open_save_menu", &OverlayMenu::open_save_menu);
  b.method("open_load_menu", &OverlayMenu::open_load_menu);
  b.method("open_settings_menu", &OverlayMenu::open_settings_menu);
}

OverlayMenu::OverlayMenu() { set_process_mode(ProcessMode::Always); }

void OverlayMenu::_ready() { hide(); }

void OverlayMenu::open() { show(); }

void OverlayMenu::close() { hide(); }

// No submenus yet: each opener only shows the overlay.
void OverlayMenu::open_save_menu() { show(); }

void OverlayMenu::open_load_menu() { show(); }

void OverlayMenu::open_settings_menu() { show(); }

}  // namespace zad::game
