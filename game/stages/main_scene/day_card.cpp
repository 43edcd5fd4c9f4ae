/*
 * Keeps its own copy of the story's day, compares each change with it and plays a timed fade when
 * the day has moved on. Listening begins on entering the tree and ends on leaving it.
 */
#include "game/stages/main_scene/day_card.h"

#include "engine/ui/label.h"
#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void DayCard::_enter_tree() {
  if (!has_game_services()) return;
  // Read before connecting, so the first change is compared with the story's current day and not
  // with 0.
  _day = dialogue_runner().get_variable(variable_paths::DAY).as_int(0);
  Signal<Value>& changed = dialogue_runner().variables().variable_changed;
  if (!changed.is_connected(this)) changed.connect(this, [this](const Value& change) { on_variable_changed(change); });
}

void DayCard::_exit_tree() {
  // Services or runner may already be gone when the node leaves, hence the null tests.
  if (GameServices* services = GameServices::current()) {
    if (DialogueRunner* runner = services->dialogue_runner.get()) runner->variables().variable_changed.disconnect(this);
  }
}

void DayCard::_ready() {
  mouse_filter = MouseFilter::Ignore;
  modulate.a = 0.0;
  hide();
}

void DayCard::on_variable_changed(const Value& change) {
  const ValueDict& dict = change.as_dict();
  const Value variable = dict.get("variable");
  if (!variable.is_text() || variable.as_text() != variable_paths::DAY) return;
  const int64_t day = dict.get("value").as_int(0);
  // Only a step forward is a new morning; a loaded game or a reset sets the day without one.
  const bool next_day = day > _day && _day > 0;
  // Stored even when no card is shown: 3 to 1 shows nothing, but a later 2 does. From 0 to 1 also
  // stays silent.
  _day = day;
  if (next_day) show_day(day);
}

void DayCard::show_day(int64_t day) {
  if (auto* label = dynamic_cast<Label*>(find_child("DayCardText"))) {
    std::string text = tr(TEXT_KEY);
    const std::string placeholder = "{day}";
    if (const size_t at = text.find(placeholder); at != std::string::npos)
      text.replace(at, placeholder.size(), std::to_string(day));
    // The text is already translated and filled in, so the label must not treat it as a key.
    label->auto_translate = false;
    label->set_text(text);
  }
  // Otherwise the old tween's final hide() could take away the new card.
  if (_tween) _tween->kill();
  modulate.a = 0.0;
  show();
  _tween = create_tween();
  _tween->tween_property(this, "modulate", to_value(Color(1, 1, 1, 1)), FADE_SECONDS);
  _tween->tween_interval(HOLD_SECONDS);
  _tween->tween_property(this, "modulate", to_value(Color(1, 1, 1, 0)), FADE_SECONDS);
  _tween->tween_callback([this] { hide(); });
}

}  // namespace zad::game
