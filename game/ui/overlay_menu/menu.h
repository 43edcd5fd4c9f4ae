#pragma once
// Menu: the base of every menu that is opened and closed (the title's menu buttons, the pause
// menu and its submenus). A menu opened in place of another remembers it (the breadcrumb) and
// opens it again when it closes; closing raises Events.ui.menu_closed. With
// _set_mouse_mode_captured the menu also sets the pointer mode: visible while the tree is paused,
// captured otherwise, one frame after opening and at once on closing.
//
// A menu is open while it is visible. It owns its breadcrumb only until it closes.

#include "engine/core/task.h"
#include "engine/ui/control.h"

namespace zad::game {

class Menu : public Registered<Menu, Control> {
public:
  static constexpr const char* TYPE_NAME = "Menu";
  static void bind(ClassBuilder<Menu>& b);

  bool _set_mouse_mode_captured = false;

  // Closes `breadcrump` (when given) and remembers it, then shows this menu.
  void open(Menu* breadcrump = nullptr);
  virtual void close();
  // Applies the pointer mode when `captured` is set: visible while paused, captured otherwise.
  void custom_set_mouse_mode_captured(bool captured);

  Menu* breadcrump() const { return _breadcrump.get(); }

private:
  Task apply_pointer_mode_next_frame();

  Weak<Menu> _breadcrump;
};

}  // namespace zad::game
