/*
 * Tests points against the outline in local space and, for overlaps, carries each vertex through
 * the global transform.
 */
#include "engine/picking/collision_polygon_2d.h"

namespace zad {

void CollisionPolygon2D::bind(ClassBuilder<CollisionPolygon2D>& b) { b.field("polygon", &CollisionPolygon2D::polygon); }

bool CollisionPolygon2D::contains_local_point(Vector2 local) const {
  return geometry::point_in_polygon(polygon, local);
}

WorldShape CollisionPolygon2D::world_shape() const {
  WorldShape w;
  // The result without points makes the overlap pass skip this shape.
  if (polygon.size() < 3) return w;
  const Transform2D t = get_global_transform();
  w.points.reserve(polygon.size());
  for (Vector2 p : polygon) w.points.push_back(t.xform(p));
  w.update_bounds();
  return w;
}

}  // namespace zad
