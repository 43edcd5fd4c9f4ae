#pragma once
// KitchenEntrance (script kitchen_entrance): the bedroom's hover door towards the kitchen, which
// the story can take away. It hides while the story insists that the window be opened
// (CustomNarrativeEvents.room.force_bedroom_window_opening) and on the text signal
// "hide_bedroom_exit", and shows again once the window is open
// (CustomNarrativeEvents.room.open_bedroom_window). Hidden, it cannot be used and its arrow hides
// with it. Lives with the bedroom.

#include "game/stages/rooms/common/hover_door_area_2d.h"

namespace zad::game::bedroom {

class KitchenEntrance : public Registered<KitchenEntrance, HoverDoorArea2D> {
public:
  static constexpr const char* TYPE_NAME = "kitchen_entrance";
  static constexpr const char* HIDE_SIGNAL = "hide_bedroom_exit";

  void _ready() override;

private:
  void on_text_signal(const Value& argument);
};

}  // namespace zad::game::bedroom
