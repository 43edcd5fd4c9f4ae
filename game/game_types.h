#pragma once

namespace zad::game {

// Registers every class of the game layer with the class registry. Call once at start-up, after
// the engine's and the narrative layer's registration.
void register_game_types();

}  // namespace zad::game
