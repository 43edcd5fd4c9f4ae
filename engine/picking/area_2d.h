#pragma once
// Area2D: a region that the pointer can enter and click and that other areas and bodies can
// overlap. While `monitoring`, it watches the monitorable areas and the bodies on the layers of
// its mask and raises area_entered / area_exited (body_entered / body_exited) when an overlap
// starts or ends; while `monitorable`, other areas can see it. Overlaps are found once per frame
// before nodes process, by the tree's PhysicsSpace. Switching either flag off ends the overlaps
// it held, with exit signals, on the next pass. An object that leaves the tree is dropped from
// the overlaps without signals.

#include <vector>

#include "engine/picking/collision_object_2d.h"

namespace zad {

class Area2D : public Registered<Area2D, CollisionObject2D> {
public:
  static constexpr const char* TYPE_NAME = "Area2D";
  static void bind(ClassBuilder<Area2D>& b);

  bool monitoring = true;
  bool monitorable = true;
  void set_monitoring(bool on) { monitoring = on; }
  bool is_monitoring() const { return monitoring; }
  void set_monitorable(bool on) { monitorable = on; }
  bool is_monitorable() const { return monitorable; }

  std::vector<Area2D*> get_overlapping_areas() const;
  std::vector<CollisionObject2D*> get_overlapping_bodies() const;
  bool overlaps_area(const Area2D* other) const;
  bool has_overlapping_areas() const { return !get_overlapping_areas().empty(); }

  Signal<Area2D*> area_entered;
  Signal<Area2D*> area_exited;
  Signal<CollisionObject2D*> body_entered;
  Signal<CollisionObject2D*> body_exited;

private:
  friend class PhysicsSpace;
  std::vector<CollisionObject2D*> _overlaps;  // kept by the space; never dangling
};

}  // namespace zad
