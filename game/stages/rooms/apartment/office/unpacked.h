#pragma once
// Unpacked (script unpacked): the office's furniture in the style the player chose. Its children
// Minimalist, Cozy and Hightech are hidden in the scene; at setup the one named by
// ZADRoute.RoomDesign.office_style is shown. Without a known choice the cozy set stands from day
// six on, and before that the office keeps no furniture set at all. Lives with the office.

#include "engine/scene2d/node2d.h"
#include "game/story/variable_paths.h"

namespace zad::game::office {

class Unpacked : public Registered<Unpacked, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "unpacked";

  static constexpr const char* OFFICE_STYLE = variable_paths::OFFICE_STYLE;
  static constexpr int DEFAULT_STYLE_FROM_DAY = 6;

  void _ready() override;
};

}  // namespace zad::game::office
