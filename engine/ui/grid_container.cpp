/*
 * Arranges child controls in a grid: measure() finds the smallest width of each column and height
 * of each row, _get_minimum_size() adds the gaps, and _sort_children() spreads spare space and
 * places the children. Both of the latter start from a fresh measure(), so nothing is cached
 * between passes. A child's cell follows from its index in layout_children(): index modulo columns
 * is the column, index divided by columns the row.
 */
#include "engine/ui/grid_container.h"

#include <cmath>

namespace zad {
namespace {

// Gives `free` to the marked lines, equally; leftovers of the rounding to the last one.
void share(std::vector<double>& lens, const std::vector<bool>& marked, double free) {
  // With 10 free over three marked lines, each gets floor(3.33) = 3 and the last one more, so the
  // total is exact and the others grow by whole units. `lens` and `marked` must be equally long.
  size_t n = 0, last = 0;
  for (size_t i = 0; i < marked.size(); ++i) {
    if (marked[i]) {
      ++n;
      last = i;
    }
  }
  if (n == 0 || free <= 0) return;
  double each = std::floor(free / static_cast<double>(n));
  for (size_t i = 0; i < marked.size(); ++i) {
    if (marked[i]) lens[i] += each;
  }
  lens[last] += free - each * static_cast<double>(n);
}

double sum(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return s;
}

}  // namespace

void GridContainer::bind(ClassBuilder<GridContainer>& b) {
  b.property("columns", &GridContainer::get_columns, &GridContainer::set_columns);
}

void GridContainer::set_columns(int columns) {
  // At least one column, because measure() and _sort_children() divide by this number.
  columns = std::max(1, columns);
  if (columns == _columns) return;
  _columns = columns;
  update_minimum_size();
  queue_sort();
}

GridContainer::Lines GridContainer::measure() const {
  Lines l;
  const auto kids = layout_children();
  const size_t cols = static_cast<size_t>(_columns);
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, no children give 0.
  const size_t rows = (kids.size() + cols - 1) / cols;
  // With fewer children than columns, the unused columns do not exist, so they add no gaps.
  l.widths.assign(std::min(cols, kids.size()), 0);
  l.expand_col.assign(l.widths.size(), false);
  l.heights.assign(rows, 0);
  l.expand_row.assign(rows, false);
  for (size_t i = 0; i < kids.size(); ++i) {
    const size_t c = i % cols, r = i / cols;
    const Vector2 m = kids[i]->get_combined_minimum_size();
    l.widths[c] = std::max(l.widths[c], m.x);
    l.heights[r] = std::max(l.heights[r], m.y);
    if (kids[i]->get_h_size_flags() & SIZE_EXPAND) l.expand_col[c] = true;
    if (kids[i]->get_v_size_flags() & SIZE_EXPAND) l.expand_row[r] = true;
  }
  return l;
}

Vector2 GridContainer::_get_minimum_size() const {
  Lines l = measure();
  const double hs = get_theme_constant("h_separation"), vs = get_theme_constant("v_separation");
  // The empty test keeps the unsigned size() - 1 from wrapping round.
  double w = sum(l.widths) + hs * static_cast<double>(l.widths.empty() ? 0 : l.widths.size() - 1);
  double h = sum(l.heights) + vs * static_cast<double>(l.heights.empty() ? 0 : l.heights.size() - 1);
  return {w, h};
}

void GridContainer::_sort_children() {
  Lines l = measure();
  const auto kids = layout_children();
  if (kids.empty()) return;
  const double hs = get_theme_constant("h_separation"), vs = get_theme_constant("v_separation");
  const Vector2 min = _get_minimum_size();
  // When the grid is smaller than its minimum, share() gets a negative amount and the lines keep
  // their minimum sizes.
  share(l.widths, l.expand_col, get_size().x - min.x);
  share(l.heights, l.expand_row, get_size().y - min.y);
  const size_t cols = static_cast<size_t>(_columns);
  std::vector<double> xs(l.widths.size()), ys(l.heights.size());
  // Offsets build on the widened lines, so this must follow share(); the first column and row stay
  // at 0.
  for (size_t c = 1; c < xs.size(); ++c) xs[c] = xs[c - 1] + l.widths[c - 1] + hs;
  for (size_t r = 1; r < ys.size(); ++r) ys[r] = ys[r - 1] + l.heights[r - 1] + vs;
  for (size_t i = 0; i < kids.size(); ++i) {
    const size_t c = i % cols, r = i / cols;
    fit_child_in_rect(kids[i], Rect2(xs[c], ys[r], l.widths[c], l.heights[r]));
  }
}

}  // namespace zad
