/*
 * Keeps a list of points, converts it to and from generic values for the property system, and
 * draws it as thick segments with round joints.
 */
#include "engine/scene2d/line2d.h"

#include "engine/render/canvas.h"

namespace zad {

void Line2D::bind(ClassBuilder<Line2D>& b) {
  b.property("points", &Line2D::get_points, &Line2D::set_points);
  b.field("width", &Line2D::width);
  b.field("default_color", &Line2D::default_color);
  b.field("closed", &Line2D::closed);
  b.method("add_point", &Line2D::add_point, {"position"});
  b.method("clear_points", &Line2D::clear_points);
  b.method("get_point_count", &Line2D::get_point_count);
}

void Line2D::set_points(const ValueList& list) {
  points.clear();
  for (const Value& v : list) {
    Vector2 p;
    // Entries that do not convert to a vector are skipped, so the line can end up with fewer
    // points than the list.
    if (ValueConvert<Vector2>::from(v, p)) points.push_back(p);
  }
}

ValueList Line2D::get_points() const {
  ValueList out;
  out.reserve(points.size());
  for (Vector2 p : points) out.push_back(to_value(p));
  return out;
}

Rect2 Line2D::get_rect() const {
  if (points.empty()) return {};
  // Starting at the first point keeps the origin out of the bounds.
  Rect2 r(points.front(), {});
  for (Vector2 p : points) r = r.merge({p, {}});
  return r.grow(width * 0.5);
}

void Line2D::_draw(Canvas& canvas) {
  if (points.size() < 2 || width <= 0) return;
  // Closing needs three points: 4 closed points give 4 segments, the last wrapping from index 3 to
  // 0, while 4 open ones give 3.
  const size_t segments = closed && points.size() > 2 ? points.size() : points.size() - 1;
  for (size_t i = 0; i < segments; ++i) {
    canvas.draw_line(points[i], points[(i + 1) % points.size()], default_color, width);
  }
  // Round joints hide the notches between thick segments.
  if (width > 2.0) {
    // An open line has joints only at its inner points: indices 1 and 2 of 4.
    const size_t first = closed ? 0 : 1;
    const size_t last = closed ? points.size() : points.size() - 1;
    for (size_t i = first; i < last; ++i) canvas.draw_circle(points[i], width * 0.5, default_color);
  }
}

}  // namespace zad
