/*
 * Draws a filled box with an optional border, by one of two routes. Square corners become plain
 * rectangles on the canvas; a corner radius above zero sends draw to a pixel image built by
 * rasterised and kept in _rasters, most recently used first. The image is computed per pixel from
 * the signed distance to an outer and an inner rounded shape, the border being what lies between
 * them. The cached images are looked up by the style's values, so changing a public field needs no
 * explicit invalidation.
 */
#include "engine/ui/style_box_flat.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace zad {
namespace {

Value four(const std::array<double, 4>& a) { return Value::list({a[0], a[1], a[2], a[3]}); }

// Signed distance from p to a rounded rectangle (negative inside) with one radius per quarter.
struct RoundedShape {
  Rect2 rect;
  std::array<double, 4> radius;  // top-left, top-right, bottom-right, bottom-left

  // The sign of cx and cy picks the quarter and so the radius; abs then folds the point into one
  // corner. For a 100x40 box at the origin with radius 8, the point (2, 2) gives cx = -48 and cy =
  // -18, so qx = qy = 6 and the distance is sqrt(72) - 8, about 0.49: just outside the arc.
  double distance(double x, double y) const {
    const Vector2 half = rect.size * 0.5;
    const double cx = x - (rect.position.x + half.x), cy = y - (rect.position.y + half.y);
    const double r = cx < 0 ? (cy < 0 ? radius[0] : radius[3]) : (cy < 0 ? radius[1] : radius[2]);
    const double qx = std::abs(cx) - (half.x - r), qy = std::abs(cy) - (half.y - r);
    if (qx > 0 && qy > 0) return std::sqrt(qx * qx + qy * qy) - r;
    return std::max(qx, qy) - r;
  }
  // Turns distance into a one pixel wide soft edge: a pixel centre half a pixel inside counts 1,
  // one on the edge 0.5, one half a pixel outside 0. An empty rectangle is answered first, because
  // the distance formula would still give partial coverage around its position.
  double coverage(double x, double y) const {
    if (rect.size.x <= 0 || rect.size.y <= 0) return 0.0;
    return std::clamp(0.5 - distance(x, y), 0.0, 1.0);
  }
};

// Limits a radius to half the shorter side, so neighbouring arcs can't overlap: a 100x40 box asked
// for 30 gets 20.
std::array<double, 4> clamped_radii(const Rect2& r, std::array<double, 4> radius) {
  const double max_r = std::max(0.0, std::min(r.size.x, r.size.y) / 2);
  for (double& x : radius) x = std::clamp(x, 0.0, max_r);
  return radius;
}

}  // namespace

void StyleBoxFlat::bind(ClassBuilder<StyleBoxFlat>& b) {
  b.field("bg_color", &StyleBoxFlat::bg_color);
  b.field("draw_center", &StyleBoxFlat::draw_center);
  b.field("border_color", &StyleBoxFlat::border_color);
  b.field("corner_detail", &StyleBoxFlat::corner_detail);
  b.method_raw("set_border_width_all", [](StyleBoxFlat& s, const ValueList& a) {
    if (a.size() != 1 || !a[0].is_number()) return CallResult::failure("set_border_width_all: one number");
    s.set_border_width_all(a[0].as_real());
    return CallResult::success();
  });
  b.method_raw("set_corner_radius_all", [](StyleBoxFlat& s, const ValueList& a) {
    if (a.size() != 1 || !a[0].is_number()) return CallResult::failure("set_corner_radius_all: one number");
    s.set_corner_radius_all(a[0].as_real());
    return CallResult::success();
  });
  // Bound as read-only lists, so bound callers change these through the two methods above, which
  // set four sides or corners alike.
  b.read_only("border_width", &StyleBoxFlat::border_width_value);
  b.read_only("corner_radius", &StyleBoxFlat::corner_radius_value);
}

Value StyleBoxFlat::border_width_value() const { return four(border_width); }
Value StyleBoxFlat::corner_radius_value() const { return four(corner_radius); }

bool StyleBoxFlat::rounded() const {
  for (double r : corner_radius) {
    if (r > 0) return true;
  }
  return false;
}

