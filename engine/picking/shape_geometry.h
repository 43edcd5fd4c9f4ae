#pragma once
// Geometry of collision shapes in canvas space, for overlap tests between areas: a shape is a
// point, a segment or a polygon, grown by a radius (a circle is a point with a radius, a capsule a
// segment with one). Point tests are done exactly in each shape's own space instead.

#include <vector>

#include "engine/core/math.h"

namespace zad {

struct WorldShape {
  std::vector<Vector2> points;  // 1: a point, 2: a segment, 3 or more: a closed polygon
  double radius = 0.0;
  Rect2 bounds;  // includes the radius

  void update_bounds();
};

namespace geometry {

// Even-odd rule, so concave and self-crossing outlines work; points on an edge may go either way.
bool point_in_polygon(const std::vector<Vector2>& polygon, Vector2 p);
bool shapes_overlap(const WorldShape& a, const WorldShape& b);
// Inclusive: touching boxes and zero-size boxes count.
bool bounds_touch(const Rect2& a, const Rect2& b);

}  // namespace geometry
}  // namespace zad
