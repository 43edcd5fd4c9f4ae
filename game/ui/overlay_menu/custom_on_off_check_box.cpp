/*
 * Picks the button's image from its pressed state: _ready, toggle and _toggled all end in
 * show_state, which gives the three texture slots the same image.
 */
#include "game/ui/overlay_menu/custom_on_off_check_box.h"

#include "engine/render/texture.h"

namespace zad::game {

void CustomOnOffCheckBox::bind(ClassBuilder<CustomOnOffCheckBox>& b) {
  b.field("_on_texture", &CustomOnOffCheckBox::_on_texture);
  b.field("_off_texture", &CustomOnOffCheckBox::_off_texture);
  b.method("toggle", &CustomOnOffCheckBox::toggle, {"toggled_on"});
}

CustomOnOffCheckBox::CustomOnOffCheckBox() {
  set_toggle_mode(true);
  focus_mode = FocusMode::None;
}

void CustomOnOffCheckBox::_ready() { show_state(get_button_pressed()); }

void CustomOnOffCheckBox::toggle(bool toggled_on) {
  // set_pressed raises toggled exactly when the state changes, as a user toggle would.
  set_pressed(toggled_on);
  // Covers a call that changes nothing: no notification comes then, but the image is still set
  // again, for example after a texture was replaced.
  show_state(get_button_pressed());
}

void CustomOnOffCheckBox::_toggled(bool on) { show_state(on); }

void CustomOnOffCheckBox::show_state(bool on) {
  texture_normal = on ? _on_texture : _off_texture;
  texture_hover = texture_normal;
  texture_pressed = texture_normal;
  queue_redraw();
}

}  // namespace zad::game
