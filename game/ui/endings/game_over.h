#pragma once
// GameOver: the overlay of the game screen for a lost game (the timeline command game_over). It
// is hidden until then; on game over it shows itself, mutes the music with the default fade and
// plays its voice lines ("VoiceLines", when the scene has them). Yes ("YesButton") unmutes the
// music and hides it, leaving the game as it was; No ("NoButton") unmutes the music and goes to
// the title screen.
//
// A room that has a game over of its own (a night that can be tried again) puts that node in the
// group ROOM_GAME_OVER_GROUP; this overlay then leaves the game over to it.
//
// A child of the game screen's UI; it lives with that screen.

#include <string>

#include "engine/ui/control.h"

namespace zad::game {

class GameOver : public Registered<GameOver, Control> {
public:
  static constexpr const char* TYPE_NAME = "game_over";
  static void bind(ClassBuilder<GameOver>& b);

  static constexpr const char* YES_BUTTON = "YesButton";
  static constexpr const char* NO_BUTTON = "NoButton";
  static constexpr const char* VOICE_LINES = "VoiceLines";
  static constexpr const char* ROOM_GAME_OVER_GROUP = "room_game_over";

  // Settings.
  std::string _title_screen = "ui/title/title";

  void game_over();
  void _on_yes_pressed();
  void _on_no_pressed();

  void _ready() override;
};

}  // namespace zad::game
