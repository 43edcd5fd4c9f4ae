/*
 * Plain value types for 2D geometry and color, with arithmetic that returns new values and leaves
 * range checks mostly to the caller. Rect2 and Transform2D are built from Vector2, and a transform
 * maps points by weighting its two axes and adding its origin. At the end, to_value overloads
 * write these types as lists, and the ValueConvert specializations read them back through
 * detail::read_numbers. A failed read returns false and leaves the target as it was.
 */
#pragma once
// Small math types shared by every layer: Vector2, Rect2, Color, Transform2D. They convert to and
// from Values as lists of numbers ([x, y], [x, y, w, h], [r, g, b, a]), which is also how scene
// files write them and how tweens interpolate them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/value_convert.h"

namespace zad {

struct Vector2 {
  double x = 0.0;
  double y = 0.0;

  constexpr Vector2() = default;
  constexpr Vector2(double x_, double y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(double s) const { return {x * s, y * s}; }
  constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vector2 operator/(double s) const { return {x / s, y / s}; }
  constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(double s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vector2&) const = default;

  double length() const { return std::hypot(x, y); }
  double length_squared() const { return x * x + y * y; }
  double distance_to(Vector2 o) const { return (*this - o).length(); }
  double dot(Vector2 o) const { return x * o.x + y * o.y; }
  // The sign tells on which side o lies: (1, 0) with (0, 1) gives 1, the reverse order gives -1.
  double cross(Vector2 o) const { return x * o.y - y * o.x; }
  double angle() const { return std::atan2(y, x); }
  // A zero vector stays zero instead of being divided by its zero length.
  Vector2 normalized() const {
    double l = length();
    return l > 0 ? Vector2{x / l, y / l} : Vector2{};
  }
  // A quarter turn takes (1, 0) to (0, 1), up to rounding.
  Vector2 rotated(double radians) const {
    double c = std::cos(radians), s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
  }
  // t is not clamped, so values outside 0 to 1 run past the end points: from 0 to 10, t = 1.5
  // gives 15.
  Vector2 lerp(Vector2 to, double t) const { return {x + (to.x - x) * t, y + (to.y - y) * t}; }
  // Each component of lo must not exceed that of hi, since std::clamp is undefined otherwise.
  Vector2 clamp(Vector2 lo, Vector2 hi) const { return {std::clamp(x, lo.x, hi.x), std::clamp(y, lo.y, hi.y)}; }
  bool is_equal_approx(Vector2 o, double eps = 1e-6) const {
    return std::abs(x - o.x) <= eps && std::abs(y - o.y) <= eps;
  }
};

struct Rect2 {
  Vector2 position;
  Vector2 size;

  constexpr Rect2() = default;
  constexpr Rect2(Vector2 p, Vector2 s) : position(p), size(s) {}
  constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}

  constexpr Vector2 end() const { return position + size; }
  constexpr Vector2 center() const { return position + size * 0.5; }
  // The left and top edges belong to the rectangle, the right and bottom ones do not. A point on
  // the border of two adjoining tiles is therefore in just one of them.
  constexpr bool has_point(Vector2 p) const {
    return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
  }
  // The strict comparisons mean that rectangles which only touch do not intersect: for x spans 0
  // to 10 and 10 to 20, 10 < 10 fails.
  bool intersects(const Rect2& o) const {
    return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
           position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
  }
  // The smallest rectangle around both. One of zero size still counts by its position, so merging
  // onto a default Rect2 pulls in the point (0, 0).
  Rect2 merge(const Rect2& o) const {
    Vector2 lo{std::min(position.x, o.position.x), std::min(position.y, o.position.y)};
    Vector2 hi{std::max(end().x, o.end().x), std::max(end().y, o.end().y)};
    return {lo, hi - lo};
  }
  // Moves each side outward, so the size grows by twice the amount: (10, 10, 20, 20) grown by 5 is
  // (5, 5, 30, 30). A negative amount shrinks it and can make the size negative.
  Rect2 grow(double by) const { return {position - Vector2{by, by}, size + Vector2{2 * by, 2 * by}}; }
  constexpr bool operator==(const Rect2&) const = default;
};

struct Color {
  double r = 1.0;
  double g = 1.0;
  double b = 1.0;
  double a = 1.0;

  constexpr Color() = default;
  constexpr Color(double r_, double g_, double b_, double a_ = 1.0) : r(r_), g(g_), b(b_), a(a_) {}
  // "#rrggbb" or "#rrggbbaa"; white for anything else.
  static Color from_html(std::string_view hex);

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color lerp(const Color& to, double t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }
  constexpr bool operator==(const Color&) const = default;
  uint8_t r8() const { return to8(r); }
  uint8_t g8() const { return to8(g); }
  uint8_t b8() const { return to8(b); }
  uint8_t a8() const { return to8(a); }

private:
  // Clamping first keeps the result within a byte, and rounding rather than truncating turns 0.5
  // (127.5) into 128.
  static uint8_t to8(double c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0)); }
};

