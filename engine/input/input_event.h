#pragma once
// Input events as the scene tree delivers them: mouse buttons and motion, touch press, release and
// drag with a finger index, keys with key code, modifiers and typed text, and named actions. Positions are in
// logical viewport pixels (1920 x 1080). An event is consumed by marking it handled; delivery stops
// at the phase that consumed it.

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace zad {

class InputMap;

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 3, WheelUp = 4, WheelDown = 5 };

class InputEvent {
public:
  virtual ~InputEvent() = default;

  template <class T>
  const T* as() const {
    return dynamic_cast<const T*>(this);
  }
  template <class T>
  T* as() {
    return dynamic_cast<T*>(this);
  }

  // Pressed state for buttons, keys, touches and actions; false for motion.
  virtual bool is_pressed() const { return false; }
  virtual bool is_echo() const { return false; }
  virtual std::unique_ptr<InputEvent> clone() const = 0;
  virtual std::string describe() const = 0;

  // Action tests through the input map the scene tree uses (InputMap::current()).
  bool is_action(const std::string& action) const;
  bool is_action_pressed(const std::string& action, bool allow_echo = false) const;
  bool is_action_released(const std::string& action) const;

  bool handled() const { return _handled; }
  void set_handled(bool handled = true) { _handled = handled; }

private:
  bool _handled = false;
};

class InputEventMouseButton : public InputEvent {
public:
  MouseButton button = MouseButton::Left;
  bool pressed = false;
  bool double_click = false;
  Vector2 position;

  bool is_pressed() const override { return pressed; }
  std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventMouseButton>(*this); }
  std::string describe() const override;
};

class InputEventMouseMotion : public InputEvent {
public:
  Vector2 position;
  Vector2 relative;
  unsigned button_mask = 0;  // bit (button - 1) set while that button is held

  std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventMouseMotion>(*this); }
  std::string describe() const override;
};

class InputEventScreenTouch : public InputEvent {
public:
  int index = 0;
  bool pressed = false;
  Vector2 position;

  bool is_pressed() const override { return pressed; }
  std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventScreenTouch>(*this); }
  std::string describe() const override;
};

class InputEventScreenDrag : public InputEvent {
public:
  int index = 0;
  Vector2 position;
  Vector2 relative;

  std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventScreenDrag>(*this); }
  std::string describe() const override;
};

class InputEventKey : public InputEvent {
public:
  int keycode = 0;   // SDL key code values
  std::string text;  // UTF-8 text the key typed, if any
  bool pressed = false;
  bool echo = false;
  // Modifier keys held with this key (either side of the keyboard).
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;

  // The editing shortcuts' modifier: Control, or Command on macOS.
  bool is_command_or_control() const;
  bool has_modifiers() const { return shift || ctrl || alt || meta; }

  bool is_pressed() const override { return pressed; }
  bool is_echo() const override { return echo; }
  std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventKey>(*this); }
  std::string describe() const override;
};

// A named action pressed or released by code or by the automation driver.
class InputEventAction : public InputEvent {
public:
  std::string action;
  bool pressed = false;
  double strength = 1.0;

  bool is_pressed() const override { return pressed; }
  std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventAction>(*this); }
  std::string describe() const override;
};

}  // namespace zad
