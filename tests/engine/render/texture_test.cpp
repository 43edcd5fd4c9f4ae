#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"

namespace zad {
namespace {

TEST(Texture, PacksInTheDocumentedLayoutAndReadsBack) {
  EXPECT_EQ(Texture::pack({1, 0, 0, 0}), 0x000000ffu);
  EXPECT_EQ(Texture::pack({0, 0, 1, 1}), 0xffff0000u);
  const Color c{0.2, 0.4, 0.6, 0.8};
  const Color back = Texture::unpack(Texture::pack(c));
  EXPECT_NEAR(back.r, c.r, 0.5 / 255);
  EXPECT_NEAR(back.a, c.a, 0.5 / 255);
}

TEST(Texture, PixelAndAlphaReadsAreSafeOutside) {
  auto t = Texture::filled(3, 2, {1, 1, 1, 0.5});
  EXPECT_NEAR(t->alpha_at({2.9, 1.9}), 0.5, 0.01);
  EXPECT_EQ(t->alpha_at({3.0, 0.0}), 0.0);
  EXPECT_EQ(t->alpha_at({-0.1, 0.0}), 0.0);
  EXPECT_EQ(t->pixel(-1, 0), (Color{0, 0, 0, 0}));
}

TEST(Texture, GenerationChangesWithThePixelsAndAWrongSizeEmpties) {
  Texture t(2, 2, std::vector<uint32_t>(4, 0));
  const uint64_t g = t.generation();
  t.set_pixels(1, 1, {0xffffffffu});
  EXPECT_NE(t.generation(), g);
  EXPECT_EQ(t.width(), 1);
  t.set_pixels(2, 2, {1, 2, 3});  // three pixels for four
  EXPECT_EQ(t.width(), 0);
  EXPECT_TRUE(t.pixels().empty());
  // Two textures never share a generation, so a cache keyed on it cannot confuse them.
  EXPECT_NE(Texture::filled(1, 1, {})->generation(), Texture::filled(1, 1, {})->generation());
}

TEST(Texture, ResizedCopyBlendsAndLeavesTheSource) {
  std::vector<uint32_t> px = {Texture::pack({0, 0, 0, 1}), Texture::pack({1, 1, 1, 1})};
  Texture two(2, 1, px);
  auto wide = Renderer::resized(two, 8, 1);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->width(), 8);
  EXPECT_LT(wide->pixel(0, 0).r, 0.1);
  EXPECT_GT(wide->pixel(7, 0).r, 0.9);
  EXPECT_GT(wide->pixel(4, 0).r, 0.3);
  EXPECT_LT(wide->pixel(4, 0).r, 0.7);
  EXPECT_EQ(two.pixels(), px);
}

}  // namespace
}  // namespace zad
