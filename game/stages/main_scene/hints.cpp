/*
 * Manages two separate boxes: a hint box that slides in and out on bus signals, and a help box
 * that pauses the game while it is open. _hint_in records which way the hint is heading, as
 * visibility alone cannot tell. The help box is opened by toggle_help and closed by it or by
 * _input, and both keep the pause in step with it.
 */
#include "game/stages/main_scene/hints.h"

#include "engine/animation/animation_player.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/stages/main_scene/helper_box.h"

namespace zad::game {

void Hints::bind(ClassBuilder<Hints>& b) {
  b.method("show_hint", &Hints::show_hint, {"hint"});
  b.method("hide_hint", &Hints::hide_hint);
  b.method("toggle_help", &Hints::toggle_help);
  b.method("on_helper_box_pause", &Hints::on_helper_box_pause);
  b.method("_on_helper_button_pressed", &Hints::_on_helper_button_pressed);
}

Hints::Hints() {
  // Must keep running while paused, or the input that closes the help box and ends the pause would
  // not arrive.
  set_process_mode(ProcessMode::Always);
  // The layer spans the screen; only its boxes take the pointer.
  mouse_filter = MouseFilter::Ignore;
}

void Hints::_ready() {
  _hint_box = dynamic_cast<Control*>(find_child("HintBox"));
  _hint_label = dynamic_cast<Label*>(find_child("HintLabel"));
  _animation = dynamic_cast<AnimationPlayer*>(find_child("AnimationPlayer"));
  _helper_box = dynamic_cast<HelperBox*>(find_child("HelperBox"));

  if (Control* box = _hint_box.get()) box->hide();
  if (has_game_services()) {
    Events& bus = events();
    bus.hint.show_hint.connect(this, [this](const std::string& hint) { show_hint(hint); });
    bus.hint.hide_hint.connect(this, [this] { hide_hint(); });
    bus.room.change_room.connect(this, [this](const std::string&) {
      Control* box = _hint_box.get();
      // Without this test a room change would play the animation backwards with no hint on screen.
      if (box && box->is_visible()) hide_hint();
    });
  }
  if (auto* button = dynamic_cast<BaseButton*>(find_child("HelperButton"))) {
    button->pressed.connect(this, [this] { _on_helper_button_pressed(); });
  }
  if (HelperBox* help = _helper_box.get()) help->hide();
}

void Hints::show_hint(const std::string& hint) {
  if (Label* label = _hint_label.get()) label->set_text(hint);
  // A hint already in only changes its text; one on its way out comes back in.
  Control* shown = _hint_box.get();
  // Both tests are needed: the box is still visible while sliding out, and the flag alone would
  // miss a box hidden by other means.
  if (_hint_in && shown && shown->is_visible()) return;
  _hint_in = true;
  AnimationPlayer* player = _animation.get();
  if (player && player->has_animation(APPEAR_ANIMATION)) {
    player->play(APPEAR_ANIMATION);
  } else if (Control* box = _hint_box.get()) {
    box->show();
  }
}

void Hints::hide_hint() {
  // Cleared at once, before the box has gone, so a show_hint during the way out plays the
  // animation again.
  _hint_in = false;
  AnimationPlayer* player = _animation.get();
  if (player && player->has_animation(APPEAR_ANIMATION)) {
    // Nothing here hides the box on this path; that is left to the animation.
    player->play_backwards(APPEAR_ANIMATION);
  } else if (Control* box = _hint_box.get()) {
    box->hide();
  }
}

void Hints::toggle_help() {
  HelperBox* help = _helper_box.get();
  if (!help) return;
  const bool open = !help->is_visible();
  help->set_visible(open);
  // The pause follows the new state: opening sets it, closing lifts it.
  if (SceneTree* tree = get_tree()) tree->set_paused(open);
}

// Hides the box but, unlike toggle_help, leaves the pause as it is.
void Hints::on_helper_box_pause() {
  HelperBox* help = _helper_box.get();
  if (help && help->is_visible()) help->hide();
}

HelperBox* Hints::helper_box() const { return _helper_box.get(); }

bool Hints::is_help_open() const {
  HelperBox* help = _helper_box.get();
  // Tested through the whole tree, so a box left open under a hidden parent does not take input.
  return help && help->is_visible_in_tree();
}

void Hints::_input(InputEvent& event) {
  if (!is_help_open()) return;
  if (!event.is_action(CLOSE_ACTION) || !is_on_helper_box(event)) return;
  if (SceneTree* tree = get_tree()) {
    // Marks the event as used, so the same press does not also reach unhandled-input code such as
    // the blink action.
    tree->set_input_as_handled();
    helper_box()->hide();
    if (tree->is_paused()) tree->set_paused(false);
  }
}

// Pointer presses count only over the box (a click elsewhere, on the help button say, is not an
// answer to it); keys count wherever the pointer is.
bool Hints::is_on_helper_box(const InputEvent& event) const {
  Vector2 position;
  // Mouse buttons and touches are compared with the box's screen rectangle; other kinds of event
  // pass without a position.
  if (const auto* mouse = event.as<InputEventMouseButton>()) {
    position = mouse->position;
  } else if (const auto* touch = event.as<InputEventScreenTouch>()) {
    position = touch->position;
  } else {
    return true;
  }
  HelperBox* help = helper_box();
  return help && help->get_screen_rect().has_point(position);
}

}  // namespace zad::game
