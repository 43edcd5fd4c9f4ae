#pragma once
// PhysicsBody2D: a solid object for point queries and area overlaps. There is no simulation:
// bodies stay where the scene puts them. Not pointer-pickable unless asked.

#include "engine/picking/collision_object_2d.h"

namespace zad {

class PhysicsBody2D : public Registered<PhysicsBody2D, CollisionObject2D> {
public:
  static constexpr const char* TYPE_NAME = "PhysicsBody2D";
  PhysicsBody2D() { input_pickable = false; }
};

}  // namespace zad
