#pragma once

namespace zad {

// Registers the areas, bodies and collision shapes. Call once at start-up, after the 2D types.
void register_picking_types();

}  // namespace zad
