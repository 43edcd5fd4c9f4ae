/*
 * Turns the blink action, the button and story signals into an eyelid animation, and blinks into
 * story events. A player's blink passes the test in is_blink_allowed, goes through close_eyes, is
 * announced on the bus and ends in count_blink; a forced blink goes straight to close_eyes.
 * Counting depends on one switch, _blink_checker_is_active, which the arming methods turn on and a
 * full count turns off. The story runner may come up later than this node, so the first re-arming
 * waits for it.
 */
#include "game/stages/main_scene/blink.h"

#include <utility>

#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/input/input_event.h"
#include "engine/platform/platform.h"
#include "engine/ui/base_button.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/story/timeline_names.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {
// Looked up afresh at each use and null without services, so callers test the result instead of
// keeping it.
DialogueRunner* story_runner() {
  GameServices* services = GameServices::current();
  return services ? services->dialogue_runner.get() : nullptr;
}
}  // namespace

void Blink::bind(ClassBuilder<Blink>& b) {
  b.field("_blink_counter", &Blink::_blink_counter);
  b.field("_blink_a_lot_counter_max", &Blink::_blink_a_lot_counter_max);
  b.field("_blink_checker_is_active", &Blink::_blink_checker_is_active);
  b.field("_blinking_fast_timeline", &Blink::_blinking_fast_timeline);
  b.field("_blink_once_timeline", &Blink::_blink_once_timeline);
  b.field("_skip_night6_active", &Blink::_skip_night6_active);
  b.field("_blink_button_enabled_on_platform", &Blink::_blink_button_enabled_on_platform);
  b.method("player_blink", &Blink::player_blink);
  b.method("forced_blink", &Blink::forced_blink);
  // Bound under the same constants that count_blink sends with the question, because the panel
  // calls the answer back by name.
  b.method(YES_METHOD, &Blink::_on_skip_night6_yes_pressed);
  b.method(NO_METHOD, &Blink::_on_skip_night6_no_pressed);
}

Blink::Blink() {
  // The eyelids cover the screen but never take the pointer; only the button does.
  mouse_filter = MouseFilter::Ignore;
  set_anchors_and_offsets_preset(LayoutPreset::FullRect);
}

void Blink::_ready() {
  _blink_button_enabled_on_platform = UiUtils::is_mobile_platform() || Platform::current().is_debug_build();
  _animation = dynamic_cast<AnimationPlayer*>(find_child("AnimationPlayer"));
  _blink_again = dynamic_cast<Timer*>(find_child("BlinkAgainTimer"));
  _blink_a_lot = dynamic_cast<Timer*>(find_child("BlinkALotTimer"));
  _sound = dynamic_cast<AudioStreamPlayer*>(find_child("BlinkSound"));
  _button = dynamic_cast<Control*>(find_child("BlinkButton"));

  // Each counted blink starts this timer, so the count falls back to zero after a pause since the
  // last blink, not a fixed time after the first.
  if (Timer* window = _blink_a_lot.get()) window->timeout.connect(this, [this] { _blink_counter = 0; });
  if (auto* button = dynamic_cast<BaseButton*>(_button.get()))
    button->pressed.connect(this, [this] { player_blink(); });
  if (has_game_services()) {
    Events& bus = events();
    bus.player_action.blink.connect(this, [this] { forced_blink(); });
    bus.room.on_load.connect(this, [this] { rearm_from_story(); });
    SetupCDE& setup = custom_narrative_events().setup;
    setup.blinking_fast_timeline.connect(this, [this](const std::string& t) { arm_blinking_fast_timeline(t); });
    setup.blink_once_timeline.connect(this, [this](const std::string& t) { arm_blink_once_timeline(t); });
    setup.clear_blinking_timelines.connect(this, [this] { clear_blinking_timelines(); });
    setup.activate_night6_skip.connect(this, [this] { activate_night6_skip(); });
    setup.deactivate_night6_skip.connect(this, [this] { deactivate_night6_skip(); });
  }
  update_button();
  setup_when_runner_ready();
}

Task Blink::setup_when_runner_ready() {
  DialogueRunner* runner = story_runner();
  while (runner && !runner->is_ready()) {
    co_await next_frame();
    // Fetched again after each frame rather than kept across the wait. If it has become null the
    // loop ends, and rearm_from_story then does nothing.
    runner = story_runner();
  }
  rearm_from_story();
  update_button();
}

// Without a runner no blink is allowed, while a missing cooldown timer counts as no cooldown.
bool Blink::is_blink_allowed() const {
  DialogueRunner* runner = story_runner();
  if (!runner || !runner->variables().is_true(variable_paths::CAN_BLINK)) return false;
  Timer* cooldown = _blink_again.get();
  return !cooldown || cooldown->is_stopped();
}

