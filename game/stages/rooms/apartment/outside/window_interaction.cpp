/*
 * Forwards a click to the text box found by path; the node is looked up on each click, so no
 * pointer to it is kept between clicks.
 */
#include "game/stages/rooms/apartment/outside/window_interaction.h"

#include "engine/core/log.h"
#include "game/stages/rooms/apartment/outside/info_textbox.h"

namespace zad::game::outside {

void WindowInteraction::bind(ClassBuilder<WindowInteraction>& b) {
  b.field("_info_textbox", &WindowInteraction::_info_textbox);
}

void WindowInteraction::_interact() {
  // An empty path and a path without an InfoTextbox both end in the warning below.
  InfoTextbox* box = _info_textbox.empty() ? nullptr : get_node_as<InfoTextbox>(_info_textbox);
  if (!box) {
    log::warning("window_interaction '" + name() + "': no InfoTextbox at '" + _info_textbox + "'");
    return;
  }
  box->show_text();
}

}  // namespace zad::game::outside
