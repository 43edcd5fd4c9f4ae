/*
 * Answers overlap queries from the one list PhysicsSpace keeps in `_overlaps`, sorting it by
 * runtime type; nothing is tested here, so answers date from the last overlap pass, less any
 * object removed since.
 */
#include "engine/picking/area_2d.h"

#include <algorithm>

namespace zad {

void Area2D::bind(ClassBuilder<Area2D>& b) {
  b.property("monitoring", &Area2D::is_monitoring, &Area2D::set_monitoring);
  b.property("monitorable", &Area2D::is_monitorable, &Area2D::set_monitorable);
  b.method("has_overlapping_areas", &Area2D::has_overlapping_areas);
}

std::vector<Area2D*> Area2D::get_overlapping_areas() const {
  std::vector<Area2D*> out;
  for (CollisionObject2D* o : _overlaps) {
    if (auto* a = dynamic_cast<Area2D*>(o)) out.push_back(a);
  }
  return out;
}

std::vector<CollisionObject2D*> Area2D::get_overlapping_bodies() const {
  std::vector<CollisionObject2D*> out;
  for (CollisionObject2D* o : _overlaps) {
    // Whatever is not an Area2D counts as a body, so the two getters together cover the whole
    // list.
    if (!dynamic_cast<Area2D*>(o)) out.push_back(o);
  }
  return out;
}

bool Area2D::overlaps_area(const Area2D* other) const {
  return std::find(_overlaps.begin(), _overlaps.end(), other) != _overlaps.end();
}

}  // namespace zad
