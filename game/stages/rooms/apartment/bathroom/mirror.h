#pragma once
// Mirror (script mirror): the bathroom mirror. Until the sink mirror's close-up has been seen it
// is an ordinary object whose default timeline plays by day and by night alike; afterwards every
// click plays the night-six mirror timeline while its condition holds, else the black-screen
// mirror timeline. It ignores its condition list, the night and the block on default
// interactions. Lives with the bathroom.

#include "game/stages/rooms/common/interactable_object_area_2d.h"

namespace zad::game::bathroom {

class Mirror : public Registered<Mirror, InteractableObjectArea2D> {
public:
  static constexpr const char* TYPE_NAME = "mirror";

protected:
  void _interact() override;
  bool _has_available_action() override;
};

}  // namespace zad::game::bathroom
