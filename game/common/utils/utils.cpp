#include "game/common/utils/utils.h"

#include "engine/core/node.h"

namespace zad::game {

std::vector<Node*> Utils::get_all_nodes_of_type(Node* root, std::string_view node_type) {
  if (!root) return {};
  return root->find_all_of_type_name(node_type, true);
}

}  // namespace zad::game
