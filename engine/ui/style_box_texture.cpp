/*
 * Draws a texture as a three by three grid of patches. Margins give the slice lines in the
 * texture, and the same lines are laid out on screen from the edges of the target rectangle, so
 * the middle row and column take up the stretching. read fills the fields from a description,
 * after the shared content margin.
 */
#include "engine/ui/style_box_texture.h"

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace zad {

void StyleBoxTexture::bind(ClassBuilder<StyleBoxTexture>& b) {
  b.field("texture", &StyleBoxTexture::texture);
  b.field("modulate", &StyleBoxTexture::modulate);
  b.field("draw_center", &StyleBoxTexture::draw_center);
}

void StyleBoxTexture::draw(Canvas& canvas, const Rect2& rect) const {
  if (!texture || texture->width() == 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
  const double tw = texture->width(), th = texture->height();
  // Slice lines in the texture and on screen; screen borders shrink if the rect is too small.
  double l = std::min(texture_margin[0], tw), t = std::min(texture_margin[1], th);
  // The left and top margins are served first and the opposite ones get what remains: a texture 20
  // wide with margins of 16 gives l = 16 and r = 4, so slices never overlap.
  double r = std::min(texture_margin[2], tw - l), b = std::min(texture_margin[3], th - t);
  // Borders shrink in proportion when they don't fit: margins of 16 and 16 in a width of 24 give
  // sx = 0.75, so 12 pixels each and no middle column. The axes scale separately.
  double sx = (l + r) > rect.size.x ? rect.size.x / (l + r) : 1.0;
  double sy = (t + b) > rect.size.y ? rect.size.y / (t + b) : 1.0;
  const double src_x[4] = {0, l, tw - r, tw};
  const double src_y[4] = {0, t, th - b, th};
  const double dst_x[4] = {rect.position.x, rect.position.x + l * sx, rect.end().x - r * sx, rect.end().x};
  const double dst_y[4] = {rect.position.y, rect.position.y + t * sy, rect.end().y - b * sy, rect.end().y};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !draw_center) continue;
      Rect2 src(src_x[col], src_y[row], src_x[col + 1] - src_x[col], src_y[row + 1] - src_y[row]);
      Rect2 dst(dst_x[col], dst_y[row], dst_x[col + 1] - dst_x[col], dst_y[row + 1] - dst_y[row]);
      // Zero margins or a squeezed middle leave patches without area, which are skipped.
      if (src.size.x <= 0 || src.size.y <= 0 || dst.size.x <= 0 || dst.size.y <= 0) continue;
      canvas.draw_texture(*texture, dst, src, modulate);
    }
  }
}

bool StyleBoxTexture::read(const ValueDict& d, std::string* error) {
  if (!read_common(d, error)) return false;
  if (const Value* v = d.find("texture")) {
    if (!ValueConvert<std::shared_ptr<Texture>>::from(*v, texture)) {
      if (error) *error = "cannot load the style's texture";
      return false;
    }
  }
  if (const Value* v = d.find("margins"); v && !read_four(*v, texture_margin)) {
    if (error) *error = "margins must be a number or [left, top, right, bottom]";
    return false;
  }
  if (const Value* v = d.find("modulate"); v && !ValueConvert<Color>::from(*v, modulate)) {
    if (error) *error = "bad modulate";
    return false;
  }
  if (const Value* v = d.find("draw_center")) draw_center = v->as_bool(true);
  return true;
}

}  // namespace zad
