#pragma once
// CheckButton: an on/off switch: a toggle button whose text sits beside a switch drawn at its
// right edge (a track in "switch_on_color" / "switch_off_color" with a "knob_color" knob, or the
// theme's "on" and "off" icons when it has them).

#include "engine/ui/button.h"

namespace zad {

class CheckButton : public Registered<CheckButton, Button> {
public:
  static constexpr const char* TYPE_NAME = "CheckButton";

  CheckButton();
  explicit CheckButton(std::string text);

  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;

private:
  Vector2 switch_size() const;
};

}  // namespace zad
