#pragma once
// Registers the apartment's objects with rules of their own by their script names.

namespace zad::game {

void register_object_types();

}  // namespace zad::game
