#pragma once
// The developer tools' node types: the story-variable console and the marketing panel.

namespace zad::game {

void register_debug_types();

}  // namespace zad::game
