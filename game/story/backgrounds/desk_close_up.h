#pragma once
// DeskCloseUp (script desk_close_up): the office desk seen from close by. The background command
// pen_roll rolls the Pen (its animation "roll") towards the edge, and 1.8 seconds later the
// PenFalling sound plays as it drops; a PenRolling sound player, when the scene has one, plays
// with the roll. Marks itself seen like every story picture.

#include "engine/core/task.h"
#include "game/ui/common/basic_narrative_background.h"

namespace zad::game {

class DeskCloseUp : public Registered<DeskCloseUp, BasicNarrativeBackground> {
public:
  static constexpr const char* TYPE_NAME = "desk_close_up";
  static void bind(ClassBuilder<DeskCloseUp>& b);

  static constexpr const char* ROLL_ANIMATION = "roll";
  static constexpr double FALL_AFTER_SECONDS = 1.8;

  void pen_roll();

  void _ready() override;

private:
  Task fall_later();
};

}  // namespace zad::game
