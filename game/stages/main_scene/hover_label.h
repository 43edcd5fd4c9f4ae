#pragma once
// HoverLabel (script hover_label): the name of what the pointer rests on in a room, in a small
// panel beside the pointer (Events.ui.hover_label_shown with a translation key, hidden by
// hover_label_hidden or when the room changes; the text is the child label "HoverName"). It follows the pointer and
// stays on screen; it never takes a click. Part of the game screen's interface.

#include "engine/ui/panel_container.h"

namespace zad::game {

class HoverLabel : public Registered<HoverLabel, PanelContainer> {
public:
  static constexpr const char* TYPE_NAME = "hover_label";
  // From the pointer's tip to the panel's top left corner.
  static constexpr double OFFSET_X = 28.0;
  static constexpr double OFFSET_Y = 30.0;

  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;

private:
  void show_name(const std::string& key);
  void follow_pointer();
};

}  // namespace zad::game
