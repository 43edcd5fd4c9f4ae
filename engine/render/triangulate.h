#pragma once
// Polygon triangulation for filled shapes: ear clipping, for simple polygons in either winding.

#include <vector>

#include "engine/core/math.h"

namespace zad {

// Indices into points, three per triangle; empty for fewer than three points or a degenerate shape.
std::vector<int> triangulate_polygon(const std::vector<Vector2>& points);

}  // namespace zad
