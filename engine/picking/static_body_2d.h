#pragma once
// StaticBody2D: a body that never moves by itself (walls, furniture) for point queries.

#include "engine/picking/physics_body_2d.h"

namespace zad {

class StaticBody2D : public Registered<StaticBody2D, PhysicsBody2D> {
public:
  static constexpr const char* TYPE_NAME = "StaticBody2D";
};

}  // namespace zad
