#pragma once

namespace zad::game {

// The end-of-demo screens and overlays: the ending screen, the game-over overlay, the preview
// tile, screen and picture, and the breakout.
void register_ending_types();

}  // namespace zad::game
