/*
 * Answers action queries on input events and renders events as short readable text. The action
 * tests combine the event's own pressed and echo state with a match by the current InputMap. The
 * describe methods share the small formatters below, so positions and pressed states read alike
 * across event types.
 */
#include "engine/input/input_event.h"

#include <cstdio>

#include "engine/input/input_map.h"
#include "engine/input/key_names.h"

namespace zad {
namespace {

// Shortest readable form: whole pixels print without a fraction.
std::string number(double value) {
  char buffer[32];
  // %g keeps six significant digits and drops trailing zeros: 12.0 prints as "12" and 7.5 as
  // "7.5".
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

std::string point(Vector2 v) { return "(" + number(v.x) + ", " + number(v.y) + ")"; }

const char* pressed_word(bool pressed) { return pressed ? "pressed" : "released"; }

}  // namespace

bool InputEvent::is_action(const std::string& action) const {
  const InputMap* map = InputMap::current();
  // Without a current map no event matches an action.
  return map && map->event_matches(*this, action);
}

bool InputEvent::is_action_pressed(const std::string& action, bool allow_echo) const {
  return is_pressed() && (allow_echo || !is_echo()) && is_action(action);
}

// Not pressed also covers types without a pressed state, such as motion; for those the answer
// rests on the map alone.
bool InputEvent::is_action_released(const std::string& action) const { return !is_pressed() && is_action(action); }

std::string InputEventMouseButton::describe() const {
  std::string text = std::string("mouse ") + mouse_button_name(button) + " " + pressed_word(pressed);
  if (double_click) text += " (double click)";
  return text + " at " + point(position);
}

std::string InputEventMouseMotion::describe() const {
  return "mouse motion to " + point(position) + " by " + point(relative);
}

std::string InputEventScreenTouch::describe() const {
  return "touch " + std::to_string(index) + " " + pressed_word(pressed) + " at " + point(position);
}

std::string InputEventScreenDrag::describe() const {
  return "touch " + std::to_string(index) + " drag to " + point(position) + " by " + point(relative);
}

bool InputEventKey::is_command_or_control() const {
#ifdef __APPLE__
  return meta;
#else
  return ctrl;
#endif
}

std::string InputEventKey::describe() const {
  std::string name = key_name(keycode);
  // A key without a name is shown by its number, so it can still be identified.
  std::string text_part = name.empty() ? "key code " + std::to_string(keycode) : "key " + key_chord_name(*this);
  text_part += std::string(" ") + pressed_word(pressed);
  if (echo) text_part += " (echo)";
  if (!text.empty()) text_part += " typing \"" + text + "\"";
  return text_part;
}

std::string InputEventAction::describe() const {
  std::string text = "action " + action + " " + pressed_word(pressed);
  // Strength is shown only when it says something: a press at 0.5 adds "(strength 0.5)", while a
  // full press or a release adds nothing.
  if (pressed && strength != 1.0) text += " (strength " + number(strength) + ")";
  return text;
}

}  // namespace zad
