#pragma once
// WindowInteraction (script window_interaction): the player's own bedroom window seen from the
// street. A click shows the outside scene's InfoTextbox (its show_text), which
// says what there is to see. Usable whenever it is visible and no timeline runs. Lives with the
// outside scene.

#include <string>

#include "game/stages/rooms/common/interactable_area_2d.h"

namespace zad::game::outside {

class WindowInteraction : public Registered<WindowInteraction, InteractableArea2D> {
public:
  static constexpr const char* TYPE_NAME = "window_interaction";
  static void bind(ClassBuilder<WindowInteraction>& b);

  // --- settings ---
  // Path of the InfoTextbox, relative to this node.
  std::string _info_textbox = "../InfoTextbox";

protected:
  void _interact() override;
};

}  // namespace zad::game::outside
