#pragma once
// LanguageSelect: the last first-start overlay. Choosing one of its LanguageButtons stores that
// language and ends the first start: the progress record marks the game as started, the menu
// sounds come back and "title_introduction" plays over the title with the music restarted low,
// back to full volume when the introduction ends. It lives with the title.

#include <string_view>

#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/story/timeline_names.h"

namespace zad::game {

class LanguageSelect : public Registered<LanguageSelect, Control> {
public:
  static constexpr const char* TYPE_NAME = "language_select";
  static void bind(ClassBuilder<LanguageSelect>& b);

  static constexpr const char* INTRODUCTION_TIMELINE = timeline_names::title::TITLE_INTRODUCTION;
  static constexpr double INTRODUCTION_MUSIC_DB = -20.0;

  // The language index of an id ("en" 0 ... "es" 5), or -1.
  static int language_index(std::string_view id);

  void select_language(const std::string& id);
  void end_start_sequence();

  void _ready() override;

private:
  Task restart_music_low();
};

}  // namespace zad::game
