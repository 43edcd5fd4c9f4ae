/*
 * Plays a cutscene over the title as one coroutine, then lets a panel's buttons lead back to the
 * title. _ready hides the pictures and connects the buttons and the start request; start_breakout
 * runs the steps in order through small helpers that look children up by name and do nothing when
 * one is absent. Leaving the tree sets _tearing_down, which both longer coroutines test after each
 * wait before touching nodes again. _running and _leaving are set once and not cleared, so each
 * coroutine does its work once per instance.
 */
#include "game/ui/endings/zuro_breakout.h"

#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene2d/animated_sprite2d.h"
#include "engine/ui/base_button.h"
#include "game/common/custom_resources/meta_progress.h"
#include "game/services/analytics.h"
#include "game/services/file.h"
#include "game/services/music.h"
#include "game/services/services.h"
#include "game/stages/scene_manager.h"
#include "game/ui/title/game_start.h"
#include "game/ui/title/pipes_decoration.h"

namespace zad::game {

void ZuroBreakout::bind(ClassBuilder<ZuroBreakout>& b) {
  b.field("_pipes_decoration", &ZuroBreakout::_pipes_decoration);
  b.field("_background_animation_player", &ZuroBreakout::_background_animation_player);
  b.field("_scene_manager", &ZuroBreakout::_scene_manager);
  b.field("_glitch_overlay", &ZuroBreakout::_glitch_overlay);
  b.field("_breakout_music", &ZuroBreakout::_breakout_music);
  b.field("_title_screen", &ZuroBreakout::_title_screen);
  b.field("_store_url", &ZuroBreakout::_store_url);
  b.field("_store_fallback_url", &ZuroBreakout::_store_fallback_url);
  b.method("_on_store_pressed", &ZuroBreakout::_on_store_pressed);
  b.read_only("running", &ZuroBreakout::is_running);
}

void ZuroBreakout::_ready() {
  // These must start hidden whatever the scene holds, because start_breakout reveals them one at a
  // time; GlitchPicture waits for back_to_title.
  for (const char* name :
       {GLASS_CRACKS, CREATURE, WORDMARK, FULLSCREEN_CREDITS, BLACK_SCREEN, GLITCH_PICTURE, NEWSLETTER_PANEL}) {
    if (Node* n = part(name)) n->hide();
  }
  if (Node* panel = part(NEWSLETTER_PANEL)) {
    // Continue stays hidden until the store button has been pressed; until then Not now is the way
    // out. Both lead to back_to_title.
    if (Node* c = panel->find_child(CONTINUE_BUTTON)) c->hide();
    for (const char* name : {NOT_NOW_BUTTON, CONTINUE_BUTTON}) {
      if (auto* button = dynamic_cast<BaseButton*>(panel->find_child(name))) {
        button->pressed.connect(this, [this] { back_to_title(); });
      }
    }
    if (auto* store = dynamic_cast<BaseButton*>(panel->find_child(STORE_BUTTON))) {
      store->pressed.connect(this, &ZuroBreakout::_on_store_pressed);
    }
  }
  // Climbs to the nearest GameStart ancestor at any depth and stops there, so the request is
  // connected once. Without such an ancestor nothing here starts the breakout.
  for (Node* n = parent(); n; n = n->parent()) {
    if (auto* start = dynamic_cast<GameStart*>(n)) {
      start->breakout_requested.connect(this, [this] { start_breakout(); });
      break;
    }
  }
}

void ZuroBreakout::_exit_tree() {
  // Set before the base class does its own exit work, so a coroutine resumed from here on stops at
  // its next check.
  _tearing_down = true;
  Control::_exit_tree();
}

Node* ZuroBreakout::part(const char* name) const { return find_child(name, false); }

void ZuroBreakout::play_sound(const char* name, double from) {
  if (auto* p = dynamic_cast<AudioStreamPlayer*>(part(name))) p->play(from);
}

void ZuroBreakout::stop_sound(const char* name) {
  if (auto* p = dynamic_cast<AudioStreamPlayer*>(part(name))) p->stop();
}

void ZuroBreakout::show_part(const char* name) {
  if (Node* n = part(name)) n->show();
}

Task ZuroBreakout::sound_to_end(const char* name) {
  auto* p = dynamic_cast<AudioStreamPlayer*>(part(name));
  if (!p) co_return;
  p->play();
  // A sound that did not start may never emit finished, and waiting for it would hold up the whole
  // sequence.
  if (!p->is_playing()) co_return;
  co_await wait_for(p->finished);
}

void ZuroBreakout::play_creature(const char* animation) {
  if (auto* creature = dynamic_cast<AnimatedSprite2D*>(part(CREATURE))) creature->play(animation);
}

Task ZuroBreakout::creature_to_end(const char* animation) {
  auto* creature = dynamic_cast<AnimatedSprite2D*>(part(CREATURE));
  if (!creature) co_return;
  creature->play(animation);
  // The same guard as for sounds: with no animation running there may be no end to wait for.
  if (!creature->is_playing()) co_return;
  co_await wait_for(creature->animation_finished);
}

Task ZuroBreakout::animation_to_end(const char* part_name, const char* animation) {
  Node* holder = part(part_name);
  auto* player = holder ? dynamic_cast<AnimationPlayer*>(holder->find_child("AnimationPlayer", false)) : nullptr;
  // An unknown animation name returns at once, so a missing animation costs its step but not the
  // rest of the sequence.
  if (!player || !player->has_animation(animation)) co_return;
  player->play(animation);
  co_await wait_for(player->animation_finished);
}

Task ZuroBreakout::start_breakout() {
  // A repeated request returns here, even after the sequence has ended, since _running stays true.
  if (_running) co_return;
  _running = true;
  log::info("Starting the breakout");
  auto* pipes = _pipes_decoration.empty() ? nullptr : get_node_as<PipesDecoration>(_pipes_decoration);
  // An empty path means no pipes are wanted and is silent; a path that does not lead to a
  // PipesDecoration is logged. Either way the sequence goes on without them.
  if (!_pipes_decoration.empty() && !pipes) log::warning("Breakout without its pipes at '" + _pipes_decoration + "'");

  show();
  co_await seconds(1.0);
  if (_tearing_down) co_return;

  if (has_game_services()) music().play_music(_breakout_music);
  play_sound(GLASS_TAP);
  co_await seconds(3.0);
  if (_tearing_down) co_return;

  show();
  if (pipes) pipes->lights_off();
  if (Node* glitch = _glitch_overlay.empty() ? nullptr : get_node(_glitch_overlay)) glitch->hide();
  play_sound(SLAM_THROUGH_GLASS);
  show_part(GLASS_CRACKS);
  show_part(CREATURE);
  // Called without co_await, so the creature's breakout does not wait for the overlay to finish
  // darkening.
  animation_to_end(COLOR_OVERLAY, "darken");
  co_await creature_to_end("breakout");
  if (_tearing_down) co_return;

  // From here the loop runs 2.0 + 4.6 + 6.0 = 12.6 seconds up to the zap, with the alarm after 2.0
  // and the charging sound after 6.6.
  play_creature("loop");
  play_sound(SLIMY_LOOP);
  co_await seconds(2.0);
  if (_tearing_down) co_return;

  if (pipes) pipes->alarm();
  co_await seconds(4.6);
  if (_tearing_down) co_return;

  play_sound(CHARGING);
  co_await seconds(6.0);
  if (_tearing_down) co_return;

  // Music, background animation, slimy loop and pipe charge all stop at this one step, so that the
  // zap cuts everything off together.
  if (has_game_services()) music().mute_music();
  if (auto* background =
          _background_animation_player.empty() ? nullptr : get_node_as<AnimationPlayer>(_background_animation_player)) {
    background->stop();
  }
  play_sound(ZAP);
  stop_sound(SLIMY_LOOP);
  if (pipes) pipes->stop_electric_charge();
  animation_to_end(WHITE_FLASH, "white_flash");
  play_creature("stunned");
  co_await seconds(7.0);
  if (_tearing_down) co_return;

  play_sound(SLIMY_LOOP);
  co_await creature_to_end("dragged_1");
  if (_tearing_down) co_return;
  co_await creature_to_end("dragged_2");
  if (_tearing_down) co_return;
  stop_sound(SLIMY_LOOP);
  // The creature and the cracks go before the white animation, so they are already gone when the
  // wordmark appears.
  for (const char* name : {CREATURE, GLASS_CRACKS}) {
    if (Node* n = part(name)) n->hide();
  }
  co_await animation_to_end(WHITE_FLASH, "getting_white");
  if (_tearing_down) co_return;

  show_part(WORDMARK);
  co_await sound_to_end(HORN);
  if (_tearing_down) co_return;

  show_part(FULLSCREEN_CREDITS);
  co_await sound_to_end(HORN);
  if (_tearing_down) co_return;

  if (has_game_services()) {
    ProgressStore& progress = file().progress();
    // Without a meta progress object nothing is saved, but the achievement event is still sent.
    if (MetaProgress* meta = progress.meta_progress()) {
      meta->zuro_breakout_finished = true;
      progress.save_meta_progress();
    }
    analytics().send_achievement_event("finished_zuro_preview");
  }

  show_part(BLACK_SCREEN);
  co_await sound_to_end(HORN);
  if (_tearing_down) co_return;

  show_part(NEWSLETTER_PANEL);
  log::info("Breakout finished");
}

void ZuroBreakout::_on_store_pressed() {
  Platform& platform = Platform::current();
  // The fallback is tried only when the store address is empty or fails to open. With an empty
  // _store_url and a fallback that opens, opened is true and nothing is logged.
  const bool opened = (!_store_url.empty() && platform.open_address(_store_url)) ||
                      (!_store_fallback_url.empty() && platform.open_address(_store_fallback_url));
  if (!opened) log::warning("Could not open the store page");
  if (Node* panel = part(NEWSLETTER_PANEL)) {
    if (Node* c = panel->find_child(CONTINUE_BUTTON)) c->show();
  }
}

Task ZuroBreakout::back_to_title() {
  // Two buttons lead here and can be pressed again during the one-second wait; only the first
  // press may change the screen.
  if (_leaving) co_return;
  _leaving = true;
  show_part(GLITCH_PICTURE);
  play_sound(TV_STATIC);
  co_await seconds(1.0);
  if (_tearing_down) co_return;
  play_sound(TV_STATIC, 0.0);
  // Prefers the title's own SceneManager; when the path is empty or leads to no such node, the
  // screen is swapped through the scene tree instead.
  auto* manager = _scene_manager.empty() ? nullptr : get_node_as<SceneManager>(_scene_manager);
  if (manager) {
    manager->change_scenes(_title_screen);
  } else if (SceneTree* tree = get_tree()) {
    SceneManager::show_screen(*tree, _title_screen);
  }
}

}  // namespace zad::game
