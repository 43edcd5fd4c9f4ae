/*
 * Turns pointer and ui_accept input into presses and, in toggle mode, into a toggle state.
 * _gui_input tracks the hold in _pressing and _pressing_inside and calls activate when the press
 * counts; activate flips the toggle and then reports pressed. State changes call
 * _draw_mode_changed and queue a redraw, and get_draw_mode works out the look from the flags.
 * Signal handlers may destroy the button, so a Weak pointer is checked between signals sent in a
 * row.
 */
#include "engine/ui/base_button.h"

#include "engine/input/input_event.h"

namespace zad {

void BaseButton::bind(ClassBuilder<BaseButton>& b) {
  b.property("disabled", &BaseButton::is_disabled, &BaseButton::set_disabled);
  b.property("toggle_mode", &BaseButton::is_toggle_mode, &BaseButton::set_toggle_mode);
  b.property("button_pressed", &BaseButton::get_button_pressed, &BaseButton::set_pressed);
  b.field("action_mode", &BaseButton::action_mode);
  b.field("keep_pressed_outside", &BaseButton::keep_pressed_outside);
  b.method("set_pressed_no_signal", &BaseButton::set_pressed_no_signal, {"pressed"});
  b.method("is_pressed", &BaseButton::is_pressed);
  b.method("activate", &BaseButton::activate);
}

BaseButton::BaseButton() { focus_mode = FocusMode::All; }

void BaseButton::set_disabled(bool disabled) {
  if (disabled == _disabled) return;
  _disabled = disabled;
  if (disabled) {
    // Ends a hold in progress, so its later release finds _pressing false and does nothing, even
    // if the button is enabled again by then.
    _pressing = _pressing_inside = false;
    release_focus();
  }
  _draw_mode_changed();
  queue_redraw();
}

void BaseButton::set_toggle_mode(bool toggle) {
  if (toggle == _toggle_mode) return;
  _toggle_mode = toggle;
  // Leaving toggle mode clears the state quietly: neither _toggled nor toggled runs.
  if (!toggle) _toggle_state = false;
  _draw_mode_changed();
  queue_redraw();
}

void BaseButton::set_toggle_state(bool on, bool notify) {
  if (on == _toggle_state) return;
  _toggle_state = on;
  _draw_mode_changed();
  queue_redraw();
  if (notify) {
    _toggled(on);
    toggled.emit(on);
  }
}

void BaseButton::set_pressed(bool on) {
  // The toggle state changes only in toggle mode, so toggle_mode has to be set before
  // button_pressed.
  if (!_toggle_mode) return;
  set_toggle_state(on, true);
}

void BaseButton::set_pressed_no_signal(bool on) {
  if (!_toggle_mode) return;
  set_toggle_state(on, false);
}

void BaseButton::activate() {
  if (_disabled) return;
  Weak<BaseButton> alive(this);
  // toggled goes out before pressed, so a pressed handler already reads the new state.
  if (_toggle_mode) set_toggle_state(!_toggle_state, true);
  if (!alive) return;
  _pressed();
  if (alive) pressed.emit();
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
  if (_disabled) return DrawMode::Disabled;
  const bool down = _pressing_inside || (_toggle_mode && _toggle_state);
  // A held button is drawn pressed, not hovered, until the pointer leaves it.
  if (_pressing)
    return _pressing_inside ? DrawMode::Pressed
                            : (_toggle_mode && _toggle_state ? DrawMode::Pressed : DrawMode::Normal);
  if (is_hovered()) return down ? DrawMode::HoverPressed : DrawMode::Hover;
  return down ? DrawMode::Pressed : DrawMode::Normal;
}

void BaseButton::release_press() {
  _pressing = false;
  _pressing_inside = false;
  _draw_mode_changed();
  queue_redraw();
}

void BaseButton::_gui_input(InputEvent& event) {
  if (_disabled) {
    // A disabled button still keeps pointer events from what is behind it.
    return;
  }
  Weak<BaseButton> alive(this);
  if (auto* b = event.as<InputEventMouseButton>()) {
    if (b->button != MouseButton::Left) return;
    if (b->pressed) {
      _pressing = true;
      _pressing_inside = true;
      _draw_mode_changed();
      queue_redraw();
      button_down.emit();
      if (alive && action_mode == ActionMode::Press) activate();
    } else if (_pressing) {
      // Measured from the real position, so with keep_pressed_outside a release off the button
      // does not act. The hold ends before button_up, so its handlers see a released button.
      const bool inside = _has_point(b->position);
      release_press();
      button_up.emit();
      if (alive && action_mode == ActionMode::Release && inside) activate();
    }
    if (alive) accept_event();
    return;
  }
  if (auto* m = event.as<InputEventMouseMotion>()) {
    if (!_pressing) return;
    const bool inside = _has_point(m->position) || keep_pressed_outside;
    if (inside != _pressing_inside) {
      _pressing_inside = inside;
      _draw_mode_changed();
      queue_redraw();
    }
    return;
  }
  // Keys and actions reach a button only when it has the focus.
  if (event.is_action_pressed("ui_accept")) {
    // A key press runs the whole cycle at once, whatever action_mode says, and leaves _pressing
    // alone.
    button_down.emit();
    if (alive) activate();
    if (alive) button_up.emit();
    if (alive) accept_event();
  }
}

}  // namespace zad
