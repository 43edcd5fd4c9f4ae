/*
 * Answers questions about the scene tree and the story by delegating to the node search and to the
 * runner's history, keeping nothing between calls.
 */
#include "game/common/utils/utils.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "game/services/services.h"
#include "narrative/history/seen_history.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

std::vector<Node*> Utils::get_all_nodes_of_type(Node* root, std::string_view node_type) {
  if (!root) return {};
  return root->find_all_of_type_name(node_type, true);
}

bool Utils::has_timeline_been_seen(std::string_view timeline_id) {
  return has_timeline_been_seen(dialogue_runner(), timeline_id);
}

bool Utils::has_timeline_been_seen(DialogueRunner& runner, std::string_view timeline_id) {
  const SeenHistory& history = runner.seen_history();
  if (!history.enabled()) return false;
  std::shared_ptr<Timeline> timeline = runner.find_timeline(timeline_id);
  if (!timeline) {
    log::warning("Timeline '" + std::string(timeline_id) + "' not found");
    return false;
  }
  // Parsing comes first because the index of the first text event is taken from the parsed events.
  timeline->ensure_parsed();
  const int first_text = timeline->first_text_event_index();
  // A negative index means there is no text event to look up.
  if (first_text < 0) return false;
  return history.is_visited(*timeline, first_text);
}

}  // namespace zad::game
