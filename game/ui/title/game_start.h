#pragma once
// GameStart: the start decision of the title screen. Each time the title is entered it reads the
// cross-run progress record and either runs the first start (shows the first-start overlays, its
// children "PrivacyAgreement", "EngineStart" and "LanguageSelect", and mutes the music and the
// menu sounds) or hides the overlays and plays at most one title timeline that comments on how
// the last run ended, or asks for the breakout. A flag is saved before its timeline starts, so a
// title timeline never plays twice for one event, even if the application ends during it.
//
// It owns the overlays below it and lives as long as the title screen.

#include <string_view>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace zad::game {

class MetaProgress;

class GameStart : public Registered<GameStart, Node> {
public:
  static constexpr const char* TYPE_NAME = "game_start";
  static void bind(ClassBuilder<GameStart>& b);

  static constexpr const char* PRIVACY_AGREEMENT = "PrivacyAgreement";
  static constexpr const char* ENGINE_START = "EngineStart";
  static constexpr const char* LANGUAGE_SELECT = "LanguageSelect";
  static constexpr const char* BREAKOUT = "ZuroBreakout";
  static constexpr const char* MENU_SOUND_BUS = "MenuSound";

  // What one visit of the title does, in the order the rows are tried.
  enum class Action { FirstStart, Day2Break, Night6Exit, DemoFinished, Breakout, WelcomeBack, Nothing };

  // The first row whose condition holds; `session_opened` is Global.opened_game_session_flag.
  static Action decide(const MetaProgress& meta, bool session_opened);
  // The flag change a row makes before its timeline starts (none for the others).
  static void consume(Action action, MetaProgress& meta);
  // The timeline a row plays, or empty.
  static std::string_view timeline_for(Action action);

  // Settings; both act only in a debug build.
  bool _debug_gamestart = false;
  bool _debug_breakout = false;

  // Raised when the breakout sequence should start; the breakout overlay listens.
  Signal<> breakout_requested;

  void first_game_start();
  // Hides the three first-start overlays and the breakout overlay.
  void skip();

  void _ready() override;

private:
  Task run_start();
  void apply(Action action);
};

}  // namespace zad::game
