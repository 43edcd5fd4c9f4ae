// The vectorised row operations agree with the per-pixel rule at every position of a row (wide
// lanes, narrow lanes and the scalar tail).
#include "engine/render/pixels/pixel_ops.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace zad {
namespace {

uint32_t mul255(uint32_t x, uint32_t y) {
  const uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

TEST(PixelOps, BlendFillRowMatchesThePerPixelRuleAtEveryPosition) {
  std::mt19937 rng(3);
  for (const px::Rgba8 c : {px::Rgba8{200, 40, 90, 128}, px::Rgba8{0, 255, 17, 1}, px::Rgba8{255, 255, 255, 254}}) {
    std::vector<uint32_t> row(37);
    for (uint32_t& p : row) p = rng() | 0xff000000u;
    const std::vector<uint32_t> before = row;
    px::blend_fill_row(row.data(), static_cast<int>(row.size()), c);
    for (size_t i = 0; i < row.size(); ++i) {
      SCOPED_TRACE(i);
      const uint32_t d = before[i];
      const uint32_t r = mul255(c.r, c.a) + mul255(d & 0xff, 255 - c.a);
      const uint32_t g = mul255(c.g, c.a) + mul255((d >> 8) & 0xff, 255 - c.a);
      const uint32_t b = mul255(c.b, c.a) + mul255((d >> 16) & 0xff, 255 - c.a);
      EXPECT_EQ(row[i], r | (g << 8) | (b << 16) | 0xff000000u);
    }
  }
}

}  // namespace
}  // namespace zad
