#pragma once
// The node types of the apartment's room scenes with rules of their own (the room roots, the
// outside scene's info text, the end of night six); called once from register_game_types.

namespace zad::game {

void register_room_scene_types();

}  // namespace zad::game
