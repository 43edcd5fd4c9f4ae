#pragma once
// Node2D: a canvas item with a 2D transform (position, rotation in radians, scale, skew-free).

#include "engine/render/canvas_item.h"

namespace zad {

class Node2D : public Registered<Node2D, CanvasItem> {
public:
  static constexpr const char* TYPE_NAME = "Node2D";
  static void bind(ClassBuilder<Node2D>& b);

  Vector2 position;
  double rotation = 0.0;
  Vector2 scale{1, 1};

  Transform2D get_transform() const override { return Transform2D::make(position, rotation, scale); }

  Vector2 get_global_position() const { return get_global_transform().origin; }
  void set_global_position(Vector2 p);
  // Local space of this node <-> the space its canvas (layer or world) uses.
  Vector2 to_local(Vector2 global_point) const { return get_global_transform().affine_inverse().xform(global_point); }
  Vector2 to_global(Vector2 local_point) const { return get_global_transform().xform(local_point); }

  void set_position(Vector2 p) { position = p; }
  Vector2 get_position() const { return position; }
  void set_rotation(double r) { rotation = r; }
  double get_rotation() const { return rotation; }
  void set_rotation_degrees(double degrees);
  double get_rotation_degrees() const;
  void set_scale(Vector2 s) { scale = s; }
  Vector2 get_scale() const { return scale; }
};

}  // namespace zad
