#pragma once
// Utils: static helpers over the scene tree and the story that several game classes share.
// No state.

#include <string_view>
#include <vector>

namespace zad {
class DialogueRunner;
class Node;
}  // namespace zad

namespace zad::game {

class Utils {
public:
  Utils() = delete;

  // Every node of the subtree whose registered type is `node_type` or derives from it, depth
  // first, parent before children, children in tree order, `root` included.
  static std::vector<Node*> get_all_nodes_of_type(Node* root, std::string_view node_type);

  // Whether the timeline's first text line is in the runner's seen-event history (that of the
  // current slot). False when the history is off, for a timeline without text, and, with the
  // warning "Timeline '<id>' not found", for an unknown name. The first form asks the game's runner.
  static bool has_timeline_been_seen(std::string_view timeline_id);
  static bool has_timeline_been_seen(DialogueRunner& runner, std::string_view timeline_id);
};

}  // namespace zad::game
