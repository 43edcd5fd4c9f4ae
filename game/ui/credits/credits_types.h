#pragma once

namespace zad::game {

// The credits panel, its tiles and the licence scroller.
void register_credits_types();

}  // namespace zad::game
