#pragma once
// LampLight (script lamp_light): the glow of the living room's floor lamp. The text signals
// "activate_living_room_lamp" and "deactivate_living_room_lamp" switch it on and off, and it stays
// so: ZADRoute.SceneState.living_room_lamp_on keeps the state, read when the room is built. Lives
// with the living room.

#include "engine/scene2d/point_light2d.h"

namespace zad::game::living_room {

class LampLight : public Registered<LampLight, PointLight2D> {
public:
  static constexpr const char* TYPE_NAME = "lamp_light";
  static constexpr const char* LAMP_ON = "ZADRoute.SceneState.living_room_lamp_on";

  void _ready() override;

private:
  void on_text_signal(const Value& argument);
};

}  // namespace zad::game::living_room