// Affine 2D transform: x and y axes and origin (column form), as in x' = xx*x + yx*y + ox.
struct Transform2D {
  Vector2 x_axis{1, 0};
  Vector2 y_axis{0, 1};
  Vector2 origin{0, 0};

  // Scales first, then rotates, then moves. With no rotation, scale (2, 3) and position (10, 20),
  // the point (1, 1) lands on (12, 23).
  static Transform2D make(Vector2 position, double rotation, Vector2 scale) {
    Transform2D t;
    double c = std::cos(rotation), s = std::sin(rotation);
    t.x_axis = {c * scale.x, s * scale.x};
    t.y_axis = {-s * scale.y, c * scale.y};
    t.origin = position;
    return t;
  }
  Vector2 xform(Vector2 p) const { return x_axis * p.x + y_axis * p.y + origin; }
  // Leaves out the origin, as directions and sizes must not move with the position.
  Vector2 basis_xform(Vector2 v) const { return x_axis * v.x + y_axis * v.y; }
  // The right operand applies first: (a * b).xform(p) equals a.xform(b.xform(p)) up to rounding,
  // so a parent's transform goes on the left.
  Transform2D operator*(const Transform2D& o) const {
    Transform2D t;
    t.x_axis = basis_xform(o.x_axis);
    t.y_axis = basis_xform(o.y_axis);
    t.origin = xform(o.origin);
    return t;
  }
  Transform2D affine_inverse() const {
    double det = x_axis.x * y_axis.y - y_axis.x * x_axis.y;
    // A collapsed axis, such as a scale of 0, cannot be undone; the answer is then the identity.
    if (det == 0) return {};
    double id = 1.0 / det;
    Transform2D t;
    t.x_axis = {y_axis.y * id, -x_axis.y * id};
    t.y_axis = {-y_axis.x * id, x_axis.x * id};
    // Needs the inverted axes set above. With scale 2 and origin (10, 0) the axes become 0.5 and
    // the origin (-5, 0), so x = 10 maps back to 0.
    t.origin = -(t.basis_xform(origin));
    return t;
  }
  // Lengths carry no sign, so a negative scale comes back positive.
  Vector2 get_scale() const { return {x_axis.length(), y_axis.length()}; }
  double get_rotation() const { return std::atan2(x_axis.y, x_axis.x); }
};

inline Value to_value(Vector2 v) { return Value::list({v.x, v.y}); }
inline Value to_value(const Rect2& r) { return Value::list({r.position.x, r.position.y, r.size.x, r.size.y}); }
inline Value to_value(const Color& c) { return Value::list({c.r, c.g, c.b, c.a}); }

namespace detail {
// Reads up to n numbers from a list value; false if it is not a list of at least `min` numbers.
bool read_numbers(const Value& v, double* out, size_t min, size_t max);
}  // namespace detail

template <>
struct ValueConvert<Vector2> {
  static bool from(const Value& v, Vector2& out) {
    double n[2];
    if (!detail::read_numbers(v, n, 2, 2)) return false;
    out = {n[0], n[1]};
    return true;
  }
};
template <>
struct ValueConvert<Rect2> {
  static bool from(const Value& v, Rect2& out) {
    double n[4];
    if (!detail::read_numbers(v, n, 4, 4)) return false;
    out = {n[0], n[1], n[2], n[3]};
    return true;
  }
};
template <>
struct ValueConvert<Color> {
  // [r, g, b], [r, g, b, a] or "#rrggbb[aa]".
  static bool from(const Value& v, Color& out) {
    if (v.is_text()) {
      out = Color::from_html(v.as_text());
      return true;
    }
    // The alpha slot keeps its 1 when the list has only three numbers.
    double n[4] = {1, 1, 1, 1};
    if (!detail::read_numbers(v, n, 3, 4)) return false;
    out = {n[0], n[1], n[2], n[3]};
    return true;
  }
};

// Point lists (polygons, paths) as lists of [x, y].
inline Value to_value(const std::vector<Vector2>& points) {
  ValueList out;
  out.reserve(points.size());
  for (Vector2 p : points) out.push_back(to_value(p));
  return Value(std::move(out));
}
template <>
struct ValueConvert<std::vector<Vector2>> {
  static bool from(const Value& v, std::vector<Vector2>& out) {
    if (!v.is_list()) return false;
    // Collected aside so that one bad point leaves out unchanged. An empty list is valid and gives
    // no points.
    std::vector<Vector2> points;
    points.reserve(v.as_list().size());
    for (const Value& item : v.as_list()) {
      Vector2 p;
      if (!ValueConvert<Vector2>::from(item, p)) return false;
      points.push_back(p);
    }
    out = std::move(points);
    return true;
  }
};

}  // namespace zad
