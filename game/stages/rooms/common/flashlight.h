#pragma once
// Flashlight (script flashlight): the torch the player carries through a dark room, a light placed
// in the room's scene. While the story has it on (ZADRoute.flashlight_active, which it writes
// itself, directly) it follows the pointer and the pointer is the torch; on mobile it starts in
// the middle of the view and follows the finger that touched last, staying where that finger
// lifted. Switched by CustomNarrativeEvents.room.activate_flashlight / deactivate_flashlight;
// every room load shows it exactly when the variable is on. Lives with its room.

#include <memory>

#include "engine/scene2d/point_light2d.h"
#include "game/common/utils/ui_utils.h"

namespace zad {
class Texture;
}

namespace zad::game {

class Flashlight : public Registered<Flashlight, PointLight2D> {
public:
  static constexpr const char* TYPE_NAME = "flashlight";
  static void bind(ClassBuilder<Flashlight>& b);

  static constexpr const char* CURSOR_IMAGE = UiUtils::TORCH_CURSOR;

  // The torch pointer image (content); unset means CURSOR_IMAGE.
  std::shared_ptr<Texture> cursor_texture;

  void switch_on();
  void switch_off();
  // Visible exactly when the story has the flashlight on.
  void follow_story();

  bool touch_mode() const { return _touch_mode; }
  int followed_touch() const { return _touch_index; }

  void _enter_tree() override;
  void _process(double delta) override;
  void _input(InputEvent& event) override;

private:
  void write_story(bool on);
  void place_at_touch();

  bool _touch_mode = false;
  int _touch_index = -1;
  Vector2 _touch_position;
  bool _connected = false;
};

}  // namespace zad::game
