/*
 * Keeps a light, a story variable and the mouse cursor in step. Switching on or off changes the
 * light at once and then writes the variable; entering the tree and room loads go the other way
 * and set the visibility from the variable. While visible, the light is moved every frame, from
 * the mouse or from the last stored touch position. Touch mode is decided on entering the tree,
 * and the input handler does nothing without it.
 */
#include "game/stages/rooms/common/flashlight.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/resources/resource_loader.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void Flashlight::bind(ClassBuilder<Flashlight>& b) {
  b.field("cursor_texture", &Flashlight::cursor_texture);
  b.method("switch_on", &Flashlight::switch_on);
  b.method("switch_off", &Flashlight::switch_off);
}

void Flashlight::_enter_tree() {
  PointLight2D::_enter_tree();
  _touch_mode = UiUtils::is_mobile_platform();
  follow_story();
  // The connections are made once and kept, so entering the tree again must not add a second set;
  // the story is still read again above.
  if (_connected || !has_game_services()) return;
  _connected = true;
  RoomCDE& room = custom_narrative_events().room;
  room.activate_flashlight.connect(this, [this] { switch_on(); });
  room.deactivate_flashlight.connect(this, [this] { switch_off(); });
  events().room.on_load.connect(this, [this] { follow_story(); });
}

void Flashlight::follow_story() {
  set_visible(has_game_services() && dialogue_runner().variables().is_true(variable_paths::FLASHLIGHT_ACTIVE));
}

void Flashlight::write_story(bool on) {
  if (has_game_services()) dialogue_runner().variables().write(variable_paths::FLASHLIGHT_ACTIVE, Value(on));
}

void Flashlight::switch_on() {
  show();
  if (_touch_mode) {
    // No finger is followed yet, so the light waits at half the view's size: a view of 1000 by 600
    // would put it at 500, 300.
    _touch_index = -1;
    if (SceneTree* tree = get_tree()) _touch_position = Viewport::of(*tree).size() * 0.5;
    place_at_touch();
  } else if (Display* display = Display::current()) {
    std::shared_ptr<Texture> image = cursor_texture;
    if (!image) {
      if (ResourceLoader* loader = ResourceLoader::current()) image = loader->load_as<Texture>(CURSOR_IMAGE);
    }
    display->set_custom_cursor(image);
  }
  write_story(true);
}

void Flashlight::switch_off() {
  hide();
  _touch_index = -1;
  write_story(false);
  UiUtils::reset_mouse_cursor();
}

void Flashlight::place_at_touch() { set_global_position(UiUtils::viewport_to_canvas_position(this, _touch_position)); }

void Flashlight::_process(double) {
  if (!is_visible()) return;
  if (_touch_mode) {
    // The stored position is in viewport coordinates, so it is converted again each frame; a view
    // that moves under a resting finger would otherwise leave the light behind.
    place_at_touch();
  } else if (SceneTree* tree = get_tree()) {
    set_global_position(Viewport::of(*tree).mouse_position());
  }
}

void Flashlight::_input(InputEvent& event) {
  if (!_touch_mode || !is_visible()) return;
  if (const auto* touch = event.as<InputEventScreenTouch>()) {
    if (touch->pressed) {
      // The newest finger takes over. With finger 0 down and finger 1 pressed after it, the index
      // is 1, and moving or lifting finger 0 changes nothing. Lifting finger 1 sets -1 but keeps
      // the position, and finger 0 is not picked up again until it is pressed anew.
      _touch_index = touch->index;
      _touch_position = touch->position;
      place_at_touch();
    } else if (touch->index == _touch_index) {
      _touch_index = -1;
    }
  } else if (const auto* drag = event.as<InputEventScreenDrag>()) {
    // Only stored here; the next _process moves the light.
    if (drag->index == _touch_index) _touch_position = drag->position;
  }
}

}  // namespace zad::game