// Nothing here listens for a change of the story variable or for the end of the cooldown, so the
// button's visibility is polled each frame.
void Blink::_process(double) { update_button(); }

void Blink::update_button() {
  if (Control* button = _button.get()) button->set_visible(_blink_button_enabled_on_platform && is_blink_allowed());
}

void Blink::_unhandled_input(InputEvent& event) {
  if (event.is_action_pressed(BLINK_ACTION)) player_blink();
}

// Shared by both kinds of blink, so a forced blink also starts the cooldown and holds back the
// player's next one. A missing animation skips only the picture; sound and cooldown still run.
void Blink::close_eyes(const char* animation) {
  if (AudioStreamPlayer* sound = _sound.get()) sound->play();
  log::info("Player Blinked...");
  if (Timer* cooldown = _blink_again.get()) cooldown->start();
  if (AnimationPlayer* player = _animation.get()) {
    // Cuts off a blink still under way so the new one does not carry on from it.
    player->stop();
    if (player->has_animation(animation)) player->play(animation);
  }
}

void Blink::player_blink() {
  if (!is_blink_allowed()) return;
  close_eyes(BLINK_ANIMATION);
  // Sent before the count, so listeners are told before this blink can start a timeline or raise
  // the question.
  if (has_game_services()) events().player_action.on_blink.emit();
  count_blink();
}

void Blink::forced_blink() { close_eyes(FORCED_BLINK_ANIMATION); }

// With the default maximum of 4, blinks one to three raise the counter and start the window; the
// fourth makes 4 >= 4, resets the counter and switches the checker off. An armed fast timeline
// takes precedence over the night-six question.
void Blink::count_blink() {
  if (!_blink_checker_is_active) return;
  ++_blink_counter;
  if (Timer* window = _blink_a_lot.get()) window->start();
  DialogueRunner* runner = story_runner();
  if (_blink_counter >= _blink_a_lot_counter_max) {
    _blink_counter = 0;
    _blink_checker_is_active = false;
    if (!_blinking_fast_timeline.empty()) {
      // The name is taken out before the start, so it is used once and a name armed while the
      // timeline starts is not wiped afterwards.
      const std::string timeline = std::exchange(_blinking_fast_timeline, {});
      if (runner) runner->start(timeline);
    } else if (_skip_night6_active && has_game_services()) {
      // The skip stays armed while the question is open; with the checker off, further blinks are
      // not counted until an answer or a new arming.
      events().specific.show_skip_night_choice.emit(this, YES_METHOD, NO_METHOD);
    }
  }
  // Outside the maximum test: a single counted blink is enough, and the checker stays on if it
  // was.
  if (!_blink_once_timeline.empty()) {
    const std::string timeline = std::exchange(_blink_once_timeline, {});
    if (runner) runner->start(timeline);
  }
}

// The counter is left as it is, so blinks already counted in the window still go towards the
// maximum.
void Blink::arm_blinking_fast_timeline(const std::string& timeline) {
  _blink_checker_is_active = true;
  _blinking_fast_timeline = timeline;
}

void Blink::arm_blink_once_timeline(const std::string& timeline) {
  _blink_checker_is_active = true;
  _blink_once_timeline = timeline;
}

// Drops only the names; the checker stays as it was, so an armed night-six skip goes on counting.
void Blink::clear_blinking_timelines() {
  _blinking_fast_timeline.clear();
  _blink_once_timeline.clear();
}

void Blink::activate_night6_skip() {
  _blink_checker_is_active = true;
  if (DialogueRunner* runner = story_runner()) runner->variables().write(SKIP_NIGHT6_VARIABLE, Value(true));
  _skip_night6_active = true;
}

void Blink::deactivate_night6_skip() {
  _blink_checker_is_active = false;
  _skip_night6_active = false;
  if (DialogueRunner* runner = story_runner()) runner->variables().write(SKIP_NIGHT6_VARIABLE, Value(false));
}

// Works one way: a variable that is not true leaves the present arming alone.
void Blink::rearm_from_story() {
  DialogueRunner* runner = story_runner();
  if (runner && runner->variables().is_true(SKIP_NIGHT6_VARIABLE)) activate_night6_skip();
}

void Blink::_on_skip_night6_yes_pressed() {
  // Disarmed before the timeline starts, so blinks during it cannot raise the question again.
  deactivate_night6_skip();
  if (DialogueRunner* runner = story_runner()) runner->start(timeline_names::blink::ZAD_NIGHT6_SKIP);
}

// The skip is still armed and the counter was reset before asking, so another full series of
// blinks asks again.
void Blink::_on_skip_night6_no_pressed() { _blink_checker_is_active = true; }

}  // namespace zad::game
