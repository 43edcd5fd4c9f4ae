#pragma once
// PauseButton (script pause_button): the game screen's on-screen pause button, shown on every
// platform, so that mouse and touch players reach the pause menu without Escape or a back key.
// A press runs the "pause" action's steps (Player::on_pause_pressed): the pause menu opens on its
// save menu and the game pauses. It finds the Player among the children of the screen root
// ("Game", an ancestor) when it is ready. Drawn under the pause menu, which covers it while open.

#include "engine/ui/texture_button.h"

namespace zad::game {

class Player;

class PauseButton : public Registered<PauseButton, TextureButton> {
public:
  static constexpr const char* TYPE_NAME = "pause_button";

  Player* player() const { return _player.get(); }

  void _ready() override;

protected:
  void _pressed() override;

private:
  Weak<Player> _player;
};

}  // namespace zad::game
