/*
 * Covers the whole screen with a control that stops pointer input from the start of a room or
 * screen change until the next room load.
 */
#include "game/stages/main_scene/interaction_blocker.h"

#include "game/services/events.h"
#include "game/services/services.h"

namespace zad::game {

InteractionBlocker::InteractionBlocker() {
  mouse_filter = MouseFilter::Stop;
  set_anchors_and_offsets_preset(LayoutPreset::FullRect);
}

void InteractionBlocker::_ready() {
  hide();
  // Without the services no signal is connected, so it stays hidden.
  if (!has_game_services()) return;
  Events& bus = events();
  bus.game.change_scenes.connect(this, [this](const std::string&) { show(); });
  bus.room.change_room.connect(this, [this](const std::string&) { show(); });
  bus.room.on_load.connect(this, [this] { hide(); });
}

void InteractionBlocker::_gui_input(InputEvent&) { accept_event(); }

}  // namespace zad::game
