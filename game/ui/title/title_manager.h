#pragma once
// TitleManager: the title screen's SceneManager and its menu actions. This first version offers
// New game (the button named "NewGameButton"): it plays the "title_new_game" timeline, then
// resets the default slot to the start room and changes to the game screen.

#include <string>

#include "game/stages/scene_manager.h"

namespace zad::game {

class TitleManager : public Registered<TitleManager, SceneManager> {
public:
  static constexpr const char* TYPE_NAME = "title_manager";
  static void bind(ClassBuilder<TitleManager>& b);

  static constexpr const char* NEW_GAME_TIMELINE = "title_new_game";
  static constexpr const char* NEW_GAME_BUTTON = "NewGameButton";

  // Settings.
  std::string _game_scene = "stages/main_scene/game";
  std::string _start_game_room = "apartment/hallway/hallway";

  // Starts the new-game timeline; the rest runs when it ends.
  void _on_new_game_pressed();

  void _ready() override;

private:
  void start_new_game();
};

}  // namespace zad::game
