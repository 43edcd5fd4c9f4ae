/*
 * Reports the pointer entering and leaving an area through change_hover_id, and tests single
 * points against the area's polygons for callers that do not rely on hovering.
 */
#include "game/stages/rooms/apartment/bedroom/night/zoom_area_2d.h"

#include "engine/picking/collision_polygon_2d.h"
#include "engine/picking/shape_geometry.h"

namespace zad::game::night {

void ZoomArea2D::bind(ClassBuilder<ZoomArea2D>& b) { b.field("id", &ZoomArea2D::id); }

ZoomArea2D::ZoomArea2D() {
  monitoring = false;
  monitorable = false;
}

void ZoomArea2D::_ready() {
  Area2D::_ready();
  mouse_entered.connect(this, [this] { report_later(++_generation); });
  // Leaving raises the generation too, so a report still waiting for its frame finds another
  // number and is dropped instead of naming an area the pointer has left.
  mouse_exited.connect(this, [this] {
    ++_generation;
    change_hover_id.emit("");
  });
}

Task ZoomArea2D::report_later(int generation) {
  co_await next_frame(this);
  if (generation == _generation) change_hover_id.emit(id);
}

bool ZoomArea2D::contains_canvas_point(Vector2 canvas_point) const {
  if (!is_visible_in_tree()) return false;
  for (const auto& child : children()) {
    const auto* polygon = dynamic_cast<const CollisionPolygon2D*>(child.get());
    // Fewer than three points enclose no surface.
    if (!polygon || polygon->disabled || polygon->polygon.size() < 3) continue;
    if (geometry::point_in_polygon(polygon->polygon, polygon->to_local(canvas_point))) return true;
  }
  return false;
}

}  // namespace zad::game::night
