#pragma once
// PixelView: a window onto 32-bit pixels in the Texture layout (R in the lowest byte, then G, B,
// A), as the frame target and textures hold them. The effects work on these directly; the view
// owns nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zad {

struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  PixelRect intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
};

struct PixelView {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;  // pixels per row

  uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
  PixelRect bounds() const { return {0, 0, width, height}; }
};

namespace px {
inline uint32_t r(uint32_t p) { return p & 0xff; }
inline uint32_t g(uint32_t p) { return (p >> 8) & 0xff; }
inline uint32_t b(uint32_t p) { return (p >> 16) & 0xff; }
inline uint32_t a(uint32_t p) { return p >> 24; }
inline uint32_t make(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }
// x * f / 255 for bytes, exact to rounding.
inline uint32_t mul255(uint32_t x, uint32_t f) {
  uint32_t v = x * f + 128;
  return (v + (v >> 8)) >> 8;
}
// The colour channels multiplied by the pixel's alpha.
inline uint32_t premultiply(uint32_t p) {
  const uint32_t al = a(p);
  if (al == 255) return p;
  const uint32_t rb = ((p & 0x00ff00ffu) * al + 0x00800080u) >> 8 & 0x00ff00ffu;
  const uint32_t g8 = ((p & 0x0000ff00u) * al + 0x00008000u) >> 8 & 0x0000ff00u;
  return rb | g8 | (p & 0xff000000u);
}
// Linear blend of two pixels, all four channels, t in 0..256 (0: a, 256: b). Two channels are
// blended per multiply.
inline uint32_t lerp(uint32_t a, uint32_t b, uint32_t t) {
  const uint32_t s = 256 - t;
  const uint32_t rb = ((a & 0x00ff00ffu) * s + (b & 0x00ff00ffu) * t) >> 8 & 0x00ff00ffu;
  const uint32_t ga = (((a >> 8) & 0x00ff00ffu) * s + ((b >> 8) & 0x00ff00ffu) * t) & 0xff00ff00u;
  return rb | ga;
}
}  // namespace px

}  // namespace zad
