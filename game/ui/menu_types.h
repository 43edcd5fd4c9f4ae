#pragma once
// The node types of the menus and the title screen, registered by the game's register function.

namespace zad::game {

void register_menu_types();

}  // namespace zad::game
