#pragma once
// Marker2D: a named point in a scene (camera targets, spawn points); draws nothing.

#include "engine/scene2d/node2d.h"

namespace zad {

class Marker2D : public Registered<Marker2D, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "Marker2D";
  static void bind(ClassBuilder<Marker2D>& b) { b.field("gizmo_extents", &Marker2D::gizmo_extents); }

  // Size of the cross an editor would show; kept so that scene files round-trip.
  double gizmo_extents = 10.0;
};

}  // namespace zad
