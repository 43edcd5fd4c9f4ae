/*
 * Folds each drawing call into the shared signature as a tag followed by its arguments in a fixed
 * order. The running value feeds into every step, so the order of the calls counts as well as
 * their contents.
 */
#include "engine/render/frame_signature.h"

#include "engine/render/texture.h"

namespace zad {
namespace {
// The tag keeps different kinds of call with equal arguments apart.
enum Call : uint64_t { RECT = 1, TEXTURE, LINE, POLYGON, CIRCLE };
}

void SignatureCanvas::draw_rect(const Rect2& rect, const Color& color, bool filled, double width) {
  _s.add(uint64_t{RECT});
  _s.add(rect), _s.add(color), _s.add(filled), _s.add(width);
}

void SignatureCanvas::draw_texture(const Texture& texture, const Rect2& dst, const Rect2& src, const Color& modulate,
                                   bool flip_h, bool flip_v) {
  _s.add(uint64_t{TEXTURE});
  // The pixels are not read, so a change to them shows only through the generation.
  _s.add(texture.object_id()), _s.add(texture.generation());
  _s.add(dst), _s.add(src), _s.add(modulate), _s.add(flip_h), _s.add(flip_v);
}

void SignatureCanvas::draw_line(Vector2 from, Vector2 to, const Color& color, double width) {
  _s.add(uint64_t{LINE});
  _s.add(from), _s.add(to), _s.add(color), _s.add(width);
}

void SignatureCanvas::draw_polygon(const std::vector<Vector2>& points, const Color& color) {
  _s.add(uint64_t{POLYGON});
  // The count marks where the points end and the colour begins.
  _s.add(static_cast<uint64_t>(points.size()));
  for (const Vector2& p : points) _s.add(p);
  _s.add(color);
}

void SignatureCanvas::draw_circle(Vector2 center, double radius, const Color& color) {
  _s.add(uint64_t{CIRCLE});
  _s.add(center), _s.add(radius), _s.add(color);
}

}  // namespace zad
