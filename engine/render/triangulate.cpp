/*
 * Cuts a polygon into triangles by repeatedly removing a convex corner whose triangle holds no
 * other remaining point. The sign of the area gives the winding, which is multiplied into each
 * turn so that convex is positive either way round. Indices refer to the caller's points, which
 * are not changed.
 */
#include "engine/render/triangulate.h"

namespace zad {
namespace {
// The three cross products share a sign when p is inside. Zero fits either sign, so a point on an
// edge counts as inside and blocks the cut.
bool inside_triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  double d1 = (b - a).cross(p - a), d2 = (c - b).cross(p - b), d3 = (a - c).cross(p - c);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0;
  bool pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}
}  // namespace

std::vector<int> triangulate_polygon(const std::vector<Vector2>& points) {
  std::vector<int> out;
  const int n = static_cast<int>(points.size());
  if (n < 3) return out;
  double area = 0;
  // Sums to twice the signed area: 32 or -32 for a 4 x 4 square.
  for (int i = 0; i < n; ++i) area += points[i].cross(points[(i + 1) % n]);
  if (area == 0) return out;
  const double winding = area > 0 ? 1.0 : -1.0;

  std::vector<int> left(n);
  for (int i = 0; i < n; ++i) left[i] = i;
  int guard = 0;
  // Each pass removes one corner or stops, so the list shrinks steadily; the guard is a second
  // bound.
  while (left.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    const int m = static_cast<int>(left.size());
    for (int i = 0; i < m; ++i) {
      int ia = left[(i + m - 1) % m], ib = left[i], ic = left[(i + 1) % m];
      Vector2 a = points[ia], b = points[ib], c = points[ic];
      const double turn = (b - a).cross(c - b) * winding;
      if (turn == 0) {  // a point on a straight edge adds no triangle
        left.erase(left.begin() + i);
        clipped = true;
        break;
      }
      if (turn < 0) continue;  // reflex corner
      bool blocked = false;
      for (int j : left) {
        if (j == ia || j == ib || j == ic) continue;
        if (inside_triangle(points[j], a, b, c)) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      // For the square 0, 1, 2, 3 the first cut is corner 0, giving 3, 0, 1; the remaining 1, 2, 3
      // become the last triangle.
      out.insert(out.end(), {ia, ib, ic});
      left.erase(left.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple polygon: keep what was found
  }
  if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
  return out;
}

}  // namespace zad
