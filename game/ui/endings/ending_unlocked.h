#pragma once
// EndingUnlocked: the screen shown once after a run that unlocked a new ending. It fades the music
// out, names the ending (Global.new_ending_unlocked, then cleared so it shows only once), shows
// that ending's picture, plays "ending_unlocked" and only then offers Continue, which goes to the
// title. A value it does not know (no ending, or one the table lacks) shows the screen's own
// generic text and Continue at once, so the player can always go on.
//
// It owns its scene's nodes and lives until the screen is swapped.

#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "game/stages/scene_manager.h"

namespace zad::game {

class EndingUnlocked : public Registered<EndingUnlocked, SceneManager> {
public:
  static constexpr const char* TYPE_NAME = "ending_unlocked";
  static void bind(ClassBuilder<EndingUnlocked>& b);

  static constexpr const char* ENDING_LABEL = "EndingLabel";
  static constexpr const char* CONTINUE_BUTTON = "ContinueButton";
  static constexpr const char* ANIMATION_PLAYER = "AnimationPlayer";
  static constexpr const char* ANIMATION = "ending_unlocked";
  // The pictures, one child of this name each: "Pictures/zad_good" and so on.
  static constexpr const char* PICTURES = "Pictures";

  // The translation key shown for a value of Global.new_ending_unlocked, or empty.
  static std::string_view label_for(std::string_view ending);

  // Settings.
  std::string _title_screen = "ui/title/title";

  void _on_continue_pressed();
  void _ready() override;

private:
  Task reveal(std::string ending);
  void show_continue();
};

}  // namespace zad::game
