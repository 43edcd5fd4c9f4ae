#pragma once
// Utils: static helpers over the scene tree and the story that several game classes share.
// No state.

#include <string_view>
#include <vector>

namespace zad {
class Node;
}

namespace zad::game {

class Utils {
public:
  Utils() = delete;

  // Every node of the subtree whose registered type is `node_type` or derives from it, depth
  // first, parent before children, children in tree order, `root` included.
  static std::vector<Node*> get_all_nodes_of_type(Node* root, std::string_view node_type);
};

}  // namespace zad::game
