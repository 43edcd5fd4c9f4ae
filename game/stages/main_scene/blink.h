#pragma once
// Blink (script blink): the player's eyelids over the whole game screen. The "blink" action (or
// the on-screen BlinkButton, shown on mobile and in debug builds only) closes and opens them when
// the story allows it (ZADRoute.can_blink) and the cooldown has run out; every such blink plays
// the blink sound and tells Events.player_action.on_blink. The story can also force a longer,
// darker blink (Events.player_action.blink) that ignores both tests and tells nobody.
//
// While the checker is on, blinks are counted: four within BlinkALotTimer's window start the
// armed blinking-fast timeline or, with the night-six skip armed, ask the end-early question; the
// next counted blink starts the armed blink-once timeline. The armed names live only here; the
// night-six arming is kept in ZADRoute.SceneState.night6_can_skip_night, so every room load
// re-arms it.
//
// Named children: "AnimationPlayer" ("blink", "blink_longer_dark"), "BlinkAgainTimer",
// "BlinkALotTimer", "BlinkSound" and "BlinkButton". Lives with the game screen's interface.

#include <string>

#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/story/variable_paths.h"

namespace zad {
class AnimationPlayer;
class AudioStreamPlayer;
class Timer;
}  // namespace zad

namespace zad::game {

class Blink : public Registered<Blink, Control> {
public:
  static constexpr const char* TYPE_NAME = "blink";
  static void bind(ClassBuilder<Blink>& b);

  static constexpr const char* BLINK_ACTION = "blink";
  static constexpr const char* BLINK_ANIMATION = "blink";
  static constexpr const char* FORCED_BLINK_ANIMATION = "blink_longer_dark";
  static constexpr const char* SKIP_NIGHT6_VARIABLE = variable_paths::NIGHT6_CAN_SKIP_NIGHT;
  static constexpr const char* YES_METHOD = "_on_skip_night6_yes_pressed";
  static constexpr const char* NO_METHOD = "_on_skip_night6_no_pressed";

  Blink();

  // --- state (the names are those the story's tools and tests read) ---
  int _blink_counter = 0;
  int _blink_a_lot_counter_max = 4;
  bool _blink_checker_is_active = false;
  std::string _blinking_fast_timeline;
  std::string _blink_once_timeline;
  bool _skip_night6_active = false;
  bool _blink_button_enabled_on_platform = false;

  // ZADRoute.can_blink holds exactly true and the cooldown is not running.
  bool is_blink_allowed() const;
  // The player's blink: does nothing unless allowed.
  void player_blink();
  // The story's blink: always plays, uncounted.
  void forced_blink();

  void arm_blinking_fast_timeline(const std::string& timeline);
  void arm_blink_once_timeline(const std::string& timeline);
  void clear_blinking_timelines();
  void activate_night6_skip();
  void deactivate_night6_skip();
  // Arms the night-six skip again when the story variable says it is armed.
  void rearm_from_story();

  // The end-early panel's answers to the night-six question, called by name.
  void _on_skip_night6_yes_pressed();
  void _on_skip_night6_no_pressed();

  AnimationPlayer* animation_player() const { return _animation.get(); }
  Timer* blink_again_timer() const { return _blink_again.get(); }
  Timer* blink_a_lot_timer() const { return _blink_a_lot.get(); }
  AudioStreamPlayer* blink_sound() const { return _sound.get(); }
  Control* blink_button() const { return _button.get(); }

  void _ready() override;
  void _process(double delta) override;
  void _unhandled_input(InputEvent& event) override;

private:
  Task setup_when_runner_ready();
  void close_eyes(const char* animation);
  void count_blink();
  void update_button();

  Weak<AnimationPlayer> _animation;
  Weak<Timer> _blink_again;
  Weak<Timer> _blink_a_lot;
  Weak<AudioStreamPlayer> _sound;
  Weak<Control> _button;
};

}  // namespace zad::game
