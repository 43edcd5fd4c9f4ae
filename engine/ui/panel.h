#pragma once
// Panel: a rectangle drawn with the theme's "panel" style box (a backdrop for menus and tiles).

#include "engine/ui/control.h"

namespace zad {

class Panel : public Registered<Panel, Control> {
public:
  static constexpr const char* TYPE_NAME = "Panel";

  void _draw(Canvas& canvas) override;
};

}  // namespace zad
