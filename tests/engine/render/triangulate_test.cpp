#include "engine/render/triangulate.h"

#include <gtest/gtest.h>

namespace zad {
namespace {

double polygon_area(const std::vector<Vector2>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += p[i].cross(p[(i + 1) % p.size()]);
  return std::abs(a) / 2;
}

double triangles_area(const std::vector<Vector2>& p, const std::vector<int>& idx) {
  double a = 0;
  for (size_t i = 0; i + 2 < idx.size(); i += 3)
    a += std::abs((p[idx[i + 1]] - p[idx[i]]).cross(p[idx[i + 2]] - p[idx[i]])) / 2;
  return a;
}

TEST(Triangulate, CoversConcaveShapesInEitherWindingExactly) {
  const std::vector<std::vector<Vector2>> shapes = {
      {{0, 0}, {10, 0}, {10, 10}, {0, 10}},                                          // square
      {{0, 0}, {10, 0}, {10, 10}, {5, 3}, {0, 10}},                                  // arrow (concave)
      {{0, 0}, {0, 10}, {5, 3}, {10, 10}, {10, 0}},                                  // the same, reversed
      {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 20}, {30, 20}, {30, 30}, {0, 30}},  // C shape
      {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}},                                  // a point on an edge
  };
  for (const auto& s : shapes) {
    std::vector<int> idx = triangulate_polygon(s);
    EXPECT_NEAR(triangles_area(s, idx), polygon_area(s), 1e-9) << s.size();
  }
}

TEST(Triangulate, NothingForDegenerateInput) {
  EXPECT_TRUE(triangulate_polygon({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(triangulate_polygon({{0, 0}, {1, 1}, {2, 2}}).empty());
}

}  // namespace
}  // namespace zad
