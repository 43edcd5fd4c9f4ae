/*
 * Boxes a transformed rectangle by its extreme corners, with the size taken from the rounded edges
 * rather than rounded itself.
 */
#include "engine/render/screen_bounds.h"

#include <algorithm>
#include <cmath>

namespace zad {

PixelRect screen_bounds(const Transform2D& t, const Rect2& r) {
  const Vector2 corners[4] = {t.xform(r.position), t.xform({r.end().x, r.position.y}), t.xform(r.end()),
                              t.xform({r.position.x, r.end().y})};
  double x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (const Vector2& c : corners) {
    x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
  }
  // Edges at 10.4 and 20.6 give x 10 and width 21 - 10 = 11.
  const int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
  return {ix0, iy0, static_cast<int>(std::lround(x1)) - ix0, static_cast<int>(std::lround(y1)) - iy0};
}

}  // namespace zad
