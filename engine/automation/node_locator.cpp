/*
 * Finds the viewport pixel at which a script should point to reach a node. node_screen_point takes
 * the centre of the node's shapes or rectangle in canvas space and maps it to the viewport;
 * locate_node walks the tree and takes the first node of the name whose point is on screen.
 * local_to_screen_point does the same mapping for a point the caller chooses, without testing
 * visibility.
 */
#include "engine/automation/node_locator.h"

#include <functional>

#include "engine/core/scene_tree.h"
#include "engine/picking/collision_object_2d.h"
#include "engine/picking/collision_shape_base_2d.h"
#include "engine/render/canvas_item.h"
#include "engine/render/viewport.h"
#include "engine/scene2d/canvas_layer.h"

namespace zad {

namespace {

// An area's or body's enabled shapes, as one box in its canvas's space.
std::optional<Rect2> shapes_bounds(const CollisionObject2D& object) {
  std::optional<Rect2> box;
  for (const CollisionShapeBase2D* shape : object.get_shapes()) {
    if (shape->is_disabled() || !shape->is_visible_in_tree()) continue;
    Rect2 b = shape->world_shape().bounds;
    // Skipped when neither side has an extent; a flat shape with one side at zero still counts.
    if (b.size.x <= 0 && b.size.y <= 0) continue;
    box = box ? box->merge(b) : b;
  }
  return box;
}

}  // namespace

std::optional<Vector2> node_screen_point(const Node& node) {
  if (!node.is_inside_tree() || !node.is_visible_in_tree()) return std::nullopt;
  const auto* item = dynamic_cast<const CanvasItem*>(&node);
  if (!item) return std::nullopt;
  Vector2 p;
  if (const auto* object = dynamic_cast<const CollisionObject2D*>(item)) {
    auto box = shapes_bounds(*object);
    if (!box) return std::nullopt;
    p = box->center();
  } else {
    Rect2 rect = item->get_rect();
    if (rect.size.x <= 0 || rect.size.y <= 0) return std::nullopt;
    // The rectangle is in the item's own space and needs this transform; the shape bounds above
    // are in canvas space already.
    p = item->get_global_transform().xform(rect.center());
  }
  // An item on a CanvasLayer is placed by the layer's transform instead of the viewport's canvas
  // transform.
  if (const CanvasLayer* layer = item->get_canvas_layer()) return layer->get_transform().xform(p);
  return Viewport::of(*node.get_tree()).canvas_to_viewport(p);
}

std::optional<Vector2> local_to_screen_point(const Node& node, Vector2 local) {
  const auto* item = dynamic_cast<const CanvasItem*>(&node);
  if (!item || !node.is_inside_tree()) return std::nullopt;
  const Vector2 p = item->get_global_transform().xform(local);
  if (const CanvasLayer* layer = item->get_canvas_layer()) return layer->get_transform().xform(p);
  return Viewport::of(*node.get_tree()).canvas_to_viewport(p);
}

std::optional<LocatedNode> locate_node(SceneTree& tree, std::string_view name) {
  std::optional<LocatedNode> found;
  const Rect2 screen{0, 0, Viewport::WIDTH, Viewport::HEIGHT};
  std::function<bool(Node*)> visit = [&](Node* n) {
    if (n->name() == name) {
      // A hidden or off-screen match does not end the walk, so a later node of the same name can
      // be found.
      if (auto p = node_screen_point(*n); p && screen.has_point(*p)) {
        found = LocatedNode{n, *p};
        return true;
      }
    }
    for (const auto& c : n->children()) {
      if (visit(c.get())) return true;
    }
    return false;
  };
  visit(tree.root());
  return found;
}

}  // namespace zad
