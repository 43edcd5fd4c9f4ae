/*
 * Paints the theme's style box over the whole rectangle, if it has one.
 */
#include "engine/ui/panel.h"

namespace zad {

void Panel::_draw(Canvas& canvas) {
  if (auto style = get_theme_stylebox("panel")) style->draw(canvas, get_rect());
}

}  // namespace zad
