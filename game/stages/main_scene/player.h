#pragma once
// Player: the game screen's input node for the player's own actions. "pause" opens the pause
// menu's save menu, toggles the game screen's pause and hides the help box; "help" shows or hides
// the help box, unless the pause menu is shown or a timeline runs. Its references are found by
// position when it is ready: the screen root named "Game" (an ancestor), and under it
// "UI/OverlayMenu" (the pause menu) and "UI/Hints". Whether it hears input while paused is the
// scene's choice (its process mode).

#include "engine/core/node.h"

namespace zad::game {

class SceneManager;
class OverlayMenu;
class Hints;

class Player : public Registered<Player, Node> {
public:
  static constexpr const char* TYPE_NAME = "Player";
  static void bind(ClassBuilder<Player>& b);

  static constexpr const char* PAUSE_ACTION = "pause";
  static constexpr const char* HELP_ACTION = "help";

  // The three steps of the "pause" action; the on-screen pause button calls it too.
  void on_pause_pressed();
  // The "help" action's step.
  void on_help_pressed();

  SceneManager* game() const { return _game.get(); }
  OverlayMenu* overlay_menu() const { return _overlay_menu.get(); }
  Hints* hints() const { return _hints.get(); }

  void _ready() override;
  void _input(InputEvent& event) override;

private:
  Weak<SceneManager> _game;
  Weak<OverlayMenu> _overlay_menu;
  Weak<Hints> _hints;
};

}  // namespace zad::game
