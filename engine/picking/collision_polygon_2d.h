#pragma once
// CollisionPolygon2D: a closed outline (concave is fine) in the node's own space, as one shape of
// an area or body. Fewer than three points make a shape that nothing is inside.

#include <vector>

#include "engine/picking/collision_shape_base_2d.h"

namespace zad {

class CollisionPolygon2D : public Registered<CollisionPolygon2D, CollisionShapeBase2D> {
public:
  static constexpr const char* TYPE_NAME = "CollisionPolygon2D";
  static void bind(ClassBuilder<CollisionPolygon2D>& b);

  std::vector<Vector2> polygon;

  bool contains_local_point(Vector2 local) const override;
  WorldShape world_shape() const override;
};

}  // namespace zad
