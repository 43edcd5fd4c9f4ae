/*
 * Shows and hides menus as a chain, each holding a weak reference to the one it replaced, and
 * applies the pointer mode around both steps.
 */
#include "game/ui/overlay_menu/menu.h"

#include "engine/core/scene_tree.h"
#include "engine/render/display.h"
#include "game/services/events.h"
#include "game/services/services.h"

namespace zad::game {

void Menu::bind(ClassBuilder<Menu>& b) {
  b.field("_set_mouse_mode_captured", &Menu::_set_mouse_mode_captured);
  // The bound form takes no breadcrumb, so a menu opened through it replaces nothing.
  b.method_raw("open", [](Menu& self, const ValueList&) {
    self.open();
    return CallResult::success();
  });
  b.method("close", &Menu::close);
  b.method("custom_set_mouse_mode_captured", &Menu::custom_set_mouse_mode_captured, {"captured"});
}

void Menu::open(Menu* breadcrump) {
  if (breadcrump && breadcrump != this) {
    _breadcrump = breadcrump;
    breadcrump->close();
  }
  show();
  apply_pointer_mode_next_frame();
}

Task Menu::apply_pointer_mode_next_frame() {
  // The pause state is read after this wait, so a pause set just after open() still counts.
  co_await next_frame();
  custom_set_mouse_mode_captured(_set_mouse_mode_captured);
}

void Menu::close() {
  hide();
  if (Menu* previous = _breadcrump.get()) {
    // Cleared before the previous menu opens, so a second close() does not open it again.
    _breadcrump = nullptr;
    previous->open();
  }
  custom_set_mouse_mode_captured(_set_mouse_mode_captured);
  if (has_game_services()) events().ui.menu_closed.emit();
}

void Menu::custom_set_mouse_mode_captured(bool captured) {
  // False leaves the pointer mode untouched rather than releasing it.
  if (!captured) return;
  Display* display = Display::current();
  if (!display) return;
  const bool paused = get_tree() && get_tree()->is_paused();
  display->set_mouse_mode(paused ? MouseMode::Visible : MouseMode::Captured);
}

}  // namespace zad::game
