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
  bounds = Rect2(lo - Vector2{radius, radius}, hi - lo + Vector2{2 * radius, 2 * radius});
}

namespace geometry {

bool point_in_polygon(const std::vector<Vector2>& polygon, Vector2 p) {
  const size_t n = polygon.size();
  if (n < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y)) {
      double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

double point_segment_distance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  double len2 = ab.length_squared();
  if (len2 == 0) return p.distance_to(a);
  double t = std::clamp((p - a).dot(ab) / len2, 0.0, 1.0);
  return p.distance_to(a + ab * t);
}

double segment_segment_distance(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  // Proper crossing: the end points lie on opposite sides of each other's line.
  auto side = [](Vector2 o, Vector2 p, Vector2 q) { return (p - o).cross(q - o); };
  double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0.0;
  return std::min({point_segment_distance(a, c, d), point_segment_distance(b, c, d), point_segment_distance(c, a, b),
                   point_segment_distance(d, a, b)});
}

bool bounds_touch(const Rect2& a, const Rect2& b) {
  return a.position.x <= b.end().x && b.position.x <= a.end().x && a.position.y <= b.end().y &&
         b.position.y <= a.end().y;
}

bool shapes_overlap(const WorldShape& a, const WorldShape& b) {
  if (a.points.empty() || b.points.empty()) return false;
  if (!bounds_touch(a.bounds, b.bounds)) return false;
  if (point_in_polygon(a.points, b.points[0]) || point_in_polygon(b.points, a.points[0])) return true;

  auto edges = [](const WorldShape& s, auto&& visit) {
    const size_t n = s.points.size();
    if (n == 1) {
      visit(s.points[0], s.points[0]);
    } else if (n == 2) {
      visit(s.points[0], s.points[1]);
    } else {
      for (size_t i = 0; i < n; ++i) visit(s.points[i], s.points[(i + 1) % n]);
    }
  };
  const double reach = a.radius + b.radius;
  bool hit = false;
  edges(a, [&](Vector2 p, Vector2 q) {
    if (hit) return;
    edges(b, [&](Vector2 r, Vector2 s) {
      if (!hit && segment_segment_distance(p, q, r, s) <= reach) hit = true;
    });
  });
  return hit;
}

}  // namespace geometry
}  // namespace zad
