/*
 * Runs a cycle of waiting and playing: schedule_next() draws a wait and starts the timer, the
 * timeout calls puff(), and the end of the animation schedules again. Hiding the node breaks the
 * cycle and showing it begins a new one.
 */
#include "game/ui/title/steam.h"

#include <algorithm>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/timer.h"
#include "engine/scene2d/sprite_frames.h"

namespace zad::game {

void Steam::bind(ClassBuilder<Steam>& b) {
  b.field("min_interval_seconds", &Steam::min_interval_seconds);
  b.field("max_interval_seconds", &Steam::max_interval_seconds);
  b.method("puff", &Steam::puff);
}

void Steam::_ready() {
  AnimatedSprite2D::_ready();
  _random.seed(std::random_device{}());
  // The next puff is scheduled from animation_finished, so the animation has to end instead of
  // looping.
  if (const auto& frames = get_sprite_frames(); frames && frames->has_animation(ANIMATION)) {
    frames->set_animation_loop(ANIMATION, false);
  }
  animation_finished.connect(this, &Steam::on_puff_finished);
  if (auto* timer = dynamic_cast<Timer*>(find_child(TIMER, false))) {
    timer->one_shot = true;
    timer->timeout.connect(this, &Steam::puff);
  }
  halt();
  if (is_visible_in_tree()) schedule_next(true);
}

void Steam::halt() {
  stop();
  set_frame_and_progress(0, 0.0);
}

void Steam::schedule_next(bool instant_start) {
  auto* timer = dynamic_cast<Timer*>(find_child(TIMER, false));
  if (!timer || !is_visible_in_tree()) return;
  const double upper = max_interval_seconds;
  // The smaller value is taken so that the range never runs backwards: a minimum of 6 with a
  // maximum of 5 draws from 5 to 5.
  const double lower = instant_start ? 0.0 : std::min(min_interval_seconds, upper);
  // Checked before the draw, because a negative maximum would give the distribution an invalid
  // range.
  if (upper <= 0) {
    puff();
    return;
  }
  const double wait = std::uniform_real_distribution<double>(lower, upper)(_random);
  if (wait <= 0) {
    puff();
    return;
  }
  timer->start(wait);
}

void Steam::puff() {
  if (!is_visible_in_tree()) return;
  stop();
  set_frame(0);
  play(ANIMATION);
  if (auto* sound = dynamic_cast<AudioStreamPlayer*>(find_child(SOUND, false))) sound->play();
}

void Steam::on_puff_finished() {
  halt();
  schedule_next(false);
}

void Steam::_visibility_changed() {
  if (!is_inside_tree()) return;
  if (!is_visible_in_tree()) {
    if (auto* timer = dynamic_cast<Timer*>(find_child(TIMER, false))) timer->stop();
    halt();
    return;
  }
  halt();
  schedule_next(true);
}

}  // namespace zad::game
