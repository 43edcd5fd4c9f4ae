/*
 * Turns the pause and help actions into calls on the overlay menu, the scene manager and the
 * hints. The three are looked up once in _ready and held weakly, so every step checks its own
 * target and is skipped alone if that is gone.
 */
#include "game/stages/main_scene/player.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/ui/gui_input.h"
#include "game/services/services.h"
#include "game/stages/main_scene/hints.h"
#include "game/stages/scene_manager.h"
#include "game/ui/overlay_menu/overlay_menu.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {

constexpr const char* GAME_NODE = "Game";
constexpr const char* OVERLAY_MENU_PATH = "UI/OverlayMenu";
constexpr const char* HINTS_PATH = "UI/Hints";

}  // namespace

void Player::bind(ClassBuilder<Player>& b) {
  b.method("on_pause_pressed", &Player::on_pause_pressed);
  b.method("on_help_pressed", &Player::on_help_pressed);
}

void Player::_ready() {
  Node* game = parent();
  while (game && game->name() != GAME_NODE) game = game->parent();
  // Leaving here keeps all three references empty, so both actions then do nothing.
  if (!game) {
    log::warning("Player: no 'Game' node above it");
    return;
  }
  _game = dynamic_cast<SceneManager*>(game);
  // Either may be missing from a trimmed scene; the steps that need it are skipped then.
  _overlay_menu = game->get_node_as<OverlayMenu>(OVERLAY_MENU_PATH);
  _hints = game->get_node_as<Hints>(HINTS_PATH);
}

void Player::_input(InputEvent& event) {
  // "H" typed into a text field (the debug console's, say) is a letter, not the help key.
  const bool typing = event.as<InputEventKey>() && get_tree() && GuiInput::of(*get_tree()).text_entry_has_focus();
  // Pause is tested without the typing check, so it also works while a text field has the focus.
  if (event.is_action_pressed(PAUSE_ACTION)) {
    on_pause_pressed();
  } else if (!typing && event.is_action_pressed(HELP_ACTION)) {
    on_help_pressed();
  }
}

void Player::on_pause_pressed() {
  if (OverlayMenu* menu = _overlay_menu.get()) menu->open_save_menu();
  if (SceneManager* game = _game.get()) game->toggle_pause();
  // This hides the help box without touching the pause, so it does not undo the toggle just made.
  if (Hints* hints = _hints.get()) hints->on_helper_box_pause();
}

void Player::on_help_pressed() {
  OverlayMenu* menu = _overlay_menu.get();
  if (menu && menu->is_visible_in_tree()) return;
  GameServices* services = GameServices::current();
  // Without services or a runner the pointer is null, which counts as no timeline running, and
  // help can still be toggled.
  DialogueRunner* runner = services ? services->dialogue_runner.get() : nullptr;
  if (runner && runner->is_running()) return;
  if (Hints* hints = _hints.get()) hints->toggle_help();
}

}  // namespace zad::game
