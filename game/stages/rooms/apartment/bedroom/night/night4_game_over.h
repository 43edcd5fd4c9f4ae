#pragma once
// Night4GameOver (script night4_game_over): the lost night. When the story declares the game over
// it covers the screen, mutes the music and plays the creature's voice line, and asks whether to
// try again. Yes puts the story back as it was when the night's room was entered (the state its
// autosave holds) and plays the night again; no goes back to the title.
//
// Parts by name: Panel (what is shown), YesButton, NoButton, VoiceSound.

#include "engine/core/value.h"
#include "engine/scene2d/canvas_layer.h"

namespace zad::game::night {

class Night4GameOver : public Registered<Night4GameOver, CanvasLayer> {
public:
  static constexpr const char* TYPE_NAME = "night4_game_over";
  static void bind(ClassBuilder<Night4GameOver>& b);

  static constexpr const char* NIGHT_ROOM = "apartment/bedroom/night/from_bed_interactive";
  static constexpr const char* TITLE_SCREEN = "ui/title/title";

  void _ready() override;

  void show_game_over();
  void try_again();
  void return_to_title();
  bool is_showing() const { return _showing; }

private:
  void set_panel_visible(bool on);
  Value _night_start;
  bool _showing = false;
};

}  // namespace zad::game::night
