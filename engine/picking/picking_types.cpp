/*
 * Adds the picking classes to the shared ClassRegistry; PhysicsBody2D goes in before StaticBody2D,
 * which derives from it.
 */
#include "engine/picking/picking_types.h"

#include "engine/picking/area_2d.h"
#include "engine/picking/collision_polygon_2d.h"
#include "engine/picking/collision_shape_2d.h"
#include "engine/picking/static_body_2d.h"

namespace zad {

void register_picking_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<CollisionObject2D>();
  r.add<Area2D>();
  r.add<PhysicsBody2D>();
  r.add<StaticBody2D>();
  r.add<CollisionShape2D>();
  r.add<CollisionPolygon2D>();
}

}  // namespace zad
