#pragma once
// CollisionShapeBase2D: what the collision shapes of an area or body have in common. A shape is a
// direct child of its CollisionObject2D and takes its place and size from its own global
// transform; a disabled shape is ignored by picking, point queries and overlaps.

#include "engine/picking/shape_geometry.h"
#include "engine/scene2d/node2d.h"

namespace zad {

class CollisionObject2D;

class CollisionShapeBase2D : public Registered<CollisionShapeBase2D, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "CollisionShapeBase2D";
  static void bind(ClassBuilder<CollisionShapeBase2D>& b);

  bool disabled = false;
  void set_disabled(bool d) { disabled = d; }
  bool is_disabled() const { return disabled; }

  // Exact test in the shape's own space.
  virtual bool contains_local_point(Vector2 local) const = 0;
  // The shape in its canvas's space (for overlaps); empty when it has no area.
  virtual WorldShape world_shape() const = 0;
  // A point in the canvas space of the shape (world or canvas layer).
  bool contains_point(Vector2 canvas_point) const { return !disabled && contains_local_point(to_local(canvas_point)); }

  // The area or body this shape belongs to (its parent), or null.
  CollisionObject2D* get_owner_object() const;
};

}  // namespace zad
