/*
 * Drives the title's pipe decoration: the alarm animation, the electric charges that follow it,
 * and the normal and red lights. When the alarm animation finishes, its callback calls
 * increasing_electric, whose task shows the charges one after another. Starting and stopping share
 * _charge_generation: both raise it, and a running task gives up once its own number is out of
 * date.
 */
#include "game/ui/title/menu_decoration_pipes.h"

#include <string>

#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/scene2d/animated_sprite2d.h"

namespace zad::game {

namespace {
// Node names count from 1 while the code counts from 0, so index 0 gives "ElectricCharge1".
std::string charge_name(int index) { return "ElectricCharge" + std::to_string(index + 1); }
}  // namespace

void MenuDecorationPipes::bind(ClassBuilder<MenuDecorationPipes>& b) {
  b.method("alarm", &MenuDecorationPipes::alarm);
  b.method("increasing_electric", &MenuDecorationPipes::increasing_electric);
  b.method("stop_electric_charge", &MenuDecorationPipes::stop_electric_charge);
  b.method("lights_off", &MenuDecorationPipes::lights_off);
  b.method("lights_red", &MenuDecorationPipes::lights_red);
  b.method("reset_lights", &MenuDecorationPipes::reset_lights);
}

void MenuDecorationPipes::_ready() {
  for (int i = 0; i < CHARGES; ++i) {
    if (Node* charge = find_child(charge_name(i))) charge->hide();
  }
  if (auto* player = dynamic_cast<AnimationPlayer*>(find_child("AnimationPlayer", false))) {
    player->animation_finished.connect(this, [this](const std::string& name) {
      // Other animations of this player may finish too; only the alarm leads on to the charges.
      if (name == ALARM) increasing_electric();
    });
  }
}

void MenuDecorationPipes::set_parts_visible(std::initializer_list<const char*> names, bool visible) {
  for (const char* name : names) {
    if (Node* part = find_child(name)) part->set_visible(visible);
  }
}

void MenuDecorationPipes::alarm() {
  if (auto* player = dynamic_cast<AnimationPlayer*>(find_child("AnimationPlayer", false))) player->play(ALARM);
}

void MenuDecorationPipes::show_charge(int index) {
  Node* node = find_child(charge_name(index));
  if (!node) return;
  node->show();
  if (auto* charge = dynamic_cast<AnimatedSprite2D*>(node)) charge->play("default");
  if (auto* zap = dynamic_cast<AudioStreamPlayer*>(find_child("ChargeSound", false))) zap->play();
}

// Raising the number ends a charge-up still running from an earlier call at its next check, so two
// never advance side by side.
void MenuDecorationPipes::increasing_electric() { charge_up(++_charge_generation); }

Task MenuDecorationPipes::charge_up(uint64_t generation) {
  show_charge(0);
  for (int i = 1; i < CHARGES; ++i) {
    // Entry i - 1 is the pause before charge i: entry 0 comes before the second charge, so the
    // table needs CHARGES - 1 entries.
    co_await seconds(CHARGE_WAITS[i - 1]);
    // A task started with 1 finds 2 here if stop_electric_charge ran during the wait, and ends
    // without showing another charge.
    if (generation != _charge_generation) co_return;
    show_charge(i);
  }
}

void MenuDecorationPipes::stop_electric_charge() {
  // Hiding alone would not be enough, as a waiting task would go on to show the next charge.
  ++_charge_generation;
  for (int i = 0; i < CHARGES; ++i) {
    if (Node* charge = find_child(charge_name(i))) charge->hide();
  }
}

void MenuDecorationPipes::lights_off() { set_parts_visible({"Lights", "Electricity", "Glow", "Steam"}, false); }

// Adds the red parts and leaves the normal ones as they are; turning those off is a separate call
// to lights_off.
void MenuDecorationPipes::lights_red() { set_parts_visible({"RedLights", "RedGlow", "RedFlare"}, true); }

void MenuDecorationPipes::reset_lights() {
  set_parts_visible({"Lights", "Electricity", "Glow"}, true);
  set_parts_visible({"RedLights", "RedGlow", "RedFlare"}, false);
}

}  // namespace zad::game
