#pragma once
// TextureCache: what the renderer derives from Textures and keeps between frames: whether an
// image is fully opaque (opaque images copy without blending) and the outline rings of sprite
// regions. Entries are keyed by the Texture's object id (never reused) and its generation, so a
// changed image is derived again; end_frame() drops what was not used lately, which also covers
// Textures that no longer exist.

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/pixels/pixel_view.h"

namespace zad {

class Texture;

class TextureCache {
public:
  bool is_opaque(const Texture& texture);
  // The pixels with their colours multiplied by alpha, for resampling (kept only for textures
  // that are drawn scaled or rotated).
  const std::vector<uint32_t>& premultiplied(const Texture& texture);

  struct Ring {
    int width = 0;
    int height = 0;
    int pad = 0;  // texture pixels added on each side of the region
    std::vector<uint32_t> pixels;
  };
  // The outline ring of a region of a texture at a thickness (texture pixels); empty for none.
  const Ring& outline(const Texture& texture, const PixelRect& region, double thickness);

  // Frees entries not used within the last max_unused frames.
  void end_frame(int max_unused = 300);
  size_t size() const { return _opaque.size() + _rings.size() + _premultiplied.size(); }

private:
  struct Opacity {
    uint64_t generation = 0;
    bool opaque = false;
    uint64_t last_used = 0;
  };
  struct RingEntry {
    Ring ring;
    uint64_t last_used = 0;
  };
  // texture id, generation, region x, y, w, h, thickness in quarter pixels
  using RingKey = std::tuple<uint64_t, uint64_t, int, int, int, int, int>;

  struct Premultiplied {
    uint64_t generation = 0;
    std::vector<uint32_t> pixels;
    uint64_t last_used = 0;
  };

  std::unordered_map<uint64_t, Opacity> _opaque;
  std::unordered_map<uint64_t, Premultiplied> _premultiplied;
  std::map<RingKey, RingEntry> _rings;
  uint64_t _frame = 0;
};

}  // namespace zad
