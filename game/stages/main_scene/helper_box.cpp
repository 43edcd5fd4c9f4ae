/*
 * Turns the story's quest state into a column of labels. Entering the tree connects the signals
 * and schedules a first build; after that each change of the quest state runs rebuild(), which
 * empties the container and fills it from the table in help_lines_for.
 */
#include "game/stages/main_scene/helper_box.h"

#include <map>

#include "engine/core/log.h"
#include "engine/resources/packed_scene.h"
#include "engine/ui/label.h"
#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void HelperBox::bind(ClassBuilder<HelperBox>& b) {
  b.field("_help_line", &HelperBox::_help_line);
  b.method("rebuild", &HelperBox::rebuild);
}

std::vector<std::string> HelperBox::help_lines_for(const std::string& quest_state) {
  // Built once, on first use; the order inside each entry is the order on screen, so "zad_night4"
  // shows the zoom line above the blink line. The empty state has its own entry and shows "...",
  // whereas an unknown state shows no line.
  static const std::map<std::string, std::vector<std::string>, std::less<>> LINES = {
      {"", {"..."}},
      {"zad_explore_apartment", {"HELP_EXPLORE"}},
      {"zad_dinner", {"HELP_KITCHEN_DINNER"}},
      {"zad_living_room", {"HELP_LIVING_ROOM"}},
      {"zad_bed", {"HELP_BED"}},
      {"zad_breakfast", {"HELP_KITCHEN_BREAKFAST"}},
      {"zad_exit_apartment", {"HELP_EXIT_APARTMENT"}},
      {"zad_start_day", {"HELP_START_DAY"}},
      {"zad_sheep", {"HELP_SHEEP"}},
      {"zad_night4", {"HELP_ZOOM", "HELP_BLINK_UNCOMFORTABLE"}},
      {"zad_kettle", {"HELP_KETTLE"}},
      {"zad_night5", {"HELP_ZOOM", "HELP_TOUCH", "HELP_BLINKING_SLEEP"}},
      {"zad_day6", {"HELP_BOXES", "HELP_WASH_YOURSELF", "HELP_KITCHEN_DINNER"}},
      {"zad_night6", {"HELP_TOUR_APARTMENT", "HELP_BLINKING_SLEEP"}},
      {"zad_interact_toilet", {"HELP_INTERACT_TOILET"}},
      {"zad_close_bedroom_window", {"HELP_CLOSE_BEDROOM_WINDOW"}},
      {"zad_tv", {"HELP_TV"}},
      {"zad_good_end", {"HELP_GOOD_END"}},
      {"zad_secret_room", {"HELP_SECRET_ROOM"}},
  };
  auto it = LINES.find(quest_state);
  return it == LINES.end() ? std::vector<std::string>{} : it->second;
}

void HelperBox::_enter_tree() {
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  Signal<Value>& changed = runner.variables().variable_changed;
  // The connections are not dropped on leaving the tree, so without this test a second entry would
  // make each change rebuild twice.
  if (!changed.is_connected(this)) {
    changed.connect(this, [this](const Value& change) {
      const Value variable = change.as_dict().get("variable");
      if (variable.is_text() && variable.as_text() == variable_paths::QUEST_STATE) rebuild();
    });
  }
  if (!runner.timeline_started.is_connected(this)) runner.timeline_started.connect(this, [this] { hide(); });
  setup();
}

Task HelperBox::setup() {
  // Puts the first build off until the node has finished entering the tree, since rebuild()
  // removes and adds children.
  co_await next_frame();
  rebuild();
}

Control* HelperBox::container() const { return dynamic_cast<Control*>(find_child(CONTAINER)); }

void HelperBox::rebuild() {
  Control* lines = container();
  if (!lines) {
    log::warning("helper_box '" + name() + "' has no " + CONTAINER);
    return;
  }
  // Out of the list at once, destroyed at the end of the frame.
  while (lines->child_count() > 0) {
    // Shared ownership lets the deferred function hold the node: the capture keeps it alive until
    // that function has run and been dropped. Without a tree, the node is destroyed at the end of
    // this pass.
    std::shared_ptr<Node> old(lines->remove_child(lines->child(lines->child_count() - 1)).release());
    if (SceneTree* tree = get_tree()) tree->call_deferred([old] {});
  }
  // Read from the story rather than passed in, so the first build and later changes share one
  // path. Without services the state is empty and gives the "..." line.
  const std::string quest =
      has_game_services() ? dialogue_runner().get_variable(variable_paths::QUEST_STATE).as_text() : std::string();
  for (const std::string& key : help_lines_for(quest)) {
    std::unique_ptr<Node> line = _help_line ? _help_line->instantiate() : std::make_unique<Label>();
    auto* label = dynamic_cast<Label*>(line.get());
    if (!label) {
      log::warning("helper_box: the help-line scene's root is not a Label");
      // Gives up on the whole list, as each further line would come from the same scene; the box
      // stays empty.
      return;
    }
    // The label holds the key itself, which is what shown_lines() reads back.
    label->set_text(key);
    lines->add_child(std::move(line));
  }
}

std::vector<std::string> HelperBox::shown_lines() const {
  std::vector<std::string> keys;
  if (Control* lines = container()) {
    for (const auto& child : lines->children()) {
      if (auto* label = dynamic_cast<Label*>(child.get())) keys.push_back(label->get_text());
    }
  }
  return keys;
}

}  // namespace zad::game
