#include "engine/render/effects/outline_builder.h"

#include <cmath>

#include "engine/render/texture.h"

namespace zad {

OutlineBuilder::Ring OutlineBuilder::build(const Texture& texture, PixelRect region, double thickness) {
  Ring ring;
  region = region.intersect({0, 0, texture.width(), texture.height()});
  if (region.empty() || thickness <= 0.0) return ring;
  const int pad = static_cast<int>(std::ceil(thickness));
  ring.pad = pad;
  ring.width = region.w + 2 * pad;
  ring.height = region.h + 2 * pad;
  std::vector<uint8_t> cover(static_cast<size_t>(ring.width) * ring.height, 0);

  // The disk as offsets with a weight: full inside the radius, fading over the last pixel.
  struct Offset {
    int dx, dy;
    uint32_t weight;
  };
  std::vector<Offset> disk;
  for (int dy = -pad; dy <= pad; ++dy) {
    for (int dx = -pad; dx <= pad; ++dx) {
      double w = std::clamp(thickness + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
      if (w > 0) disk.push_back({dx, dy, static_cast<uint32_t>(std::lround(w * 255))});
    }
  }

  const auto& src = texture.pixels();
  auto alpha = [&](int x, int y) -> uint32_t {
    if (x < 0 || y < 0 || x >= region.w || y >= region.h) return 0;
    return src[static_cast<size_t>(region.y + y) * texture.width() + region.x + x] >> 24;
  };
  // Only pixels on the silhouette's edge reach beyond it, so only they stamp the whole disk:
  // the cost follows the outline's length, not the sprite's area.
  for (int y = 0; y < region.h; ++y) {
    for (int x = 0; x < region.w; ++x) {
      const uint32_t a = alpha(x, y);
      if (a == 0) continue;
      uint8_t& self = cover[static_cast<size_t>(y + pad) * ring.width + x + pad];
      self = std::max<uint8_t>(self, static_cast<uint8_t>(a));
      const bool edge =
          a < 255 || alpha(x - 1, y) < 255 || alpha(x + 1, y) < 255 || alpha(x, y - 1) < 255 || alpha(x, y + 1) < 255;
      if (!edge) continue;
      for (const Offset& o : disk) {
        uint8_t& c = cover[static_cast<size_t>(y + pad + o.dy) * ring.width + x + pad + o.dx];
        const uint32_t v = px::mul255(a, o.weight);
        if (v > c) c = static_cast<uint8_t>(v);
      }
    }
  }

  ring.pixels.resize(cover.size());
  for (int y = 0; y < ring.height; ++y) {
    for (int x = 0; x < ring.width; ++x) {
      const size_t i = static_cast<size_t>(y) * ring.width + x;
      // The sprite covers its own pixels; the ring shows only around and through its soft edges.
      const uint32_t inside = alpha(x - pad, y - pad);
      const uint32_t a = px::mul255(cover[i], 255 - inside);
      ring.pixels[i] = px::make(255, 255, 255, a);
    }
  }
  return ring;
}

}  // namespace zad
