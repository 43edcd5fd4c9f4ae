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

  // A scaled draw (an image region resampled to a place on screen), as the canvas resamples it:
  // premultiplied rows of the clipped screen rectangle. A draw repeated frame after frame (a
  // zoomed camera standing still while other things move) is resampled once and then copied.
  struct ScaledKey {
    uint64_t generation = 0;
    int src[4] = {};
    int clip[4] = {};
    double screen[4] = {};
    bool flip_h = false, flip_v = false;
    bool operator==(const ScaledKey&) const = default;
  };
  struct Scaled {
    std::vector<uint32_t> pixels;  // empty until kept
    bool ready = false;
    int streak = 0;  // consecutive frames drawn
    uint64_t last_used = 0;
  };
  static constexpr size_t SCALED_BUDGET_BYTES = 96u * 1024u * 1024u;
  // The entry of a scaled draw, counting this frame's use; its pixels are to be filled (and ready
  // set) by the caller when worth_keeping() says so.
  Scaled& scaled(const ScaledKey& key);
  bool worth_keeping(const Scaled& entry, size_t pixels) const;
  void kept(size_t pixels) { _scaled_bytes += pixels * sizeof(uint32_t); }
  size_t scaled_bytes() const { return _scaled_bytes; }

  // Frees entries not used within the last max_unused frames (scaled draws: not drawn last frame).
  void end_frame(int max_unused = 300);
  size_t size() const { return _opaque.size() + _rings.size() + _premultiplied.size() + _scaled.size(); }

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
  struct ScaledHash {
    size_t operator()(const ScaledKey& k) const;
  };
  std::unordered_map<ScaledKey, Scaled, ScaledHash> _scaled;
  size_t _scaled_bytes = 0;
  uint64_t _frame = 0;
};

}  // namespace zad
