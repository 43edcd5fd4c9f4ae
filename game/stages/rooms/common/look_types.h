#pragma once
// Registers the node types of the apartment's time-of-day looks: the day and night overlays, the
// sky, the night tint and the apartment filter, and the toilet's overlay and zoom.

namespace zad::game {

void register_look_types();

}  // namespace zad::game
