#pragma once
// InputState: what is held right now — actions, mouse buttons, the pointer and the fingers on the
// screen — for code that polls instead of handling events. The scene tree owns one, feeds it every
// real event during the input phase and calls end_frame() once per frame; "just pressed" and
// "just released" hold from the change until that end_frame(). Main thread only.
//
// An action counts as held while any of its inputs is held (Space and a click on the same action
// do not release each other). Code can press and release actions too; those reach the event sink
// as InputEventActions so that nodes see them like real input.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace zad {

class InputMap;

class InputState {
public:
  using EventSink = std::function<void(std::unique_ptr<InputEvent>)>;

  InputState() = default;
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;
  ~InputState();

  // The state most recently made current and still alive, or nullptr; destroying it gives back
  // the one before (as InputMap does).
  static InputState* current();
  void make_current();

  // Pressed by code: changes the state, then hands an InputEventAction to the sink (if any). A
  // press of an action already held keeps its just-pressed frame; a release always releases,
  // whatever inputs still hold the action.
  void action_press(const std::string& action, double strength = 1.0);
  void action_release(const std::string& action);
  void set_event_sink(EventSink sink) { _sink = std::move(sink); }

  bool is_action_pressed(const std::string& action) const;
  // True during the frame of the change, even if the action went back within that frame (a
  // quick tap is both just pressed and just released).
  bool is_action_just_pressed(const std::string& action) const;
  bool is_action_just_released(const std::string& action) const;
  // Strength of a held action, 0 when released.
  double action_strength(const std::string& action) const;

  Vector2 mouse_position() const { return _mouse_position; }
  bool is_mouse_button_pressed(MouseButton button) const;
  // Finger index -> position, for fingers on the screen now.
  const std::map<int, Vector2>& touch_points() const { return _touches; }

  // Updates the state from a real event: keys, buttons and touches press and release the actions
  // they match in `map`; motion, buttons and drags move the pointer and fingers. Key echoes
  // change nothing. Never calls the sink: the event is already being delivered.
  void feed(const InputEvent& event, const InputMap& map);

  // Ends the frame: what was just pressed or released stops being so. Wheel notches have no
  // release of their own, so the actions they hold are released here.
  void end_frame();
  uint64_t frame() const { return _frame; }

  // Lets go of everything (the window lost focus), without events.
  void release_all();

private:
  // Which input holds an action: code, a key code, a mouse button or a finger.
  enum class SourceKind : uint8_t { Code, Key, Mouse, Touch };
  struct Source {
    SourceKind kind = SourceKind::Code;
    int code = 0;
    bool operator==(const Source&) const = default;
  };
  struct ActionState {
    std::vector<Source> held;
    double strength = 0.0;
    uint64_t pressed_frame = 0;
    uint64_t released_frame = 0;
  };

  void hold(const std::string& action, Source source, double strength);
  void let_go(const std::string& action, Source source);
  void let_go(ActionState& state, Source source);
  void release(ActionState& state);
  const ActionState* find(const std::string& action) const;

  std::unordered_map<std::string, ActionState> _actions;
  unsigned _mouse_buttons = 0;  // bit (button - 1)
  Vector2 _mouse_position;
  std::map<int, Vector2> _touches;
  uint64_t _frame = 1;
  EventSink _sink;
};

}  // namespace zad
