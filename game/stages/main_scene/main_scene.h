#pragma once
// MainScene: the game screen's root node (named "Game" in its scene). It runs the GameManager
// start without waiting for it and then connects the event-bus listeners of the game screen:
// room changes (with or without ending the running timeline), the default camera's speed and the
// return to the title. The first room has been added by then, one frame before its on_load.

#include <string>

#include "game/stages/game_manager.h"

namespace zad::game {

class MainScene : public Registered<MainScene, GameManager> {
public:
  static constexpr const char* TYPE_NAME = "main_scene";

  void _ready() override;

private:
  void connect_listeners();
};

}  // namespace zad::game
