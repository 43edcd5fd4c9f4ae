/*
 * Adds the theme's margins around the largest child when asked for a minimum size, and takes the
 * same margins off its own size when placing the children. The two sums must agree, or children
 * would get less room than they asked for.
 */
#include "engine/ui/margin_container.h"

namespace zad {

void MarginContainer::bind(ClassBuilder<MarginContainer>& b) {
  b.method("set_margins", &MarginContainer::set_margins, {"left", "top", "right", "bottom"});
}

void MarginContainer::set_margins(double left, double top, double right, double bottom) {
  // The cast drops fractions: 7.9 becomes 7.
  add_theme_constant_override("margin_left", static_cast<int>(left));
  add_theme_constant_override("margin_top", static_cast<int>(top));
  add_theme_constant_override("margin_right", static_cast<int>(right));
  add_theme_constant_override("margin_bottom", static_cast<int>(bottom));
}

Vector2 MarginContainer::_get_minimum_size() const {
  Vector2 m;
  for (Control* c : layout_children()) {
    Vector2 cm = c->get_combined_minimum_size();
    // Width and height may come from different children: 100x20 and 60x50 give 100x50.
    m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
  }
  return m + Vector2{static_cast<double>(get_theme_constant("margin_left") + get_theme_constant("margin_right")),
                     static_cast<double>(get_theme_constant("margin_top") + get_theme_constant("margin_bottom"))};
}

void MarginContainer::_sort_children() {
  const double l = get_theme_constant("margin_left"), t = get_theme_constant("margin_top");
  const double r = get_theme_constant("margin_right"), b = get_theme_constant("margin_bottom");
  // Margins wider than the container leave an empty area, not a negative one: 30 less 20 and 20
  // gives 0.
  Rect2 area(l, t, std::max(0.0, get_size().x - l - r), std::max(0.0, get_size().y - t - b));
  for (Control* c : layout_children()) fit_child_in_rect(c, area);
}

}  // namespace zad
