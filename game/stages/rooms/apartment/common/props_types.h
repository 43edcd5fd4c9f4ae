#pragma once
// Registers the story-driven room props and the story backgrounds by their script names.

namespace zad::game {

void register_prop_types();

}  // namespace zad::game
