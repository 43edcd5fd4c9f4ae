/*
 * Puts a panel over the running game that changes the story's mood variables and plays typed
 * lines. Entering the tree connects the drop-downs and buttons, found by child name; after that,
 * mouse motion shows or hides the panel and each control leads to one method. A mood choice goes
 * through mood_for to apply_mood, which show_line also reaches one frame after its timeline has
 * started. The chosen speaker is kept in the node, while the mood is read back from the story
 * variables whenever it is needed.
 */
#include "game/ui/debug/marketing_demo_panel.h"

#include "engine/core/log.h"
#include "engine/input/input_event.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/option_button.h"
#include "engine/ui/popup_panel.h"
#include "engine/ui/text_edit.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/stages/rooms/common/time_of_day.h"
#include "game/story/timeline_names.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/timeline/timeline.h"
#include "narrative/timeline/timeline_event.h"

namespace zad::game {
namespace {

// Indexed by the position that choose_character receives, so this order has to match the items of
// the speaker drop-down: 0 is the narrator, 1 is zad.
constexpr const char* SPEAKERS[] = {"narrator", "zad"};

// Empty text counts as blank too, since the search then finds no character and also gives npos.
bool is_blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void MarketingDemoPanel::bind(ClassBuilder<MarketingDemoPanel>& b) {
  b.method("choose_mood", &MarketingDemoPanel::choose_mood, {"index"});
  b.method("choose_character", &MarketingDemoPanel::choose_character, {"index"});
  b.method("play_empty_timeline", &MarketingDemoPanel::play_empty_timeline);
  b.method("show_line", &MarketingDemoPanel::show_line);
  b.method("show_panel", &MarketingDemoPanel::show_panel);
  b.method("hide_panel", &MarketingDemoPanel::hide_panel);
  b.read_only("speaker", &MarketingDemoPanel::speaker);
}

MarketingDemoPanel::MarketingDemoPanel() { mouse_filter = MouseFilter::Ignore; }

// Positions 0 and 1 replace the temperature and clear the three flags; 2 to 4 keep the temperature
// passed in and set exactly one flag. With "cold", index 4 gives {"cold", false, false, true}. Any
// other index, -1 included, keeps the temperature and clears the flags.
MarketingDemoPanel::Mood MarketingDemoPanel::mood_for(int index, const std::string& current_temperature) {
  switch (index) {
    case 0:
      return {"warm", false, false, false};
    case 1:
      return {"cold", false, false, false};
    case 2:
      return {current_temperature, true, false, false};
    case 3:
      return {current_temperature, false, true, false};
    case 4:
      return {current_temperature, false, false, true};
    default:
      return {current_temperature, false, false, false};
  }
}

Control* MarketingDemoPanel::panel() const { return get_node_as<Control>("Panel"); }

// Null when the panel is absent or the child found is not an OptionButton, so callers test the
// result before using it.
OptionButton* MarketingDemoPanel::option(const char* name) const {
  Control* p = panel();
  return p ? dynamic_cast<OptionButton*>(p->find_child(name)) : nullptr;
}

TextEdit* MarketingDemoPanel::line_text() const {
  Control* p = panel();
  return p ? dynamic_cast<TextEdit*>(p->find_child("LineText")) : nullptr;
}

void MarketingDemoPanel::_enter_tree() {
  // A developer tool: players never meet it.
  if (!Platform::current().is_debug_build()) {
    hide();
    // Returning here also leaves the drop-downs and buttons unconnected.
    set_process_input(false);
    return;
  }
  if (Control* p = panel()) p->hide();
  // A node can enter the tree more than once. Without the is_connected test a second entry would
  // connect again, and one choice would then be applied twice.
  if (OptionButton* mood = option("MoodOption"); mood && !mood->item_selected.is_connected(this)) {
    mood->item_selected.connect(this, [this](int i) { choose_mood(i); });
  }
  if (OptionButton* who = option("CharacterOption"); who && !who->item_selected.is_connected(this)) {
    who->item_selected.connect(this, [this](int i) { choose_character(i); });
  }
  // Both actions take nothing and return nothing, so they fit one table of member pointers.
  // show_line returns a bool, which is why its button is connected on its own below.
  const std::pair<const char*, void (MarketingDemoPanel::*)()> buttons[] = {
      {"HideButton", &MarketingDemoPanel::hide_panel},
      {"EmptyTimelineButton", &MarketingDemoPanel::play_empty_timeline}};
  Control* p = panel();
  for (const auto& [name, action] : buttons) {
    auto* button = p ? dynamic_cast<Button*>(p->find_child(name)) : nullptr;
    if (button && !button->pressed.is_connected(this))
      button->pressed.connect(this, [this, action] { (this->*action)(); });
  }
  if (auto* show = p ? dynamic_cast<Button*>(p->find_child("ShowLineButton")) : nullptr;
      show && !show->pressed.is_connected(this)) {
    show->pressed.connect(this, [this] { show_line(); });
  }
}

// Asked when the pointer leaves: while either list is open the panel is not hidden, so an item can
// still be picked.
bool MarketingDemoPanel::a_list_is_open() const {
  for (const char* name : {"MoodOption", "CharacterOption"}) {
    if (OptionButton* o = option(name); o && o->is_popup_open()) return true;
  }
  return false;
}

void MarketingDemoPanel::_input(InputEvent& event) {
  // The area senses the pointer without taking it: the room under it stays clickable.
  const auto* motion = event.as<InputEventMouseMotion>();
  if (!motion || !is_visible_in_tree()) return;
  // The area is a thin strip at the edge, so the room stays playable; once out, the panel stays
  // while the pointer is over it.
  Control* p = panel();
  // The panel's rectangle counts only while the panel is shown. Otherwise moving over the place
  // where it lies hidden would bring it out, far from the strip.
  const bool inside = get_screen_rect().has_point(motion->position) ||
                      (is_panel_shown() && p && p->get_screen_rect().has_point(motion->position));
  // Only a crossing acts, not every motion. If the hide button is pressed while the pointer is on
  // the panel but off the strip, the next motion counts as leaving, and the strip has to be
  // entered again to bring the panel back.
  if (inside == _pointer_inside) return;
  _pointer_inside = inside;
  if (inside) {
    show_panel();
  } else if (!a_list_is_open()) {
    hide_panel();
  }
}

void MarketingDemoPanel::show_panel() {
  if (Control* p = panel()) p->show();
}

void MarketingDemoPanel::hide_panel() {
  if (Control* p = panel()) p->hide();
}

bool MarketingDemoPanel::is_panel_shown() const {
  Control* p = panel();
  return p && p->is_visible_in_tree();
}

// Without game services this is a default Mood: no temperature and all flags false.
MarketingDemoPanel::Mood MarketingDemoPanel::current_mood() const {
  if (!has_game_services()) return {};
  const StoryVariables& vars = dialogue_runner().variables();
  return {current_temperature(vars), vars.is_true(variable_paths::IS_EVENING), vars.is_true(look_paths::DULL_WEATHER),
          vars.is_true(variable_paths::IS_NIGHT)};
}

void MarketingDemoPanel::choose_mood(int index) {
  if (!has_game_services()) return;
  // The present temperature is read before anything is written, because the evening, dull weather
  // and night choices carry it over unchanged.
  apply_mood(mood_for(index, current_mood().temperature));
  log::info(dialogue_runner().get_variable(variable_paths::IS_NIGHT).to_text());
}

void MarketingDemoPanel::apply_mood(const Mood& mood) {
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  runner.set_variable(look_paths::TEMPERATURE, Value(mood.temperature));
  runner.set_variable(variable_paths::IS_EVENING, Value(mood.evening));
  runner.set_variable(look_paths::DULL_WEATHER, Value(mood.dull_weather));
  runner.set_variable(variable_paths::IS_NIGHT, Value(mood.night));
  // Raised after the four writes, so a listener that reads the variables sees the whole new mood
  // and not a mixture.
  events().room.change_room_temperature.emit(mood.temperature);
}

void MarketingDemoPanel::choose_character(int index) {
  // An index outside the table, such as -1 or 2, leaves the previous speaker in place.
  if (index >= 0 && index < static_cast<int>(std::size(SPEAKERS))) _speaker = SPEAKERS[index];
}

void MarketingDemoPanel::play_empty_timeline() {
  if (!has_game_services()) return;
  dialogue_runner().start(timeline_names::marketing::EMPTY_TIMELINE);
}

// A missing editor, missing services or blank text returns before the runner is touched. The text
// is passed on as typed, with its outer spaces.
bool MarketingDemoPanel::show_line() {
  TextEdit* editor = line_text();
  if (!editor || !has_game_services()) return false;
  const std::string text = editor->get_text();
  if (is_blank(text)) return false;
  DialogueRunner& runner = dialogue_runner();
  // The speaker is looked up or made before the timeline starts, so the line does not name a
  // character the runner lacks.
  runner.characters().get_or_create(_speaker);
  auto timeline = Timeline::in_memory(LINE_TIMELINE);
  timeline->add_event(TimelineEvent::make_text(_speaker, text));
  timeline->mark_ready();
  // A refused start also skips the mood, as there is then nothing for it to survive.
  if (!runner.start(timeline)) return false;
  reapply_mood_next_frame();
  return true;
}

Task MarketingDemoPanel::reapply_mood_next_frame() {
  co_await next_frame();
  // The mood is read after the wait, so what is written is what the variables hold in that frame.
  // The values stay the same; the point is to send the notifications and the room event again.
  apply_mood(current_mood());
}

}  // namespace zad::game
