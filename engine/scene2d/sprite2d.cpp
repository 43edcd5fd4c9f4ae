/*
 * Turns the sprite's settings into a source rectangle in the texture and a destination rectangle
 * in local space. Drawing and pixel picking both start from these two, so they agree on what is
 * shown. The two rectangles have the same size, one texture pixel per local unit.
 */
#include "engine/scene2d/sprite2d.h"

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace zad {

void Sprite2D::bind(ClassBuilder<Sprite2D>& b) {
  b.field("texture", &Sprite2D::texture);
  b.field("centered", &Sprite2D::centered);
  b.field("offset", &Sprite2D::offset);
  b.field("flip_h", &Sprite2D::flip_h);
  b.field("flip_v", &Sprite2D::flip_v);
  b.field("region_enabled", &Sprite2D::region_enabled);
  b.field("region_rect", &Sprite2D::region_rect);
  b.field("hframes", &Sprite2D::hframes);
  b.field("vframes", &Sprite2D::vframes);
  b.property("frame", &Sprite2D::get_frame, &Sprite2D::set_frame);
}

void Sprite2D::set_frame(int frame) {
  // Clamps against the counts at the time of the call, so set hframes and vframes first: on a 1 x
  // 1 sheet, frame 5 is stored as 0.
  int count = std::max(hframes, 1) * std::max(vframes, 1);
  _frame = std::clamp(frame, 0, count - 1);
}

Rect2 Sprite2D::source_rect() const {
  if (!texture) return {};
  Rect2 base = region_enabled ? region_rect : Rect2({0, 0}, texture->size());
  int h = std::max(hframes, 1);
  int v = std::max(vframes, 1);
  if (h == 1 && v == 1) return base;
  Vector2 cell{base.size.x / h, base.size.y / v};
  // Clamped again because the counts are plain fields and may have shrunk since set_frame. On a 4
  // x 2 sheet of 128 x 64 pixels, frame 5 is column 1, row 1: the 32 x 32 cell at (32, 32).
  int f = std::clamp(_frame, 0, h * v - 1);
  return {base.position + Vector2{cell.x * (f % h), cell.y * (f / h)}, cell};
}

Rect2 Sprite2D::get_rect() const {
  Rect2 src = source_rect();
  if (src.size.x <= 0 || src.size.y <= 0) return {};
  Vector2 pos = offset;
  if (centered) pos -= src.size * 0.5;
  return {pos, src.size};
}

void Sprite2D::_draw(Canvas& canvas) {
  Rect2 dst = get_rect();
  // The dereference below relies on this check: without a texture the rectangle is empty.
  if (dst.size.x <= 0) return;
  canvas.draw_texture(*texture, dst, source_rect(), {1, 1, 1, 1}, flip_h, flip_v);
}

bool Sprite2D::is_pixel_opaque(Vector2 local_point, double min_alpha) const {
  Rect2 dst = get_rect();
  if (!dst.has_point(local_point)) return false;
  Rect2 src = source_rect();
  Vector2 rel = local_point - dst.position;
  // The tiny step keeps a mirrored left edge inside the texture: in a sprite 32 wide, 0 becomes
  // just under 32, still the last column.
  if (flip_h) rel.x = dst.size.x - 1e-9 - rel.x;
  if (flip_v) rel.y = dst.size.y - 1e-9 - rel.y;
  return texture->alpha_at(src.position + rel) >= min_alpha;
}

}  // namespace zad
