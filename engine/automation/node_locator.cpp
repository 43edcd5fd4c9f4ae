#include "engine/automation/node_locator.h"

#include <functional>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_item.h"
#include "engine/render/viewport.h"
#include "engine/scene2d/canvas_layer.h"

namespace zad {

std::optional<Vector2> node_screen_point(const Node& node) {
  if (!node.is_inside_tree() || !node.is_visible_in_tree()) return std::nullopt;
  const auto* item = dynamic_cast<const CanvasItem*>(&node);
  if (!item) return std::nullopt;
  Rect2 rect = item->get_rect();
  if (rect.size.x <= 0 || rect.size.y <= 0) return std::nullopt;
  Vector2 p = item->get_global_transform().xform(rect.center());
  if (const CanvasLayer* layer = item->get_canvas_layer()) return layer->get_transform().xform(p);
  return Viewport::of(*node.get_tree()).canvas_to_viewport(p);
}

std::optional<LocatedNode> locate_node(SceneTree& tree, std::string_view name) {
  std::optional<LocatedNode> found;
  const Rect2 screen{0, 0, Viewport::WIDTH, Viewport::HEIGHT};
  std::function<bool(Node*)> visit = [&](Node* n) {
    if (n->name() == name) {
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
