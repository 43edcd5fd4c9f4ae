#pragma once
// ZadLookingAtWall (script zad_looking_at_wall): the creature standing in the office, staring at
// the crack in the wall, on night six. Not clickable. Its visibility follows every
// Events.specific.toggle_zad_looking_at_wallcrack_visibility; it starts as the scene says.
// Lives with the office.

#include "engine/scene2d/sprite2d.h"

namespace zad::game::office {

class ZadLookingAtWall : public Registered<ZadLookingAtWall, Sprite2D> {
public:
  static constexpr const char* TYPE_NAME = "zad_looking_at_wall";

  void _ready() override;
};

}  // namespace zad::game::office
