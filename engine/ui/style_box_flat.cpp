#include "engine/ui/style_box_flat.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/canvas.h"

namespace zad {
namespace {

Value four(const std::array<double, 4>& a) { return Value::list({a[0], a[1], a[2], a[3]}); }

// The outline of a rounded rectangle, clockwise from the top-left corner, always detail + 1
// points per corner (a square corner repeats its point), so that two outlines pair up point by
// point.
std::vector<Vector2> rounded_outline(const Rect2& r, std::array<double, 4> radius, int detail) {
  const double max_r = std::min(r.size.x, r.size.y) / 2;
  for (double& x : radius) x = std::clamp(x, 0.0, max_r);
  const Vector2 centres[4] = {
      {r.position.x + radius[0], r.position.y + radius[0]},
      {r.end().x - radius[1], r.position.y + radius[1]},
      {r.end().x - radius[2], r.end().y - radius[2]},
      {r.position.x + radius[3], r.end().y - radius[3]},
  };
  std::vector<Vector2> pts;
  pts.reserve(static_cast<size_t>(4 * (detail + 1)));
  for (int c = 0; c < 4; ++c) {
    const double start = std::numbers::pi * (1.0 + 0.5 * c);  // 180, 270, 0, 90 degrees
    for (int i = 0; i <= detail; ++i) {
      double a = start + (std::numbers::pi / 2) * i / detail;
      pts.push_back(centres[c] + Vector2{std::cos(a), std::sin(a)} * radius[c]);
    }
  }
  return pts;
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
      canvas.draw_rect({rect.position, {rect.size.x, t}}, border_color);
      canvas.draw_rect({{rect.position.x, rect.end().y - b}, {rect.size.x, b}}, border_color);
      canvas.draw_rect({{rect.position.x, rect.position.y + t}, {l, rect.size.y - t - b}}, border_color);
      canvas.draw_rect({{rect.end().x - r, rect.position.y + t}, {r, rect.size.y - t - b}}, border_color);
    }
    if (draw_center && bg_color.a > 0) {
      Rect2 inner = has_border ? Rect2(rect.position + Vector2{border_width[0], border_width[1]},
                                       rect.size - Vector2{border_width[0] + border_width[2], border_width[1] + border_width[3]})
                               : rect;
      if (inner.size.x > 0 && inner.size.y > 0) canvas.draw_rect(inner, bg_color);
    }
    return;
  }
  // Rounded: the centre is the inner shape; the border the ring between the two, drawn as one
  // quad per pair of outline points.
  const int detail = std::max(1, corner_detail);
  Rect2 inner = rect;
  std::array<double, 4> inner_radius = corner_radius;
  if (has_border) {
    inner = Rect2(rect.position + Vector2{border_width[0], border_width[1]},
                  rect.size - Vector2{border_width[0] + border_width[2], border_width[1] + border_width[3]});
    inner.size = {std::max(0.0, inner.size.x), std::max(0.0, inner.size.y)};
    const double shrink = std::max({border_width[0], border_width[1], border_width[2], border_width[3]});
    for (double& x : inner_radius) x = std::max(0.0, x - shrink);
  }
  const auto inner_pts = rounded_outline(inner, inner_radius, detail);
  if (has_border && border_color.a > 0) {
    const auto outer_pts = rounded_outline(rect, corner_radius, detail);
    const size_t n = outer_pts.size();
    for (size_t i = 0; i < n; ++i) {
      const size_t j = (i + 1) % n;
      if (outer_pts[i].is_equal_approx(outer_pts[j]) && inner_pts[i].is_equal_approx(inner_pts[j])) continue;
      canvas.draw_polygon({outer_pts[i], outer_pts[j], inner_pts[j], inner_pts[i]}, border_color);
    }
  }
  if (draw_center && bg_color.a > 0 && inner.size.x > 0 && inner.size.y > 0) {
    std::vector<Vector2> fill;
    for (const Vector2& p : inner_pts) {
      if (fill.empty() || !fill.back().is_equal_approx(p)) fill.push_back(p);
    }
    if (fill.size() > 1 && fill.front().is_equal_approx(fill.back())) fill.pop_back();
    canvas.draw_polygon(fill, bg_color);
  }
}

bool StyleBoxFlat::read(const ValueDict& d, std::string* error) {
  if (!read_common(d, error)) return false;
  auto bad = [&](const char* what) {
    if (error) *error = std::string("bad ") + what;
    return false;
  };
  if (const Value* v = d.find("bg_color"); v && !ValueConvert<Color>::from(*v, bg_color)) return bad("bg_color");
  if (const Value* v = d.find("border_color"); v && !ValueConvert<Color>::from(*v, border_color)) return bad("border_color");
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
