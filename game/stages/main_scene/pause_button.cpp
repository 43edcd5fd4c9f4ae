/*
 * Passes a press on to the Player, which it looks up once, among the direct children of the "Game"
 * ancestor.
 */
#include "game/stages/main_scene/pause_button.h"

#include "engine/core/log.h"
#include "game/stages/main_scene/player.h"

namespace zad::game {

namespace {
constexpr const char* GAME_NODE = "Game";
}

void PauseButton::_ready() {
  TextureButton::_ready();
  Node* game = parent();
  while (game && game->name() != GAME_NODE) game = game->parent();
  Player* found = nullptr;
  if (game) {
    for (const auto& child : game->children()) {
      // A failed cast sets found back to null, so it is non-null after the loop only when a Player
      // was met.
      if ((found = dynamic_cast<Player*>(child.get()))) break;
    }
  }
  if (!found) log::warning("pause_button '" + name() + "': no Player on the game screen");
  _player = Weak<Player>(found);
}

void PauseButton::_pressed() {
  if (Player* p = _player.get()) p->on_pause_pressed();
}

}  // namespace zad::game
