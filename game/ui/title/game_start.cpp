/*
 * Chooses what one entry into the title does and carries it out. _ready starts a task that handles
 * the debug switches, reads the progress record and asks decide for one action. It then either
 * runs the first start, or clears the overlays, restores the music and passes the action to apply.
 * decide, consume and timeline_for are static and work only on their arguments, which keeps the
 * choice apart from its effects.
 */
#include "game/ui/title/game_start.h"

#include "engine/audio/audio_server.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "game/common/custom_resources/meta_progress.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "game/services/music.h"
#include "game/services/services.h"
#include "game/story/timeline_names.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void GameStart::bind(ClassBuilder<GameStart>& b) {
  b.field("_debug_gamestart", &GameStart::_debug_gamestart);
  b.field("_debug_breakout", &GameStart::_debug_breakout);
  b.method("first_game_start", &GameStart::first_game_start);
  b.method("skip", &GameStart::skip);
}

// The first match wins, so one visit handles one event and leaves the rest for later. With
// game_started, day2_interruption and night6_exit all set, this returns Day2Break; after consume
// has cleared that flag, the next visit returns Night6Exit.
GameStart::Action GameStart::decide(const MetaProgress& meta, bool session_opened) {
  if (!meta.game_started) return Action::FirstStart;
  if (meta.day2_interruption) return Action::Day2Break;
  if (meta.night6_exit) return Action::Night6Exit;
  // demo_finished stays set after the timeline; the second flag, set by consume, is what stops
  // this row from matching again.
  if (meta.demo_finished && !meta.demo_finished_text_played) return Action::DemoFinished;
  // consume changes nothing for this row, so it keeps matching until zuro_breakout_finished is
  // set.
  if (meta.zuro_preview_finished && !meta.zuro_breakout_finished) return Action::Breakout;
  if (!session_opened) return Action::WelcomeBack;
  return Action::Nothing;
}

void GameStart::consume(Action action, MetaProgress& meta) {
  switch (action) {
    case Action::Day2Break:
      meta.day2_interruption = false;
      break;
    case Action::Night6Exit:
      meta.night6_exit = false;
      break;
    case Action::DemoFinished:
      meta.demo_finished_text_played = true;
      break;
    default:
      break;
  }
}

std::string_view GameStart::timeline_for(Action action) {
  switch (action) {
    case Action::Day2Break:
      return timeline_names::title::TITLE_DAY2_BREAK;
    case Action::Night6Exit:
      return timeline_names::title::TITLE_NIGHT6_EXIT;
    case Action::DemoFinished:
      return timeline_names::title::TITLE_DEMO_FINISHED;
    case Action::WelcomeBack:
      return timeline_names::title::TITLE_WELCOME_BACK;
    default:
      return "";
  }
}

void GameStart::_ready() { run_start(); }

Task GameStart::run_start() {
  if (Platform::current().is_debug_build()) {
    co_await next_frame();
    if (_debug_gamestart) {
      first_game_start();
      co_return;
    }
    if (_debug_breakout) breakout_requested.emit();
  }
  if (!has_game_services()) co_return;
  MetaProgress* meta = file().progress().meta_progress();
  if (!meta) co_return;
  const Action action = decide(*meta, global().opened_game_session_flag);
  if (action == Action::FirstStart) {
    first_game_start();
    co_return;
  }
  skip();
  // Lifts a mute left by first_game_start, which the end of the first start does not undo for the
  // music.
  music().unmute_music();
  apply(action);
}

void GameStart::apply(Action action) {
  if (action == Action::Nothing) return;
  if (action == Action::Breakout) {
    // Until the breakout sequence exists the title stays as it is, with its menu.
    if (breakout_requested.connection_count() == 0) log::error("The breakout sequence does not exist yet");
    breakout_requested.emit();
    return;
  }
  // WelcomeBack changes nothing in the progress record, so it needs no save; its mark is the
  // session flag set below.
  if (MetaProgress* meta = file().progress().meta_progress(); meta && action != Action::WelcomeBack) {
    consume(action, *meta);
    file().save_meta_progress();
  }
  (void)dialogue_runner().start(timeline_for(action));
  // Set for this row alone: a visit that played another timeline does not count as the welcome,
  // which can still follow on a later visit.
  if (action == Action::WelcomeBack) global().opened_game_session_flag = true;
}

void GameStart::first_game_start() {
  // Each overlay removes itself when it is done.
  for (const char* name : {PRIVACY_AGREEMENT, ENGINE_START, LANGUAGE_SELECT}) {
    if (Node* overlay = find_child(name, false)) overlay->show();
  }
  if (has_game_services()) music().mute_music(0.0);
  if (AudioServer* audio = AudioServer::current()) {
    // The menu sounds stay muted until LanguageSelect::end_start_sequence lifts this.
    if (const int bus = audio->get_bus_index(MENU_SOUND_BUS); bus >= 0) audio->set_bus_mute(bus, true);
  }
}

void GameStart::skip() {
  for (const char* name : {PRIVACY_AGREEMENT, ENGINE_START, LANGUAGE_SELECT, BREAKOUT}) {
    if (Node* overlay = find_child(name, false)) overlay->hide();
  }
}

}  // namespace zad::game
