/*
 * Ties an object to its tree's PhysicsSpace and turns pointer events into `input_event`. The
 * constructor subscribes to the tree signals, which add the object on entering and remove it on
 * leaving. Events and point queries both end in `shape_at`, which asks the child shapes in order;
 * the space's picking pass uses it too and writes the `_mouse_over` flag.
 */
#include "engine/picking/collision_object_2d.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/picking/collision_shape_base_2d.h"
#include "engine/picking/physics_space.h"

namespace zad {
namespace {

// Layer 1 gives 0x1 and layer 32 gives 0x80000000. A number outside 1 to 32 gives 0, which avoids
// an undefined shift and makes the getters answer false and the setters change nothing.
uint32_t bit(int layer) { return layer >= 1 && layer <= 32 ? (1u << (layer - 1)) : 0u; }

// Leaves `out` untouched and answers false for an event of another kind, which the caller then
// ignores.
bool event_position(const InputEvent& e, Vector2& out) {
  if (auto* b = e.as<InputEventMouseButton>())
    out = b->position;
  else if (auto* m = e.as<InputEventMouseMotion>())
    out = m->position;
  else if (auto* t = e.as<InputEventScreenTouch>())
    out = t->position;
  else if (auto* d = e.as<InputEventScreenDrag>())
    out = d->position;
  else
    return false;
  return true;
}

}  // namespace

void CollisionObject2D::bind(ClassBuilder<CollisionObject2D>& b) {
  b.field("collision_layer", &CollisionObject2D::collision_layer);
  b.field("collision_mask", &CollisionObject2D::collision_mask);
  b.field("input_pickable", &CollisionObject2D::input_pickable);
  b.method("get_collision_layer_value", &CollisionObject2D::get_collision_layer_value, {"layer"});
  b.method("set_collision_layer_value", &CollisionObject2D::set_collision_layer_value, {"layer", "on"});
  b.method("get_collision_mask_value", &CollisionObject2D::get_collision_mask_value, {"layer"});
  b.method("set_collision_mask_value", &CollisionObject2D::set_collision_mask_value, {"layer", "on"});
  b.method("has_point", &CollisionObject2D::has_point, {"canvas_point"});
  b.method("is_mouse_over", &CollisionObject2D::is_mouse_over);
}

CollisionObject2D::CollisionObject2D() {
  // Through the node's own signals, so that subclasses overriding the enter/exit hooks need not
  // remember to call up.
  tree_entered.connect(this, [this] { PhysicsSpace::of(*get_tree()).add(this); });
  // Runs while `get_tree()` still answers the tree being left. The hover flag is cleared without
  // `mouse_exited`.
  tree_exiting.connect(this, [this] {
    _mouse_over = false;
    PhysicsSpace::of(*get_tree()).remove(this);
  });
}

bool CollisionObject2D::get_collision_layer_value(int layer) const { return (collision_layer & bit(layer)) != 0; }

void CollisionObject2D::set_collision_layer_value(int layer, bool on) {
  collision_layer = on ? (collision_layer | bit(layer)) : (collision_layer & ~bit(layer));
}

bool CollisionObject2D::get_collision_mask_value(int layer) const { return (collision_mask & bit(layer)) != 0; }

void CollisionObject2D::set_collision_mask_value(int layer, bool on) {
  collision_mask = on ? (collision_mask | bit(layer)) : (collision_mask & ~bit(layer));
}

std::vector<CollisionShapeBase2D*> CollisionObject2D::get_shapes() const {
  std::vector<CollisionShapeBase2D*> out;
  for (const auto& c : children()) {
    if (auto* s = dynamic_cast<CollisionShapeBase2D*>(c.get())) out.push_back(s);
  }
  return out;
}

int CollisionObject2D::shape_at(Vector2 canvas_point) const {
  int index = 0;
  for (const auto& c : children()) {
    auto* s = dynamic_cast<CollisionShapeBase2D*>(c.get());
    // Other children do not advance the index, but disabled shapes do, so it always matches the
    // position in `get_shapes()`. With a sprite, shape A and shape B as children, a hit on B alone
    // gives 1.
    if (!s) continue;
    if (s->contains_point(canvas_point)) return index;
    ++index;
  }
  return -1;
}

void CollisionObject2D::_unhandled_input(InputEvent& event) {
  if (!input_pickable || !is_inside_tree() || !is_visible_in_tree()) return;
  Vector2 pos;
  if (!event_position(event, pos)) return;
  // Event positions are in viewport pixels, while shapes are tested in the object's own canvas
  // space.
  int shape = shape_at(PhysicsSpace::viewport_to_canvas(*this, pos));
  if (shape >= 0) input_event.emit(get_tree()->root(), &event, shape);
}

}  // namespace zad
