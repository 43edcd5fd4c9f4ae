/*
 * Checks that a light brightens the pixels inside its rectangle and leaves those outside alone,
 * and that the image cache stays small as the light's size changes.
 */
#include "engine/render/effects/light_pass.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/texture.h"

namespace zad {
namespace {

TEST(LightPass, LightsOnlyItsRectangleAndKeepsFewImagesWhileItsSizeChanges) {
  std::vector<uint32_t> pixels(64 * 64, Texture::pack({0.5, 0.5, 0.5, 1}));
  const PixelView view{pixels.data(), 64, 64, 64};
  LightPass pass;
  for (int size = 8; size < 48; ++size) {  // a light growing frame after frame
    // The pass writes into these pixels, so without a refill the light would add up from frame to
    // frame.
    std::fill(pixels.begin(), pixels.end(), Texture::pack({0.5, 0.5, 0.5, 1}));
    pass.apply(view, view.bounds(), {1, 1, 1, 1}, {{nullptr, {0, 0, size, size}, {1, 1, 1, 1}}});
    pass.trim();
    EXPECT_GT(Texture::unpack(pixels[(size / 2) * 64 + size / 2]).r, 0.8);  // its centre, nearly doubled
    EXPECT_EQ(pixels[63 * 64 + 63], Texture::pack({0.5, 0.5, 0.5, 1}));     // outside it
  }
  // 40 sizes, 8 to 47, have gone through, so trim() must have let older images go.
  EXPECT_LE(pass.cached_images(), 16u);
}

}  // namespace
}  // namespace zad
