#include "game/stages/rooms/apartment/outside/window_interaction.h"

#include "engine/core/log.h"

namespace zad::game::outside {

void WindowInteraction::bind(ClassBuilder<WindowInteraction>& b) {
  b.field("_info_textbox", &WindowInteraction::_info_textbox);
}

void WindowInteraction::_interact() {
  Node* box = _info_textbox.empty() ? nullptr : get_node(_info_textbox);
  if (!box) {
    log::warning("window_interaction '" + name() + "': no InfoTextbox at '" + _info_textbox + "'");
    return;
  }
  const CallResult result = box->call(SHOW_TEXT);
  if (!result.ok) {
    log::warning("window_interaction '" + name() + "': " + box->name() + "." + SHOW_TEXT + " failed: " + result.error);
  }
}

}  // namespace zad::game::outside
