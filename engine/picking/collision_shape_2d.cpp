/*
 * Gives the three shape kinds their text form, their point test, their local box and their
 * canvas-space form. Point tests work in local space, where the shape is centred on the origin.
 * For overlaps, `world_shape` describes a rectangle by four corners, and a circle or capsule by
 * one or two points plus a radius.
 */
#include "engine/picking/collision_shape_2d.h"

#include <numbers>

namespace zad {

Value to_value(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Rectangle:
      return Value("rectangle");
    case ShapeKind::Circle:
      return Value("circle");
    case ShapeKind::Capsule:
      return Value("capsule");
  }
  // Reached only if `kind` holds a value outside the three enumerators.
  return Value("rectangle");
}

bool ValueConvert<ShapeKind>::from(const Value& v, ShapeKind& out) {
  // The range check keeps the cast within the enumerators: 1 becomes Circle, while 3 is refused
  // and `out` stays as it was.
  if (v.is_int() && v.as_int() >= 0 && v.as_int() <= 2) {
    out = static_cast<ShapeKind>(v.as_int());
    return true;
  }
  if (!v.is_text()) return false;
  const std::string s = v.as_text();
  if (s == "rectangle")
    out = ShapeKind::Rectangle;
  else if (s == "circle")
    out = ShapeKind::Circle;
  else if (s == "capsule")
    out = ShapeKind::Capsule;
  else
    return false;
  return true;
}

void CollisionShape2D::bind(ClassBuilder<CollisionShape2D>& b) {
  b.field("shape", &CollisionShape2D::shape);
  b.field("size", &CollisionShape2D::size);
  b.field("radius", &CollisionShape2D::radius);
  b.field("height", &CollisionShape2D::height);
}

bool CollisionShape2D::contains_local_point(Vector2 p) const {
  switch (shape) {
    case ShapeKind::Rectangle:
      return std::abs(p.x) <= size.x / 2.0 && std::abs(p.y) <= size.y / 2.0;
    case ShapeKind::Circle:
      return p.length_squared() <= radius * radius;
    case ShapeKind::Capsule: {
      // Measures the distance to the nearest point of the capsule's inner segment. With radius 10
      // and height 30, h is 5: the point (0, 14) is 9 from (0, 5) and inside, (0, 16) is 11 away
      // and outside.
      double h = half_segment();
      double y = std::clamp(p.y, -h, h);
      return (p - Vector2{0, y}).length_squared() <= radius * radius;
    }
  }
  return false;
}

Rect2 CollisionShape2D::get_local_rect() const {
  switch (shape) {
    case ShapeKind::Rectangle:
      return {size * -0.5, size};
    case ShapeKind::Circle:
      return {-radius, -radius, 2 * radius, 2 * radius};
    case ShapeKind::Capsule:
      // A height below twice the radius leaves a plain circle, so the box never gets shorter than
      // 2 * radius.
      return {-radius, -std::max(height / 2.0, radius), 2 * radius, std::max(height, 2 * radius)};
  }
  return {};
}

WorldShape CollisionShape2D::world_shape() const {
  WorldShape w;
  const Transform2D t = get_global_transform();
  // Circles and capsules stay round: their radius follows the larger scale axis.
  const Vector2 s = t.get_scale();
  // With a scale of (2, 3), a radius of 10 becomes 30.
  const double r_scale = std::max(s.x, s.y);
  switch (shape) {
    case ShapeKind::Rectangle: {
      const Vector2 h = size * 0.5;
      w.points = {t.xform({-h.x, -h.y}), t.xform({h.x, -h.y}), t.xform({h.x, h.y}), t.xform({-h.x, h.y})};
      break;
    }
    case ShapeKind::Circle:
      w.points = {t.origin};
      w.radius = radius * r_scale;
      break;
    case ShapeKind::Capsule: {
      const double h = half_segment();
      w.points = {t.xform({0, -h}), t.xform({0, h})};
      w.radius = radius * r_scale;
      break;
    }
  }
  w.update_bounds();
  return w;
}

}  // namespace zad
