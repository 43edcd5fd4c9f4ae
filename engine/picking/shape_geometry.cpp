/*
 * Decides whether two collision shapes overlap, going from the cheapest check to the dearest.
 * shapes_overlap compares the stored bounds, then looks for one shape's first point inside the
 * other's polygon, and last compares edge pairs by crossing and distance. It reads the bounds as
 * they stand, so update_bounds must run after points or radius change.
 */
#include "engine/picking/shape_geometry.h"

#include <algorithm>
#include <limits>

namespace zad {

void WorldShape::update_bounds() {
  if (points.empty()) {
    bounds = {};
    return;
  }
  Vector2 lo = points[0], hi = points[0];
  for (Vector2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Grows the box by the radius on each side: points (0,0) and (4,0) with radius 1 give position
  // (-1,-1) and size (6,2).
  bounds = Rect2(lo - Vector2{radius, radius}, hi - lo + Vector2{2 * radius, 2 * radius});
}

namespace geometry {

bool point_in_polygon(const std::vector<Vector2>& polygon, Vector2 p) {
  const size_t n = polygon.size();
  if (n < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = polygon[i], b = polygon[j];
    // An end exactly at p.y counts as not above, so a corner shared by two edges is not crossed
    // twice. Horizontal edges never pass, which keeps the division below from dividing by zero.
    if ((a.y > p.y) != (b.y > p.y)) {
      double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

bool bounds_touch(const Rect2& a, const Rect2& b) {
  return a.position.x <= b.end().x && b.position.x <= a.end().x && a.position.y <= b.end().y &&
         b.position.y <= a.end().y;
}

namespace {

double point_segment_distance_sq(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  double len2 = ab.length_squared();
  if (len2 == 0) return (p - a).length_squared();
  // Clamping keeps the nearest point on the segment: for a (0,0), b (4,0), p (6,0), t is 1.5,
  // becomes 1, and the squared distance is 4.
  double t = std::clamp((p - a).dot(ab) / len2, 0.0, 1.0);
  return (p - (a + ab * t)).length_squared();
}

// Whether two segments cross or touch (collinear overlaps included).
bool segments_touch(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  auto side = [](Vector2 o, Vector2 p, Vector2 q) { return (p - o).cross(q - o); };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  // Touching needs an end point exactly on the other segment's line.
  auto within = [](Vector2 p, Vector2 q, Vector2 r) {
    return std::min(q.x, r.x) <= p.x && p.x <= std::max(q.x, r.x) && std::min(q.y, r.y) <= p.y &&
           p.y <= std::max(q.y, r.y);
  };
  return (d1 == 0 && within(a, c, d)) || (d2 == 0 && within(b, c, d)) || (d3 == 0 && within(c, a, b)) ||
         (d4 == 0 && within(d, a, b));
}

}  // namespace

bool shapes_overlap(const WorldShape& a, const WorldShape& b) {
  if (a.points.empty() || b.points.empty()) return false;
  if (!bounds_touch(a.bounds, b.bounds)) return false;
  // One point per shape is enough: outlines that do not meet leave a shape wholly inside or wholly
  // outside the other.
  if (point_in_polygon(a.points, b.points[0]) || point_in_polygon(b.points, a.points[0])) return true;

  auto edges = [](const WorldShape& s, auto&& visit) {
    const size_t n = s.points.size();
    // A lone point is visited as an edge of zero length, so the pair tests below need no case for
    // circles.
    if (n == 1) return visit(s.points[0], s.points[0]);
    if (n == 2) return visit(s.points[0], s.points[1]);
    for (size_t i = 0; i < n; ++i) {
      if (visit(s.points[i], s.points[(i + 1) % n])) return true;
    }
    return false;
  };
  const double reach = a.radius + b.radius;
  const double reach_sq = reach * reach;
  return edges(a, [&](Vector2 p, Vector2 q) {
    return edges(b, [&](Vector2 r, Vector2 s) {
      if (reach == 0) return segments_touch(p, q, r, s);
      // Segments that do not cross are closest at an end point, so four end-point distances cover
      // the rest. Radii 1 and 2 reach 3, and points exactly 3 apart touch (9 <= 9).
      return segments_touch(p, q, r, s) || point_segment_distance_sq(p, r, s) <= reach_sq ||
             point_segment_distance_sq(q, r, s) <= reach_sq || point_segment_distance_sq(r, p, q) <= reach_sq ||
             point_segment_distance_sq(s, p, q) <= reach_sq;
    });
  });
}

}  // namespace geometry
}  // namespace zad
