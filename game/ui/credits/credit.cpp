/*
 * Switches a credits tile between its idle and hovered look and opens its address on a left press.
 * Pointer callbacks and _ready all go through set_hovered, which keeps the flag, the shader and
 * the sound in step.
 */
#include "game/ui/credits/credit.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/input/input_event.h"
#include "engine/platform/platform.h"
#include "engine/render/canvas_item.h"

namespace zad::game {

void Credit::bind(ClassBuilder<Credit>& b) {
  b.field("_url", &Credit::_url);
  b.read_only("hovered", &Credit::is_hovered);
}

// Puts the material and sound in the idle state, whatever the scene file set.
void Credit::_ready() { set_hovered(false); }

void Credit::set_hovered(bool hovered) {
  _hovered = hovered;
  if (auto* picture = dynamic_cast<CanvasItem*>(find_child(PICTURE, false))) {
    picture->set_shader_parameter("enabled", Value(hovered));
    picture->set_shader_parameter("overall_alpha", Value(hovered ? HOVER_ALPHA : IDLE_ALPHA));
  }
  if (auto* noise = dynamic_cast<AudioStreamPlayer*>(find_child(STATIC_NOISE, false))) {
    if (hovered) {
      noise->play();
    } else {
      noise->stop();
    }
  }
}

void Credit::_pointer_entered() { set_hovered(true); }

void Credit::_pointer_exited() { set_hovered(false); }

void Credit::_gui_input(InputEvent& event) {
  auto* press = dynamic_cast<InputEventMouseButton*>(&event);
  if (!press || press->button != MouseButton::Left || !press->pressed) return;
  // The press is consumed even when the tile has no address.
  accept_event();
  if (!_url.empty()) (void)Platform::current().open_address(_url);
}

}  // namespace zad::game
