/*
 * Places each child at exactly its minimum size and calls fit_in_rect directly, so the children's
 * size flags have no effect here.
 */
#include "engine/ui/center_container.h"

#include <cmath>

namespace zad {

void CenterContainer::bind(ClassBuilder<CenterContainer>& b) {
  b.field("use_top_left", &CenterContainer::use_top_left);
}

Vector2 CenterContainer::_get_minimum_size() const {
  // Children hang from the centre in this mode and do not size the container.
  if (use_top_left) return {};
  Vector2 m;
  for (Control* c : layout_children()) {
    Vector2 cm = c->get_combined_minimum_size();
    m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
  }
  return m;
}

void CenterContainer::_sort_children() {
  const Vector2 size = get_size();
  for (Control* c : layout_children()) {
    Vector2 m = c->get_combined_minimum_size();
    // A 31 x 20 child in 100 x 60 sits at (34, 20).
    Vector2 at = use_top_left ? Vector2{std::floor(size.x / 2), std::floor(size.y / 2)}
                              : Vector2{std::floor((size.x - m.x) / 2), std::floor((size.y - m.y) / 2)};
    c->fit_in_rect({at, m});
  }
}

}  // namespace zad
