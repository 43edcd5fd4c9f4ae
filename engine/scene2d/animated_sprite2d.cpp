/*
 * Plays the frames of a named animation over time and draws the current one. _process feeds
 * elapsed time to advance, which moves a progress value between 0 and 1 through the frame, up when
 * playing forwards and down in reverse, and steps the index at either edge. The sign of the speed
 * scale times the custom speed gives the direction. Signals go out after the state they report is
 * stored, since listeners may call back into the sprite.
 */
#include "engine/scene2d/animated_sprite2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite_frames.h"

namespace zad {

void AnimatedSprite2D::bind(ClassBuilder<AnimatedSprite2D>& b) {
  b.property("sprite_frames", &AnimatedSprite2D::get_sprite_frames, &AnimatedSprite2D::set_sprite_frames);
  b.property("animation", &AnimatedSprite2D::get_animation, &AnimatedSprite2D::set_animation);
  b.property("frame", &AnimatedSprite2D::get_frame, &AnimatedSprite2D::set_frame);
  b.property("frame_progress", &AnimatedSprite2D::get_frame_progress, &AnimatedSprite2D::set_frame_progress);
  b.property("speed_scale", &AnimatedSprite2D::get_speed_scale, &AnimatedSprite2D::set_speed_scale);
  b.field("autoplay", &AnimatedSprite2D::autoplay);
  b.field("centered", &AnimatedSprite2D::centered);
  b.field("offset", &AnimatedSprite2D::offset);
  b.field("flip_h", &AnimatedSprite2D::flip_h);
  b.field("flip_v", &AnimatedSprite2D::flip_v);
  b.method("play", &AnimatedSprite2D::play, {"name", "custom_speed", "backwards"}, {"", 1.0, false});
  b.method("play_backwards", &AnimatedSprite2D::play_backwards, {"name"}, {""});
  b.method("stop", &AnimatedSprite2D::stop);
  b.method("pause", &AnimatedSprite2D::pause);
  b.method("is_playing", &AnimatedSprite2D::is_playing);
}

int AnimatedSprite2D::frame_count() const { return _frames ? _frames->get_frame_count(_animation) : 0; }

// The inner max keeps the upper bound at 0 when there are no frames, because std::clamp needs low
// <= high; the index is then 0.
int AnimatedSprite2D::clamp_frame(int frame) const { return std::clamp(frame, 0, std::max(frame_count() - 1, 0)); }

void AnimatedSprite2D::set_sprite_frames(std::shared_ptr<SpriteFrames> frames) {
  _frames = std::move(frames);
  _frame = clamp_frame(_frame);
  if (_frames && !_frames->has_animation(_animation)) {
    std::vector<std::string> names = _frames->get_animation_names();
    if (!names.empty()) _animation = names.front();
    _frame = 0;
    _progress = 0.0;
  }
}

void AnimatedSprite2D::play(const std::string& name, double custom_speed, bool backwards) {
  const std::string wanted = name.empty() ? _animation : name;
  if (!_frames || !_frames->has_animation(wanted)) {
    log::warning("AnimatedSprite2D " + get_path() + ": no animation \"" + wanted + "\" to play");
    return;
  }
  const int count = _frames->get_frame_count(wanted);
  // An empty animation leaves the current playback untouched.
  if (count == 0) return;
  _custom_speed = backwards ? -custom_speed : custom_speed;
  // Two negatives play forwards. signbit also sees the sign of zero: a scale of 0 times -1 gives
  // -0.0, which still counts as reverse.
  const bool reverse = std::signbit(_speed_scale * _custom_speed);
  if (wanted != _animation) {
    // The name is stored first because set_frame_and_progress clamps against the frame count of
    // the current animation.
    _animation = wanted;
    if (reverse) {
      set_frame_and_progress(count - 1, 1.0);
    } else {
      set_frame_and_progress(0, 0.0);
    }
    animation_changed.emit();
  } else if (reverse && _frame == 0 && _progress <= 0.0) {
    // Reverse play enters a frame at progress 1 and runs down to 0, so with 5 frames it restarts
    // at index 4, progress 1.
    set_frame_and_progress(count - 1, 1.0);
  } else if (!reverse && _frame == count - 1 && _progress >= 1.0) {
    set_frame_and_progress(0, 0.0);
  }
  _playing = true;
  queue_redraw();
}

void AnimatedSprite2D::stop() {
  _playing = false;
  _custom_speed = 1.0;
  set_frame_and_progress(0, 0.0);
}

void AnimatedSprite2D::pause() { _playing = false; }

void AnimatedSprite2D::set_animation(const std::string& name) {
  if (name == _animation) return;
  _animation = name;
  // A sprite that is not playing starts the new animation at its first frame, whatever the sign of
  // the speed.
  const bool reverse = _playing && std::signbit(_speed_scale * _custom_speed);
  const int count = frame_count();
  if (reverse && count > 0) {
    set_frame_and_progress(count - 1, 1.0);
  } else {
    set_frame_and_progress(0, 0.0);
  }
  animation_changed.emit();
}

void AnimatedSprite2D::set_frame(int frame) { set_frame_and_progress(frame, 0.0); }

void AnimatedSprite2D::set_frame_and_progress(int frame, double progress) {
  frame = clamp_frame(frame);
  // Compared after clamping, so asking for index 99 while already on the last frame emits nothing.
  const bool changed = frame != _frame;
  _frame = frame;
  _progress = std::clamp(progress, 0.0, 1.0);
  queue_redraw();
  if (changed) frame_changed.emit();
}

void AnimatedSprite2D::_ready() {
  if (!autoplay.empty()) play(autoplay);
}

void AnimatedSprite2D::_process(double delta) {
  if (_playing) advance(delta);
}

void AnimatedSprite2D::advance(double delta) {
  // Each pass finishes the shown frame or uses up the time; listeners of the signals may change
  // the animation, the speed or the frames, so everything is read again on every pass. A bound on
  // the passes keeps a huge delta (or tiny frame durations) from spinning.
  double left = delta;
  // With 3 frames the bound is 16 passes; time still left after that is dropped.
  for (int pass = 0; left > 0.0 && _playing && pass < 4 * (frame_count() + 1); ++pass) {
    const int count = frame_count();
    if (count == 0) return;
    const double speed = _frames->get_animation_speed(_animation) * _speed_scale * _custom_speed;
    if (speed == 0.0) return;
    // Progress gained per second: a speed of 10 with a frame duration of 2 gives 5, so the frame
    // lasts 0.2 s, and from progress 0.25 forwards 0.15 s remain.
    const double per_second = std::abs(speed) / _frames->get_frame_duration(_animation, _frame);
    const bool forwards = speed > 0.0;
    const double to_edge = (forwards ? 1.0 - _progress : _progress) / per_second;
    if (left < to_edge) {
      _progress += (forwards ? left : -left) * per_second;
      return;
    }
    left -= to_edge;
    _progress = forwards ? 1.0 : 0.0;
    const bool at_end = forwards ? _frame >= count - 1 : _frame <= 0;
    if (!at_end) {
      _frame += forwards ? 1 : -1;
      _progress = forwards ? 0.0 : 1.0;
      queue_redraw();
      frame_changed.emit();
    } else if (_frames->get_animation_loop(_animation)) {
      const int wrapped = forwards ? 0 : count - 1;
      // A looping animation with one frame wraps onto itself: animation_looped fires without
      // frame_changed.
      const bool changed = wrapped != _frame;
      _frame = wrapped;
      _progress = forwards ? 0.0 : 1.0;
      queue_redraw();
      animation_looped.emit();
      if (changed) frame_changed.emit();
    } else {
      // Cleared before the signal so that a listener calling play() keeps its new playback; the
      // time left over is dropped.
      _playing = false;
      animation_finished.emit();
      return;
    }
  }
}

std::shared_ptr<Texture> AnimatedSprite2D::current_texture() const {
  return _frames ? _frames->get_frame_texture(_animation, _frame) : nullptr;
}

Rect2 AnimatedSprite2D::get_rect() const {
  std::shared_ptr<Texture> t = current_texture();
  if (!t || t->width() == 0) return {};
  Vector2 pos = offset;
  // A 32 by 16 texture with no offset then covers (-16, -8) to (16, 8).
  if (centered) pos -= t->size() * 0.5;
  return {pos, t->size()};
}

void AnimatedSprite2D::_draw(Canvas& canvas) {
  std::shared_ptr<Texture> t = current_texture();
  if (!t || t->width() == 0) return;
  canvas.draw_texture(*t, get_rect(), {}, {1, 1, 1, 1}, flip_h, flip_v);
}

}  // namespace zad
