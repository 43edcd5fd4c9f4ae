#pragma once
// InteractionBlocker: a full-screen control on the game screen that swallows pointer input while
// a room or screen change runs, so that clicks cannot reach the old room's doors and ask for a
// second change. Hidden when ready; shown from Events.room.change_room or
// Events.game.change_scenes until the next Events.room.on_load.

#include "engine/ui/control.h"

namespace zad::game {

class InteractionBlocker : public Registered<InteractionBlocker, Control> {
public:
  static constexpr const char* TYPE_NAME = "InteractionBlocker";

  InteractionBlocker();

  void _ready() override;
  void _gui_input(InputEvent& event) override;
};

}  // namespace zad::game
