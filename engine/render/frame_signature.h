#pragma once
// FrameSignature: a 64-bit digest of everything a frame would draw, so the renderer can tell an
// unchanged frame without drawing it. SignatureCanvas is the Canvas items draw into for it: it
// touches no pixels and folds each call's arguments (images by object id and generation) into
// the digest. Two frames with the same signature draw the same pixels.

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "engine/render/pixels/pixel_view.h"

namespace zad {

class FrameSignature {
public:
  void add(uint64_t v) {
    // splitmix64 step over the running value: cheap, and every input bit reaches every output bit.
    uint64_t z = _h ^ (v + 0x9e3779b97f4a7c15ULL + (_h << 6) + (_h >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    _h = z ^ (z >> 31);
  }
  void add(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    add(bits);
  }
  void add(int v) { add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  void add(bool v) { add(static_cast<uint64_t>(v)); }
  void add(const Vector2& v) { add(v.x), add(v.y); }
  void add(const Rect2& r) { add(r.position), add(r.size); }
  void add(const Color& c) { add(c.r), add(c.g), add(c.b), add(c.a); }
  void add(const Transform2D& t) { add(t.x_axis), add(t.y_axis), add(t.origin); }
  void add(const PixelRect& r) { add(r.x), add(r.y), add(r.w), add(r.h); }
  uint64_t value() const { return _h; }

private:
  uint64_t _h = 0x243f6a8885a308d3ULL;
};

class SignatureCanvas : public Canvas {
public:
  explicit SignatureCanvas(FrameSignature& signature) : _s(signature) {}

  void draw_rect(const Rect2& rect, const Color& color, bool filled, double width) override;
  void draw_texture(const Texture& texture, const Rect2& dst, const Rect2& src, const Color& modulate, bool flip_h,
                    bool flip_v) override;
  void draw_line(Vector2 from, Vector2 to, const Color& color, double width) override;
  void draw_polygon(const std::vector<Vector2>& points, const Color& color) override;
  void draw_circle(Vector2 center, double radius, const Color& color) override;

private:
  FrameSignature& _s;
};

}  // namespace zad
