#pragma once

namespace zad {

// Registers the drawing and 2D node types (textures, materials, canvas items, sprites, layers,
// lights...) with the class registry. Call once at start, after register_core_types().
void register_render_types();

}  // namespace zad
