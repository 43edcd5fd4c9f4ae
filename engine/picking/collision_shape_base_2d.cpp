/*
 * Links a shape to the object it belongs to; the cast gives null when the parent is missing or is
 * not a CollisionObject2D.
 */
#include "engine/picking/collision_shape_base_2d.h"

#include "engine/picking/collision_object_2d.h"

namespace zad {

void CollisionShapeBase2D::bind(ClassBuilder<CollisionShapeBase2D>& b) {
  b.property("disabled", &CollisionShapeBase2D::is_disabled, &CollisionShapeBase2D::set_disabled);
}

CollisionObject2D* CollisionShapeBase2D::get_owner_object() const { return dynamic_cast<CollisionObject2D*>(parent()); }

}  // namespace zad
