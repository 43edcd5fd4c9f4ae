#pragma once
// Where a node is on screen, for commands that point at a node by name (click-node, hover-node).
// A node counts when it is visible in the tree and covers something: an area's shapes or a canvas
// item's rectangle; its point is the centre of that, in viewport pixels.

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace zad {

class Node;
class SceneTree;

// The centre of what the node covers, in viewport pixels; nothing when it covers nothing or is
// hidden.
std::optional<Vector2> node_screen_point(const Node& node);

// A point in a canvas item's own coordinates, in viewport pixels (nothing outside a tree).
std::optional<Vector2> local_to_screen_point(const Node& node, Vector2 local);

// The first node of that name, in tree order, that is visible and whose centre is on screen.
struct LocatedNode {
  Node* node = nullptr;
  Vector2 point;
};
std::optional<LocatedNode> locate_node(SceneTree& tree, std::string_view name);

}  // namespace zad
