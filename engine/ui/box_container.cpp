/*
 * Measures and places children along one axis, with vertical choosing between x and y.
 * _get_minimum_size adds the children's minimums along it and takes the largest across it.
 * _sort_children starts from the same lengths and separation, hands out the space left over, and
 * passes each slot to fit_child_in_rect.
 */
#include "engine/ui/box_container.h"

#include <cmath>

namespace zad {

void BoxContainer::bind(ClassBuilder<BoxContainer>& b) {
  b.property("alignment", &BoxContainer::get_alignment, &BoxContainer::set_alignment);
  b.property("vertical", &BoxContainer::is_vertical, &BoxContainer::set_vertical);
  b.method("set_separation", &BoxContainer::set_separation, {"pixels"});
}

void BoxContainer::set_alignment(Alignment a) {
  if (a == alignment) return;
  alignment = a;
  // Alignment only shifts the row, so the minimum size stays valid.
  queue_sort();
}

void BoxContainer::set_vertical(bool v) {
  if (v == vertical) return;
  vertical = v;
  // Swapping the axes swaps sum and maximum, so the minimum has to be measured again.
  update_minimum_size();
  queue_sort();
}

Vector2 BoxContainer::_get_minimum_size() const {
  const int sep = get_theme_constant("separation");
  double along = 0, across = 0;
  bool first = true;
  for (Control* c : layout_children()) {
    Vector2 m = c->get_combined_minimum_size();
    // Three children of 30 with a separation of 4 need 30 + 34 + 34 = 98.
    along += (vertical ? m.y : m.x) + (first ? 0 : sep);
    across = std::max(across, vertical ? m.x : m.y);
    first = false;
  }
  return vertical ? Vector2{across, along} : Vector2{along, across};
}

void BoxContainer::_sort_children() {
  const auto kids = layout_children();
  // kids.size() - 1 below would wrap around for an empty list.
  if (kids.empty()) return;
  const int sep = get_theme_constant("separation");
  const Vector2 size = get_size();
  const double avail = vertical ? size.y : size.x;
  const double cross = vertical ? size.x : size.y;

  std::vector<double> lens(kids.size());
  double total_min = sep * static_cast<double>(kids.size() - 1);
  double ratio_sum = 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    Vector2 m = kids[i]->get_combined_minimum_size();
    lens[i] = vertical ? m.y : m.x;
    total_min += lens[i];
    int flags = vertical ? kids[i]->get_v_size_flags() : kids[i]->get_h_size_flags();
    if (flags & SIZE_EXPAND) ratio_sum += std::max(0.0, kids[i]->get_stretch_ratio());
  }
  double free = std::max(0.0, avail - total_min);
  double start = 0;
  if (ratio_sum > 0) {
    // Share the free space by ratio; rounding leftovers go to the last expanding child.
    double given = 0;
    size_t last = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
      int flags = vertical ? kids[i]->get_v_size_flags() : kids[i]->get_h_size_flags();
      if (!(flags & SIZE_EXPAND)) continue;
      // With 100 free and ratios 1 and 2 the shares are 33 and 66; the last child then gets the
      // missing 1 as well, so the row ends exactly at the edge.
      double share = std::floor(free * std::max(0.0, kids[i]->get_stretch_ratio()) / ratio_sum);
      lens[i] += share;
      given += share;
      last = i;
    }
    lens[last] += free - given;
  } else if (alignment == Alignment::Center) {
    start = std::floor(free / 2);
  } else if (alignment == Alignment::End) {
    start = free;
  }
  double at = start;
  for (size_t i = 0; i < kids.size(); ++i) {
    Rect2 r = vertical ? Rect2(0, at, cross, lens[i]) : Rect2(at, 0, lens[i], cross);
    fit_child_in_rect(kids[i], r);
    at += lens[i] + sep;
  }
}

}  // namespace zad