void StyleBoxFlat::draw(Canvas& canvas, const Rect2& rect) const {
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  const bool has_border = border_width[0] > 0 || border_width[1] > 0 || border_width[2] > 0 || border_width[3] > 0;
  if (!rounded()) {
    if (has_border && border_color.a > 0) {
      const double l = border_width[0], t = border_width[1], r = border_width[2], b = border_width[3];
      // Top and bottom strips take the full width and the side strips fit between them, so a
      // translucent border isn't blended twice at the corners.
      canvas.draw_rect({rect.position, {rect.size.x, t}}, border_color);
      canvas.draw_rect({{rect.position.x, rect.end().y - b}, {rect.size.x, b}}, border_color);
      canvas.draw_rect({{rect.position.x, rect.position.y + t}, {l, rect.size.y - t - b}}, border_color);
      canvas.draw_rect({{rect.end().x - r, rect.position.y + t}, {r, rect.size.y - t - b}}, border_color);
    }
    if (draw_center && bg_color.a > 0) {
      Rect2 inner =
          has_border ? Rect2(rect.position + Vector2{border_width[0], border_width[1]},
                             rect.size - Vector2{border_width[0] + border_width[2], border_width[1] + border_width[3]})
                     : rect;
      if (inner.size.x > 0 && inner.size.y > 0) canvas.draw_rect(inner, bg_color);
    }
    return;
  }
  // The small subtraction absorbs rounding noise: 40.0000001 stays 40 pixels, while 40.3 still
  // becomes 41.
  const int w = static_cast<int>(std::ceil(rect.size.x - 1e-6)), h = static_cast<int>(std::ceil(rect.size.y - 1e-6));
  // The key must hold whatever rasterised reads, or a changed style would go on showing an old
  // image. The exact size is there beside the rounded one because it moves the soft edges.
  // Position is left out since the image is built at the origin, and corner_detail because the
  // pixels don't depend on it.
  std::vector<double> key{static_cast<double>(w),
                          static_cast<double>(h),
                          rect.size.x,
                          rect.size.y,
                          bg_color.r,
                          bg_color.g,
                          bg_color.b,
                          bg_color.a,
                          border_color.r,
                          border_color.g,
                          border_color.b,
                          border_color.a,
                          draw_center ? 1.0 : 0.0};
  key.insert(key.end(), border_width.begin(), border_width.end());
  key.insert(key.end(), corner_radius.begin(), corner_radius.end());
  auto it = std::find_if(_rasters.begin(), _rasters.end(), [&](const Raster& r) { return r.key == key; });
  // Either branch leaves the wanted entry at the front, which the drawing below relies on. A miss
  // adds an image and drops the least recently used one past KEPT_RASTERS; a hit further back is
  // moved forward by splice without copying its pixels.
  if (it == _rasters.end()) {
    _rasters.push_front({std::move(key), rasterised(w, h, rect.size)});
    if (_rasters.size() > KEPT_RASTERS) _rasters.pop_back();
  } else if (it != _rasters.begin()) {
    _rasters.splice(_rasters.begin(), _rasters, it);
  }
  if (const auto& image = _rasters.front().image) {
    // Drawn at the image's own size rather than rect.size, so a fractional box isn't rescaled and
    // blurred.
    canvas.draw_texture(*image, {rect.position, image->size()});
  }
}

std::shared_ptr<Texture> StyleBoxFlat::rasterised(int width, int height, Vector2 size) const {
  if (width <= 0 || height <= 0) return nullptr;
  const bool has_border = border_width[0] > 0 || border_width[1] > 0 || border_width[2] > 0 || border_width[3] > 0;
  const Rect2 outer_rect{{0, 0}, size};
  const RoundedShape outer{outer_rect, clamped_radii(outer_rect, corner_radius)};
  RoundedShape inner = outer;
  // The inner radius is the outer one less the widest border side, then clamped to the inner
  // rectangle. With radius 8, an even border of 2 gives 6; if one side is 10, the inner corners
  // become square.
  if (has_border) {
    Rect2 r({border_width[0], border_width[1]},
            size - Vector2{border_width[0] + border_width[2], border_width[1] + border_width[3]});
    r.size = {std::max(0.0, r.size.x), std::max(0.0, r.size.y)};
    const double shrink = std::max({border_width[0], border_width[1], border_width[2], border_width[3]});
    std::array<double, 4> radius = corner_radius;
    for (double& x : radius) x = std::max(0.0, x - shrink);
    inner = {r, clamped_radii(r, radius)};
  }
  const bool centre = draw_center && bg_color.a > 0;
  const bool border = has_border && border_color.a > 0;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double o = outer.coverage(px, py);
      if (o <= 0) continue;
      // Capping the inner coverage at the outer keeps the border's share, o - i, from going
      // negative on soft edges.
      const double i = has_border ? std::min(o, inner.coverage(px, py)) : o;
      const double cb = border ? (o - i) * border_color.a : 0.0;  // premultiplied weights
      const double cc = centre ? i * bg_color.a : 0.0;
      const double a = cb + cc;
      if (a <= 0) continue;
      // Dividing by the total alpha turns the weighted sum back into a straight colour. With o =
      // 1, i = 0.5 and both colours opaque, cb and cc are 0.5, so the pixel is an even mix with
      // alpha 1.
      const Color c{(border_color.r * cb + bg_color.r * cc) / a, (border_color.g * cb + bg_color.g * cc) / a,
                    (border_color.b * cb + bg_color.b * cc) / a, a};
      pixels[static_cast<size_t>(y) * width + x] = Texture::pack(c);
    }
  }
  return std::make_shared<Texture>(width, height, std::move(pixels));
}

// Absent keys keep their present values. Reading stops at the first bad key with earlier ones
// already applied; from_value discards the box in that case.
bool StyleBoxFlat::read(const ValueDict& d, std::string* error) {
  if (!read_common(d, error)) return false;
  auto bad = [&](const char* what) {
    if (error) *error = std::string("bad ") + what;
    return false;
  };
  if (const Value* v = d.find("bg_color"); v && !ValueConvert<Color>::from(*v, bg_color)) return bad("bg_color");
  if (const Value* v = d.find("border_color"); v && !ValueConvert<Color>::from(*v, border_color))
    return bad("border_color");
  if (const Value* v = d.find("draw_center")) {
    if (!v->is_bool()) return bad("draw_center");
    draw_center = v->as_bool();
  }
  if (const Value* v = d.find("border_width"); v && !read_four(*v, border_width)) return bad("border_width");
  if (const Value* v = d.find("corner_radius"); v && !read_four(*v, corner_radius)) return bad("corner_radius");
  if (const Value* v = d.find("corner_detail")) {
    if (!v->is_int()) return bad("corner_detail");
    corner_detail = static_cast<int>(v->as_int());
  }
  return true;
}

}  // namespace zad
