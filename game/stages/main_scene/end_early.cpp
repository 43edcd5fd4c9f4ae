/*
 * Asks one yes-or-no question at a time while the game stands still. open() stores the asker and
 * its two method names, and both buttons lead to answer(), which lifts the pause and calls the
 * chosen method.
 */
#include "game/stages/main_scene/end_early.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void EndEarly::bind(ClassBuilder<EndEarly>& b) {
  b.method("_on_yes_pressed", &EndEarly::_on_yes_pressed);
  b.method("_on_no_pressed", &EndEarly::_on_no_pressed);
}

EndEarly::EndEarly() {
  // open() pauses the tree, so a panel that paused with it could not take the answer that ends the
  // pause.
  set_process_mode(ProcessMode::Always);
  set_anchors_and_offsets_preset(LayoutPreset::FullRect);
}

void EndEarly::_ready() {
  hide();
  if (auto* yes = dynamic_cast<BaseButton*>(find_child(YES_BUTTON)))
    yes->pressed.connect(this, [this] { _on_yes_pressed(); });
  if (auto* no = dynamic_cast<BaseButton*>(find_child(NO_BUTTON)))
    no->pressed.connect(this, [this] { _on_no_pressed(); });
  if (has_game_services()) {
    events().specific.show_skip_night_choice.connect(
        this, [this](Object* caller, const std::string& yes, const std::string& no) { open(caller, yes, no); });
  }
}

// Day 5, or the 0 that open() uses without services, gets the general line.
const char* EndEarly::line_for_day(int64_t day) {
  if (day == 4) return "END_EARLY_NIGHT_4";
  if (day == 6) return "END_EARLY_NIGHT_6";
  return "END_EARLY";
}

void EndEarly::open(Object* caller, std::string yes_method, std::string no_method) {
  int64_t day = 0;
  if (has_game_services()) day = dialogue_runner().get_variable(variable_paths::DAY).as_int(0);
  if (auto* label = dynamic_cast<Label*>(find_child(LABEL))) label->set_text(line_for_day(day));
  log::info("Skip night question window opens...");
  show();
  // Keys answer too; staying awake is the answer that loses nothing.
  if (auto* no = dynamic_cast<Control*>(find_child(NO_BUTTON))) no->grab_focus();
  if (SceneTree* tree = get_tree()) tree->set_paused(true);
  // Held weakly: if the asker is destroyed meanwhile, answer() still closes the panel and unpauses
  // but calls nobody.
  _caller = caller;
  _yes_method = std::move(yes_method);
  _no_method = std::move(no_method);
}

void EndEarly::_on_yes_pressed() { answer(_yes_method); }
void EndEarly::_on_no_pressed() { answer(_no_method); }

void EndEarly::answer(const std::string& method) {
  // Visibility stands for an open question, so a second press after the first does nothing.
  if (!is_visible()) return;
  hide();
  // Unpaused before the call, so the asker's method, such as one that starts a timeline, finds the
  // game running.
  if (SceneTree* tree = get_tree()) tree->set_paused(false);
  Object* caller = _caller.get();
  _caller.reset();
  if (!caller || method.empty()) return;
  CallResult result = caller->call(method);
  if (!result.ok) log::warning("End-early answer: " + result.error);
}

}  // namespace zad::game
