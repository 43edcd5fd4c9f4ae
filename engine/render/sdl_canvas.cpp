/*
 * Turns item-space draw calls into SDL render calls. begin_item stores the transform and
 * modulation that the following draws share and clears the outline, so set_outline has to come
 * after it. Images go through draw_texture to copy, which expects a colour already multiplied by
 * the modulation. Shapes that SDL cannot draw directly end in fill_triangles, which does that
 * multiplication itself, so methods handing work to it pass on the caller's colour and not the
 * product.
 */
#include "engine/render/sdl_canvas.h"

#include <cmath>
#include <numbers>

#include "engine/render/texture.h"
#include "engine/render/triangulate.h"

namespace zad {
namespace {
constexpr double EPS = 1e-9;

// Mirrored axes pass too. The tolerance admits a half turn, whose computed sine is about 1e-16
// rather than 0.
bool axis_aligned(const Transform2D& t) { return std::abs(t.x_axis.y) < EPS && std::abs(t.y_axis.x) < EPS; }

SDL_Color sdl_color(const Color& c) { return {c.r8(), c.g8(), c.b8(), c.a8()}; }

// Covers the same area with a positive size and toggles the flip instead: x 10 with width -4
// becomes x 6 with width 4, mirrored.
Rect2 normalized(Rect2 r, bool& flip_h, bool& flip_v) {
  if (r.size.x < 0) {
    r.position.x += r.size.x;
    r.size.x = -r.size.x;
    flip_h = !flip_h;
  }
  if (r.size.y < 0) {
    r.position.y += r.size.y;
    r.size.y = -r.size.y;
    flip_v = !flip_v;
  }
  return r;
}
}  // namespace

void SdlCanvas::begin_item(const Transform2D& transform, const Color& modulate) {
  _transform = transform;
  _modulate = modulate;
  _outline = 0.0;
}

void SdlCanvas::set_outline(double thickness, const Color& color) {
  _outline = thickness > 0 ? thickness : 0.0;
  _outline_color = color;
}

void SdlCanvas::copy(SDL_Texture* texture, const SDL_Rect& src, const Rect2& dst_in, const Color& color, bool flip_h,
                     bool flip_v) {
  const Color c = color;
  if (c.a <= 0) return;
  Rect2 dst = normalized(dst_in, flip_h, flip_v);
  // Colour and alpha modulation stay on the SDL texture after a draw, so both are set every time,
  // even for white.
  SDL_SetTextureColorMod(texture, c.r8(), c.g8(), c.b8());
  SDL_SetTextureAlphaMod(texture, c.a8());
  SDL_BlendMode mode;
  SDL_GetTextureBlendMode(texture, &mode);
  // An opaque image faded by its modulation has to blend for this draw.
  const bool force_blend = mode == SDL_BLENDMODE_NONE && c.a8() < 255;
  if (force_blend) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

  const Transform2D& m = _transform;
  SDL_FRect rect;
  double angle = 0.0;
  if (axis_aligned(m)) {
    // A negative scale swaps the two corners. The flips carry the mirroring, while min and abs
    // below rebuild a rectangle with a positive size.
    Vector2 p0 = m.xform(dst.position), p1 = m.xform(dst.end());
    if (m.x_axis.x < 0) flip_h = !flip_h;
    if (m.y_axis.y < 0) flip_v = !flip_v;
    rect = {static_cast<float>(std::min(p0.x, p1.x)), static_cast<float>(std::min(p0.y, p1.y)),
            static_cast<float>(std::abs(p1.x - p0.x)), static_cast<float>(std::abs(p1.y - p0.y))};
  } else {
    // Rotation times scale, with a mirrored y axis when the determinant is negative.
    const double det = m.x_axis.cross(m.y_axis);
    if (det < 0) flip_v = !flip_v;
    // SDL turns the rectangle about its own centre when given no pivot, so it is laid out
    // unrotated around the transformed centre, with each side scaled by the length of its axis.
    const Vector2 center = m.xform(dst.center());
    const double w = dst.size.x * m.x_axis.length(), h = dst.size.y * m.y_axis.length();
    rect = {static_cast<float>(center.x - w / 2), static_cast<float>(center.y - h / 2), static_cast<float>(w),
            static_cast<float>(h)};
    angle = m.get_rotation() * 180.0 / std::numbers::pi;
  }
  const int flip = (flip_h ? SDL_FLIP_HORIZONTAL : 0) | (flip_v ? SDL_FLIP_VERTICAL : 0);
  if (angle == 0.0 && flip == 0) {
    SDL_RenderCopyF(_renderer, texture, &src, &rect);
  } else {
    SDL_RenderCopyExF(_renderer, texture, &src, &rect, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  // The blend mode belongs to the texture, not to the draw, so it is put back for later opaque
  // draws.
  if (force_blend) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

void SdlCanvas::draw_texture(const Texture& texture, const Rect2& dst, const Rect2& src_in, const Color& modulate,
                             bool flip_h, bool flip_v) {
  SDL_Texture* t = _cache.get(texture);
  if (!t) return;
  // A region with zero width or height, such as the default argument, means the whole texture.
  Rect2 src = src_in.size.x == 0 || src_in.size.y == 0 ? Rect2({0, 0}, texture.size()) : src_in;
  const SDL_Rect s{static_cast<int>(std::lround(src.position.x)), static_cast<int>(std::lround(src.position.y)),
                   static_cast<int>(std::lround(src.size.x)), static_cast<int>(std::lround(src.size.y))};
  if (s.w <= 0 || s.h <= 0) return;
  const Color c = _modulate * modulate;
  if (_outline > 0) {
    DeviceTextureCache::Outline ring = _cache.get_outline(texture, {s.x, s.y, s.w, s.h}, _outline);
    if (ring.texture) {
      // The ring image is pad texels larger on every side, so the destination grows by the same
      // amount in item units. A 10-texel region drawn 20 wide with pad 2 grows by 4 a side: 14
      // texels over 28 units.
      const Vector2 per_pixel{dst.size.x / s.w, dst.size.y / s.h};
      const Vector2 grow = per_pixel * ring.pad;
      const Rect2 around{dst.position - grow, dst.size + grow * 2};
      const SDL_Rect whole{0, 0, s.w + 2 * ring.pad, s.h + 2 * ring.pad};
      Color oc = _outline_color;
      // The outline fades with the item but keeps its own colour, untouched by the modulation's
      // tint.
      oc.a *= c.a;
      // Drawn before the image, which then covers the inner part of the ring.
      copy(ring.texture, whole, around, oc, flip_h, flip_v);
    }
  }
  copy(t, s, dst, c, flip_h, flip_v);
}

void SdlCanvas::draw_rect(const Rect2& rect, const Color& color, bool filled, double width) {
  const Color c = _modulate * color;
  if (c.a <= 0) return;
  if (!filled) {
    const Vector2 a = rect.position, b = {rect.end().x, rect.position.y}, d = {rect.position.x, rect.end().y},
                  e = rect.end();
    draw_line(a, b, color, width);
    draw_line(b, e, color, width);
    draw_line(e, d, color, width);
    draw_line(d, a, color, width);
    return;
  }
  if (axis_aligned(_transform)) {
    Vector2 p0 = _transform.xform(rect.position), p1 = _transform.xform(rect.end());
    const SDL_FRect r{static_cast<float>(std::min(p0.x, p1.x)), static_cast<float>(std::min(p0.y, p1.y)),
                      static_cast<float>(std::abs(p1.x - p0.x)), static_cast<float>(std::abs(p1.y - p0.y))};
    SDL_SetRenderDrawBlendMode(_renderer, c.a8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, c.r8(), c.g8(), c.b8(), c.a8());
    SDL_RenderFillRectF(_renderer, &r);
    return;
  }
  fill_triangles({rect.position, {rect.end().x, rect.position.y}, rect.end(), {rect.position.x, rect.end().y}},
                 {0, 1, 2, 0, 2, 3}, color);
}

void SdlCanvas::draw_line(Vector2 from, Vector2 to, const Color& color, double width) {
  const Color c = _modulate * color;
  if (c.a <= 0) return;
  // The root of the determinant is the average scale of the two axes: scales 2 and 8 give 4. Lines
  // that come out at one pixel or less use SDL's own line.
  const double screen_width = width * std::sqrt(std::abs(_transform.x_axis.cross(_transform.y_axis)));
  if (screen_width <= 1.0) {
    Vector2 a = _transform.xform(from), b = _transform.xform(to);
    SDL_SetRenderDrawBlendMode(_renderer, c.a8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, c.r8(), c.g8(), c.b8(), c.a8());
    SDL_RenderDrawLineF(_renderer, static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                        static_cast<float>(b.y));
    return;
  }
  const Vector2 along = (to - from).normalized();
  // A line of zero length has no direction to widen across.
  if (along == Vector2{}) return;
  const Vector2 side = Vector2{-along.y, along.x} * (width * 0.5);
  fill_triangles({from + side, to + side, to - side, from - side}, {0, 1, 2, 0, 2, 3}, color);
}

void SdlCanvas::draw_polygon(const std::vector<Vector2>& points, const Color& color) {
  fill_triangles(points, triangulate_polygon(points), color);
}

void SdlCanvas::draw_circle(Vector2 center, double radius, const Color& color) {
  if (radius <= 0) return;
  const double screen_radius = radius * std::sqrt(std::abs(_transform.x_axis.cross(_transform.y_axis)));
  // Roughly one segment per pixel of radius, within limits: radius 5 gives 12, 50 gives 50 and 500
  // gives 96.
  const int segments = std::clamp(static_cast<int>(screen_radius), 12, 96);
  std::vector<Vector2> points{center};
  std::vector<int> indices;
  for (int i = 0; i < segments; ++i) {
    double a = 2.0 * std::numbers::pi * i / segments;
    points.push_back(center + Vector2{std::cos(a), std::sin(a)} * radius);
    // A fan around point 0. The remainder closes it: with 12 segments the last triangle is 0, 12,
    // 1.
    indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
  }
  fill_triangles(points, indices, color);
}

void SdlCanvas::fill_triangles(const std::vector<Vector2>& points, const std::vector<int>& indices,
                               const Color& color) {
  const Color c = _modulate * color;
  if (c.a <= 0 || indices.empty()) return;
  // Clearing keeps the vector's capacity, so later shapes reuse the storage.
  _vertices.clear();
  const SDL_Color sc = sdl_color(c);
  for (Vector2 p : points) {
    Vector2 s = _transform.xform(p);
    _vertices.push_back({{static_cast<float>(s.x), static_cast<float>(s.y)}, sc, {0, 0}});
  }
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

}  // namespace zad
