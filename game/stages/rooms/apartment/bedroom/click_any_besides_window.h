#pragma once
// ClickAnyBesidesWindow (script click_any_besides_window): an invisible area over the bedroom,
// all but the window, that catches every click while the story insists that the window be opened.
// Hidden at setup; shown on the timeline command force_bedroom_window_opening and hidden again on
// open_bedroom_window. A click plays a condition timeline if one holds, else its default
// timeline, at any time of day and whatever the block on default interactions says, so that the
// player is always told to open the window. Lives with the bedroom.

#include "game/stages/rooms/common/interactable_object_area_2d.h"

namespace zad::game::bedroom {

class ClickAnyBesidesWindow : public Registered<ClickAnyBesidesWindow, InteractableObjectArea2D> {
public:
  static constexpr const char* TYPE_NAME = "click_any_besides_window";

  void _ready() override;

protected:
  NextTimeline _get_next_timeline() override;
};

}  // namespace zad::game::bedroom
