/*
 * The style box that enlarges the minimum size also shrinks the area given to the children, and
 * without one they get the whole rectangle.
 */
#include "engine/ui/panel_container.h"

namespace zad {

Vector2 PanelContainer::_get_minimum_size() const {
  Vector2 m;
  for (Control* c : layout_children()) {
    Vector2 cm = c->get_combined_minimum_size();
    // Children share one area rather than stack, so each axis takes its own maximum: 100x20 and
    // 40x60 need 100x60.
    m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
  }
  if (auto style = get_theme_stylebox("panel")) m += style->minimum_size();
  return m;
}

void PanelContainer::_sort_children() {
  Rect2 area = get_rect();
  if (auto style = get_theme_stylebox("panel")) area = style->content_rect(area);
  for (Control* c : layout_children()) fit_child_in_rect(c, area);
}

void PanelContainer::_draw(Canvas& canvas) {
  if (auto style = get_theme_stylebox("panel")) style->draw(canvas, get_rect());
}

}  // namespace zad
