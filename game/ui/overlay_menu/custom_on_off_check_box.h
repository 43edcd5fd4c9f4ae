#pragma once
// CustomOnOffCheckBox: the settings menu's on/off switch, a flat toggle button drawn with one of
// two images (on or off), always the one matching its state. `toggled(on)` is the button's own
// toggle notification: raised by a user toggle and by toggle() when the state really changes.

#include <memory>

#include "engine/ui/texture_button.h"

namespace zad::game {

class CustomOnOffCheckBox : public Registered<CustomOnOffCheckBox, TextureButton> {
public:
  static constexpr const char* TYPE_NAME = "custom_on_off_check_box";
  static void bind(ClassBuilder<CustomOnOffCheckBox>& b);

  CustomOnOffCheckBox();

  std::shared_ptr<Texture> _on_texture;
  std::shared_ptr<Texture> _off_texture;

  // Sets the state from code; raises toggled only when it differs from the shown one.
  void toggle(bool toggled_on);
  // The image shown now (the on or the off one).
  const std::shared_ptr<Texture>& shown_image() const { return texture_normal; }

  void _ready() override;

protected:
  void _toggled(bool on) override;

private:
  void show_state(bool on);
};

}  // namespace zad::game
