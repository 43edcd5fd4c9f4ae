#pragma once
// CollisionObject2D: the base of areas and bodies. It holds the collision layer and mask, the
// pointer-pickable flag and the pointer signals, and owns nothing but its shapes (its direct
// CollisionShape2D / CollisionPolygon2D children, numbered in child order: the shape index).
// It joins its tree's PhysicsSpace while it is inside the tree.
//
// Pointer picking: once per frame, before nodes process, the space tests the pointer against
// every pickable, visible object and raises mouse_entered / mouse_exited on changes (so moving
// areas and a moving camera count as well as pointer motion). Objects that cannot process (the
// tree is paused) keep their state until they can. input_event is raised from the unhandled-input
// phase for pointer events over the object; a subclass that overrides _unhandled_input calls
// this class's version to keep it.

#include <cstdint>
#include <vector>

#include "engine/scene2d/node2d.h"

namespace zad {

class CollisionShapeBase2D;
class InputEvent;

class CollisionObject2D : public Registered<CollisionObject2D, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "CollisionObject2D";
  static void bind(ClassBuilder<CollisionObject2D>& b);

  CollisionObject2D();

  // The layers this object is on, and the layers it looks at (bit n-1 is layer n).
  uint32_t collision_layer = 1;
  uint32_t collision_mask = 1;
  bool input_pickable = true;

  bool get_collision_layer_value(int layer) const;
  void set_collision_layer_value(int layer, bool on);
  bool get_collision_mask_value(int layer) const;
  void set_collision_mask_value(int layer, bool on);

  std::vector<CollisionShapeBase2D*> get_shapes() const;
  // Index of the first enabled shape that holds a point of this object's canvas space, or -1.
  int shape_at(Vector2 canvas_point) const;
  bool has_point(Vector2 canvas_point) const { return shape_at(canvas_point) >= 0; }
  // Whether the last picking pass found the pointer over this object.
  bool is_mouse_over() const { return _mouse_over; }

  Signal<> mouse_entered;
  Signal<> mouse_exited;
  // (the tree's root, the event, the shape index) for pointer events over a pickable object.
  Signal<Node*, InputEvent*, int> input_event;

  void _unhandled_input(InputEvent& event) override;

private:
  friend class PhysicsSpace;
  bool _mouse_over = false;
};

}  // namespace zad
