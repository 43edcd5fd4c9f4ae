#pragma once
// Registers the node types of the game's dialogue styles (and the creature's text box marker).

namespace zad::game {

void register_narrative_style_types();

}  // namespace zad::game
