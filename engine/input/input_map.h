#pragma once
// InputMap: named actions ("pause", "ui_accept") and the physical inputs bound to each. Game code
// asks for actions, never for keys, so that bindings stay data. The scene tree owns one, loads the
// game's map at start and makes it current; InputEvent::is_action and InputState::feed read it.
// Main thread only.
//
// File format (JSON, comments allowed):
//
//   {
//     "actions": {
//       "pause": { "deadzone": 0.5, "events": [ {"key": "Escape"}, {"mouse": "right"} ] },
//       "narrative_default_action": { "events": [ {"mouse": "left"}, {"key": "Space"}, {"touch": true} ] }
//     }
//   }
//
// - "key": an SDL key name as SDL_GetKeyFromName reads it ("Return", "Escape", "Space", "2",
//   "Keypad 5", "A"; letters in any case).
// - "mouse": "left", "right", "middle", "wheel_up" or "wheel_down".
// - "touch": true binds any finger press.
// - "deadzone" is optional (0.5); it is kept for analog inputs, digital ones always pass it.
//
// Loading merges into the map: an action in the file replaces one of the same name, in place.
// Mistakes are logged (one error line each, naming the source) and skipped; everything valid in
// the file still loads, so a typo in one binding never leaves the game without its other inputs.

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace zad {

// One physical input bound to an action.
struct InputBinding {
  enum class Kind { Key, Mouse, Touch };

  Kind kind = Kind::Key;
  int keycode = 0;                         // Kind::Key
  MouseButton button = MouseButton::None;  // Kind::Mouse

  static InputBinding key(int code) { return {Kind::Key, code, MouseButton::None}; }
  static InputBinding mouse(MouseButton b) { return {Kind::Mouse, 0, b}; }
  static InputBinding touch() { return {Kind::Touch, 0, MouseButton::None}; }

  bool matches(const InputEvent& event) const;
  // As the file writes it: {"key": "Escape"} -> "key Escape".
  std::string describe() const;
  bool operator==(const InputBinding&) const = default;
};

class InputMap {
public:
  static constexpr double DEFAULT_DEADZONE = 0.5;

  struct Action {
    std::string name;
    double deadzone = DEFAULT_DEADZONE;
    std::vector<InputBinding> bindings;
  };

  InputMap() = default;
  // Copies hold the same actions but do not become current.
  InputMap(const InputMap& other);
  InputMap& operator=(const InputMap& other);
  ~InputMap();

  // The map most recently made current and still alive, or nullptr.
  static InputMap* current();
  // Makes this map current until it is destroyed or another one is made current; destroying it
  // gives back the one that was current before.
  void make_current();

  // False when anything in the text was wrong (each problem has been logged); the valid actions
  // and bindings are loaded all the same.
  bool load_json(std::string_view text, std::string_view source_name);
  bool load_file(const std::string& path);

  // Adds an empty action, or resets the deadzone of an existing one (its bindings are kept).
  void add_action(const std::string& name, double deadzone = DEFAULT_DEADZONE);
  bool erase_action(const std::string& name);
  bool has_action(const std::string& name) const;
  // False when the action does not exist. A binding already there is not added twice.
  bool action_add_event(const std::string& action, const InputBinding& binding);
  // The binding an event stands for (key code, mouse button, any touch); false for motion, drag
  // and action events, which cannot be bound.
  bool action_add_event(const std::string& action, const InputEvent& event);
  bool action_erase_event(const std::string& action, const InputBinding& binding);
  const std::vector<InputBinding>& action_events(const std::string& action) const;
  double action_deadzone(const std::string& action) const;
  void clear();

  // Action names in the order they were added (file order).
  std::vector<std::string> actions() const;

  // Key events match by key code, mouse buttons by button, touches any touch binding; an
  // InputEventAction matches its own action name, bound or not. Motion and drag never match.
  bool event_matches(const InputEvent& event, const std::string& action) const;
  // Every action the event matches, in map order.
  std::vector<std::string> actions_for(const InputEvent& event) const;

private:
  const Action* find(const std::string& name) const;
  Action* find(const std::string& name);

  std::vector<Action> _actions;
};

}  // namespace zad
