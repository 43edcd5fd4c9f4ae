#pragma once
// OutlineBuilder ("outline" materials): makes the silhouette ring drawn under a sprite when its
// material's outline_thickness is above 0 (outline_color, white by default, tints it). The ring
// follows the sprite's alpha: every pixel within the thickness (texture pixels) of an opaque pixel
// is covered, with a soft rim, minus the sprite itself. Built once per texture region and
// thickness and cached by the renderer, since the ring only changes when those do.

#include <cstdint>
#include <vector>

#include "engine/render/pixels/pixel_view.h"

namespace zad {

class Texture;

class OutlineBuilder {
public:
  struct Ring {
    int width = 0;  // source width + 2 * pad
    int height = 0;
    int pad = 0;                   // pixels added on each side
    std::vector<uint32_t> pixels;  // white, alpha = ring coverage
  };

  // region: the part of the texture the sprite shows (clipped to the texture).
  static Ring build(const Texture& texture, PixelRect region, double thickness);
};

}  // namespace zad
