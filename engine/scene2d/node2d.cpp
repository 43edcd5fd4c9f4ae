/*
 * Registers the node's 2D transform by name and converts the views of it that are not stored:
 * degrees and global position are worked out from the local radians and position on each access.
 */
#include "engine/scene2d/node2d.h"

#include <numbers>

namespace zad {

void Node2D::bind(ClassBuilder<Node2D>& b) {
  b.property("position", &Node2D::get_position, &Node2D::set_position);
  b.property("rotation", &Node2D::get_rotation, &Node2D::set_rotation);
  b.property("rotation_degrees", &Node2D::get_rotation_degrees, &Node2D::set_rotation_degrees);
  b.property("scale", &Node2D::get_scale, &Node2D::set_scale);
  b.property("global_position", &Node2D::get_global_position, &Node2D::set_global_position);
  b.method("to_local", &Node2D::to_local, {"global_point"});
  b.method("to_global", &Node2D::to_global, {"local_point"});
}

void Node2D::set_global_position(Vector2 p) {
  // Without a canvas-item parent, p is stored unchanged. Under an unrotated, unscaled parent at
  // (100, 0), p = (130, 0) is stored as (30, 0).
  auto* parent_item = dynamic_cast<CanvasItem*>(parent());
  position = parent_item ? parent_item->get_global_transform().affine_inverse().xform(p) : p;
}

double Node2D::get_rotation_degrees() const { return rotation * 180.0 / std::numbers::pi; }
void Node2D::set_rotation_degrees(double degrees) { rotation = degrees * std::numbers::pi / 180.0; }

}  // namespace zad
