#pragma once
// Credits (script credits): the title's credits panel, a Menu. Its "LicensesButton" shows the
// licence scroller ("LicenseManager"); its "ReturnButton" closes the panel (the title wires it).
//
// Part of the title screen; lives with it.

#include "game/ui/overlay_menu/menu.h"

namespace zad::game {

class Credits : public Registered<Credits, Menu> {
public:
  static constexpr const char* TYPE_NAME = "credits";
  static void bind(ClassBuilder<Credits>& b);

  static constexpr const char* LICENSES_BUTTON = "LicensesButton";
  static constexpr const char* LICENSE_MANAGER = "LicenseManager";

  void _on_licenses_pressed();
  void _ready() override;
};

}  // namespace zad::game
