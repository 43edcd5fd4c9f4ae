/*
 * Places an image inside a control's rectangle by choosing a destination and a source rectangle
 * for each stretch mode. The rectangle is the control's own size, or the texture's when that size
 * is not positive. Changes that affect the minimum size are reported to the layout, and a new
 * texture also queues a redraw.
 */
#include "engine/scene2d/texture_rect.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace zad {

void TextureRect::bind(ClassBuilder<TextureRect>& b) {
  // Goes through the setter, since writing the field directly would skip the minimum size update
  // and the redraw.
  b.property("texture", &TextureRect::get_texture, &TextureRect::set_texture);
  b.field("stretch_mode", &TextureRect::stretch_mode);
  b.field("flip_h", &TextureRect::flip_h);
  b.field("flip_v", &TextureRect::flip_v);
  b.property("use_texture_size", &TextureRect::get_use_texture_size, &TextureRect::set_use_texture_size);
}

// The field is inherited, so its default has to be changed in the constructor body.
TextureRect::TextureRect() { mouse_filter = MouseFilter::Ignore; }

void TextureRect::set_texture(std::shared_ptr<Texture> t) {
  texture = std::move(t);
  // The minimum size depends on the texture only while this flag is on.
  if (_use_texture_size) update_minimum_size();
  queue_redraw();
}

void TextureRect::set_use_texture_size(bool use) {
  if (use == _use_texture_size) return;
  _use_texture_size = use;
  update_minimum_size();
}

Vector2 TextureRect::_get_minimum_size() const { return _use_texture_size && texture ? texture->size() : Vector2{}; }

Rect2 TextureRect::get_rect() const {
  const Vector2 size = get_size();
  // Both sides must be positive: a size of (200, 0) yields the texture's full size, not a width of
  // 200.
  if (size.x > 0 && size.y > 0) return {{0, 0}, size};
  return texture ? Rect2({0, 0}, texture->size()) : Rect2();
}

void TextureRect::_draw(Canvas& canvas) {
  // A zero width must stop here, as it would keep x from advancing in the Tile loop and be a
  // divisor in the aspect modes.
  if (!texture || texture->width() == 0) return;
  const Rect2 area = get_rect();
  const Vector2 tex = texture->size();
  const Color white{1, 1, 1, 1};
  switch (stretch_mode) {
    case StretchMode::Scale:
      canvas.draw_texture(*texture, area, {}, white, flip_h, flip_v);
      return;
    case StretchMode::Tile: {
      // An area 100 wide with a texture 64 wide gets tiles at 0 and 64, the second 36 wide.
      for (double y = 0; y < area.size.y; y += tex.y) {
        for (double x = 0; x < area.size.x; x += tex.x) {
          // The last row and column are cut to the rectangle.
          Vector2 part{std::min(tex.x, area.size.x - x), std::min(tex.y, area.size.y - y)};
          canvas.draw_texture(*texture, {{x, y}, part}, {{0, 0}, part}, white, flip_h, flip_v);
        }
      }
      return;
    }
    case StretchMode::Keep:
    case StretchMode::KeepCentered: {
      // Natural size, cropped to the rectangle when larger.
      Vector2 shown{std::min(tex.x, area.size.x), std::min(tex.y, area.size.y)};
      // On each axis at most one of the two offsets is non-zero. In an area 100 wide, a 64 wide
      // texture is drawn at 18 from source 0; a 200 wide one is drawn at 0 from source 50.
      Vector2 at = stretch_mode == StretchMode::KeepCentered ? (area.size - shown) * 0.5 : Vector2{};
      Vector2 src_at = stretch_mode == StretchMode::KeepCentered ? (tex - shown) * 0.5 : Vector2{};
      canvas.draw_texture(*texture, {at, shown}, {src_at, shown}, white, flip_h, flip_v);
      return;
    }
    case StretchMode::KeepAspect:
    case StretchMode::KeepAspectCentered: {
      // The smaller ratio makes both sides fit: a 100 x 100 texture in 200 x 100 gets k = 1 and,
      // when centred, lands at (50, 0).
      double k = std::min(area.size.x / tex.x, area.size.y / tex.y);
      Vector2 shown = tex * k;
      Vector2 at = stretch_mode == StretchMode::KeepAspectCentered ? (area.size - shown) * 0.5 : Vector2{};
      canvas.draw_texture(*texture, {at, shown}, {}, white, flip_h, flip_v);
      return;
    }
    case StretchMode::KeepAspectCovered: {
      // The larger ratio covers both sides, and the excess is cropped in the source: 100 x 100
      // into 200 x 100 gives k = 2 and a 100 x 50 source at (0, 25).
      double k = std::max(area.size.x / tex.x, area.size.y / tex.y);
      Vector2 src_size = area.size / k;
      canvas.draw_texture(*texture, area, {(tex - src_size) * 0.5, src_size}, white, flip_h, flip_v);
      return;
    }
  }
}

}  // namespace zad
