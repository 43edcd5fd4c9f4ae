/*
 * Keeps, for each action, the list of sources holding it, and answers polls from that list. An
 * event goes through feed, which asks the map for the matching actions and adds or removes one
 * source per input. Changes are stamped with the frame counter and the "just" queries compare
 * stamp and counter, so end_frame ends them by counting up, not by clearing flags. Presses made by
 * code use the same lists and also send an event to the sink.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/input/input_map.h"

namespace zad {
namespace {

std::vector<InputState*>& current_stack() {
  static std::vector<InputState*> stack;
  return stack;
}

// The button's bit in `_mouse_buttons`: value 1 gives mask 1, value 3 gives 1 << 2 = 4. Zero or
// less gives an empty mask, so setting or clearing it changes nothing.
unsigned button_bit(MouseButton button) {
  int index = static_cast<int>(button);
  return index > 0 ? 1u << (index - 1) : 0u;
}

}  // namespace

InputState::~InputState() { std::erase(current_stack(), this); }

InputState* InputState::current() {
  auto& stack = current_stack();
  return stack.empty() ? nullptr : stack.back();
}

void InputState::make_current() {
  std::erase(current_stack(), this);
  current_stack().push_back(this);
}

void InputState::action_press(const std::string& action, double strength) {
  // Done before the sink is called, so a handler that polls during delivery already sees the
  // action held.
  hold(action, {SourceKind::Code, 0}, strength);
  if (_sink) {
    auto event = std::make_unique<InputEventAction>();
    event->action = action;
    event->pressed = true;
    event->strength = strength;
    _sink(std::move(event));
  }
}

void InputState::action_release(const std::string& action) {
  // Uses find, not operator[], so releasing an unknown action adds no entry; the event is sent
  // either way.
  if (auto it = _actions.find(action); it != _actions.end()) release(it->second);
  if (_sink) {
    auto event = std::make_unique<InputEventAction>();
    event->action = action;
    event->pressed = false;
    event->strength = 0.0;
    _sink(std::move(event));
  }
}

bool InputState::is_action_pressed(const std::string& action) const {
  const ActionState* state = find(action);
  return state && !state->held.empty();
}

// Stamps start at 0 and the frame counter at 1, so an action that has never been released doesn't
// read as just released.
bool InputState::is_action_just_pressed(const std::string& action) const {
  const ActionState* state = find(action);
  return state && state->pressed_frame == _frame;
}

bool InputState::is_action_just_released(const std::string& action) const {
  const ActionState* state = find(action);
  return state && state->released_frame == _frame;
}

double InputState::action_strength(const std::string& action) const {
  const ActionState* state = find(action);
  return state && !state->held.empty() ? state->strength : 0.0;
}

bool InputState::is_mouse_button_pressed(MouseButton button) const {
  unsigned bit = button_bit(button);
  return bit != 0 && (_mouse_buttons & bit) != 0;
}

void InputState::feed(const InputEvent& event, const InputMap& map) {
  if (auto key = event.as<InputEventKey>()) {
    if (key->echo) return;
    // Press and release must build the same Source, or let_go finds nothing to remove and the
    // action stays held.
    Source source{SourceKind::Key, key->keycode};
    for (const std::string& action : map.actions_for(event)) {
      key->pressed ? hold(action, source, 1.0) : let_go(action, source);
    }
  } else if (auto button = event.as<InputEventMouseButton>()) {
    _mouse_position = button->position;
    unsigned bit = button_bit(button->button);
    _mouse_buttons = button->pressed ? (_mouse_buttons | bit) : (_mouse_buttons & ~bit);
    Source source{SourceKind::Mouse, static_cast<int>(button->button)};
    for (const std::string& action : map.actions_for(event)) {
      button->pressed ? hold(action, source, 1.0) : let_go(action, source);
    }
  } else if (auto motion = event.as<InputEventMouseMotion>()) {
    _mouse_position = motion->position;
  } else if (auto touch = event.as<InputEventScreenTouch>()) {
    if (touch->pressed) {
      _touches[touch->index] = touch->position;
    } else {
      _touches.erase(touch->index);
    }
    // The finger index is part of the source, so with two fingers down a touch action stays held
    // until both have lifted.
    Source source{SourceKind::Touch, touch->index};
    for (const std::string& action : map.actions_for(event)) {
      touch->pressed ? hold(action, source, 1.0) : let_go(action, source);
    }
  } else if (auto drag = event.as<InputEventScreenDrag>()) {
    // A drag for a finger we never saw go down (it started outside the window) does not add one.
    if (auto it = _touches.find(drag->index); it != _touches.end()) it->second = drag->position;
  } else if (auto named = event.as<InputEventAction>()) {
    if (named->action.empty()) return;
    if (named->pressed) {
      hold(named->action, {SourceKind::Code, 0}, named->strength);
    } else if (auto it = _actions.find(named->action); it != _actions.end()) {
      release(it->second);
    }
  }
}

// Counts up first, so wheel releases belong to the new frame: a notch in frame 7 is just pressed
// in 7 and just released in 8. An action that another input also holds loses only the wheel source
// and stays down.
void InputState::end_frame() {
  ++_frame;
  for (MouseButton wheel : {MouseButton::WheelUp, MouseButton::WheelDown}) {
    if (!is_mouse_button_pressed(wheel)) continue;
    _mouse_buttons &= ~button_bit(wheel);
    Source source{SourceKind::Mouse, static_cast<int>(wheel)};
    for (auto& [name, state] : _actions) let_go(state, source);
  }
}

void InputState::release_all() {
  for (auto& [name, state] : _actions) release(state);
  _mouse_buttons = 0;
  _touches.clear();
}

// The stamp is set before the source is added, while an empty list still means the action was up.
// Space in frame 5 and a click in frame 6 leave pressed_frame at 5, and the latest strength wins.
void InputState::hold(const std::string& action, Source source, double strength) {
  ActionState& state = _actions[action];
  if (state.held.empty()) state.pressed_frame = _frame;
  if (std::find(state.held.begin(), state.held.end(), source) == state.held.end()) state.held.push_back(source);
  state.strength = strength;
}

void InputState::let_go(const std::string& action, Source source) {
  if (auto it = _actions.find(action); it != _actions.end()) let_go(it->second, source);
}

// Stamps a release only when this call removed the last source, so a key-up for a key that wasn't
// holding the action changes nothing.
void InputState::let_go(ActionState& state, Source source) {
  if (std::erase(state.held, source) > 0 && state.held.empty()) {
    state.strength = 0.0;
    state.released_frame = _frame;
  }
}

// The early return keeps an action that is already up from being stamped as released again.
void InputState::release(ActionState& state) {
  if (state.held.empty()) return;
  state.held.clear();
  state.strength = 0.0;
  state.released_frame = _frame;
}

const InputState::ActionState* InputState::find(const std::string& action) const {
  auto it = _actions.find(action);
  return it == _actions.end() ? nullptr : &it->second;
}

}  // namespace zad
