#pragma once
// CollisionShape2D: one geometric shape of an area or body, centred on the node: a rectangle of
// `size`, a circle of `radius`, or an upright capsule of `radius` and total `height`. Scene files
// choose the kind with "shape": "rectangle" | "circle" | "capsule".

#include "engine/picking/collision_shape_base_2d.h"

namespace zad {

enum class ShapeKind { Rectangle, Circle, Capsule };

Value to_value(ShapeKind kind);
template <>
struct ValueConvert<ShapeKind> {
  // "rectangle", "circle", "capsule" (or their numbers 0, 1, 2).
  static bool from(const Value& v, ShapeKind& out);
};

class CollisionShape2D : public Registered<CollisionShape2D, CollisionShapeBase2D> {
public:
  static constexpr const char* TYPE_NAME = "CollisionShape2D";
  static void bind(ClassBuilder<CollisionShape2D>& b);

  ShapeKind shape = ShapeKind::Rectangle;
  Vector2 size{20, 20};
  double radius = 10.0;
  double height = 30.0;

  bool contains_local_point(Vector2 local) const override;
  WorldShape world_shape() const override;
  // The shape's bounding box in its own space.
  Rect2 get_local_rect() const;

private:
  double half_segment() const { return std::max(0.0, height / 2.0 - radius); }
};

}  // namespace zad
