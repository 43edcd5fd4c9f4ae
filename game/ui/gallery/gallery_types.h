#pragma once

namespace zad::game {

// The gallery menu and its scene, music and story-unlock panels.
void register_gallery_types();

}  // namespace zad::game
