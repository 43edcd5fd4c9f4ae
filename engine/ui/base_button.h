#pragma once
// BaseButton: what every button shares: pressing with the pointer (left button or the first
// finger) or with ui_accept while focused, toggle mode with its pressed state, disabled, and the
// draw state (normal, hover, pressed, hover-pressed, disabled) derived classes draw from.
//
// Signals: button_down / button_up when a press starts and ends, pressed when the button acts
// (on release over the button, or on press with ActionMode::Press), toggled(on) when the toggle
// state changes. Setting the toggle state from code (set_pressed) raises toggled exactly when the
// state differs from the one shown, as a user's toggle would; set_pressed_no_signal changes it
// quietly.

#include "engine/ui/control.h"

namespace zad {

class BaseButton : public Registered<BaseButton, Control> {
public:
  static constexpr const char* TYPE_NAME = "BaseButton";
  static void bind(ClassBuilder<BaseButton>& b);

  enum class ActionMode { Press = 0, Release = 1 };
  enum class DrawMode { Normal, Pressed, Hover, Disabled, HoverPressed };

  BaseButton();

  bool is_disabled() const { return _disabled; }
  void set_disabled(bool disabled);
  bool is_toggle_mode() const { return _toggle_mode; }
  void set_toggle_mode(bool toggle);
  // The toggle state (false for a button that is not a toggle).
  bool is_pressed() const { return _toggle_mode ? _toggle_state : _pressing_inside; }
  bool get_button_pressed() const { return _toggle_state; }
  void set_pressed(bool pressed);
  void set_pressed_no_signal(bool pressed);
  ActionMode action_mode = ActionMode::Release;
  // While held, the button stays pressed when the pointer leaves it (it acts only back over it).
  bool keep_pressed_outside = false;

  DrawMode get_draw_mode() const;
  // Acts as a press and release would (pressed, and the toggle in toggle mode).
  void activate();

  Signal<> pressed;
  Signal<bool> toggled;
  Signal<> button_down;
  Signal<> button_up;

  bool can_take_focus() const override { return !_disabled; }
  void _gui_input(InputEvent& event) override;
  void _pointer_entered() override { queue_redraw(); }
  void _pointer_exited() override { queue_redraw(); }

protected:
  // Hooks for derived buttons, before the matching signal.
  virtual void _pressed() {}
  virtual void _toggled(bool on) {}
  // The draw state changed (a derived button showing other images refreshes).
  virtual void _draw_mode_changed() {}

private:
  void set_toggle_state(bool on, bool notify);
  void release_press();

  bool _disabled = false;
  bool _toggle_mode = false;
  bool _toggle_state = false;     // toggle state
  bool _pressing = false;         // held by the pointer or a key
  bool _pressing_inside = false;  // held and the pointer is over the button
};

}  // namespace zad
