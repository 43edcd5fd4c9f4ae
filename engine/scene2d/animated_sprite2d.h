#pragma once
// AnimatedSprite2D: a sprite that shows the frames of one named animation of its SpriteFrames,
// advanced during per-frame processing (so it stops with the tree's pause like any pausable node).
// It owns its play state (animation, frame, progress within the frame, direction, speeds); the
// frames resource is shared. Signals: frame_changed whenever the shown frame changes while
// playing or through set_frame, animation_changed when another animation is chosen,
// animation_looped when a looping animation wraps, animation_finished when a non-looping one
// reaches its end in the direction it plays (it then stays on its last shown frame).

#include <memory>
#include <string>

#include "engine/scene2d/node2d.h"

namespace zad {

class SpriteFrames;
class Texture;

class AnimatedSprite2D : public Registered<AnimatedSprite2D, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "AnimatedSprite2D";
  static void bind(ClassBuilder<AnimatedSprite2D>& b);

  bool centered = true;
  Vector2 offset;
  bool flip_h = false;
  bool flip_v = false;
  // Played when the sprite becomes ready (empty: nothing).
  std::string autoplay;

  void set_sprite_frames(std::shared_ptr<SpriteFrames> frames);
  const std::shared_ptr<SpriteFrames>& get_sprite_frames() const { return _frames; }

  // Empty name: the current animation. custom_speed multiplies speed_scale for this play;
  // backwards plays towards the first frame, starting from the last one when it was at the start.
  // Playing the animation that is already current continues from the shown frame, unless it had
  // reached its end in that direction (then it starts over).
  void play(const std::string& name = {}, double custom_speed = 1.0, bool backwards = false);
  void play_backwards(const std::string& name = {}) { play(name, 1.0, true); }
  // Stops and goes back to the first frame.
  void stop();
  // Stops where it is; play() continues from there.
  void pause();
  bool is_playing() const { return _playing; }

  void set_animation(const std::string& name);
  const std::string& get_animation() const { return _animation; }
  void set_frame(int frame);
  int get_frame() const { return _frame; }
  void set_frame_progress(double progress) { _progress = std::clamp(progress, 0.0, 1.0); }
  double get_frame_progress() const { return _progress; }
  void set_frame_and_progress(int frame, double progress);
  void set_speed_scale(double s) { _speed_scale = s; }
  double get_speed_scale() const { return _speed_scale; }
  // Signed frames-per-second multiplier in effect (0 when not playing).
  double get_playing_speed() const { return _playing ? _speed_scale * _custom_speed : 0.0; }

  // The texture of the shown frame (null when there is none).
  std::shared_ptr<Texture> current_texture() const;
  Rect2 get_rect() const override;
  void _draw(Canvas& canvas) override;
  void _ready() override;
  void _process(double delta) override;

  // Advances the animation by delta seconds (what _process does while playing).
  void advance(double delta);

  Signal<> animation_finished;
  Signal<> animation_changed;
  Signal<> animation_looped;
  Signal<> frame_changed;

private:
  int frame_count() const;
  int clamp_frame(int frame) const;

  std::shared_ptr<SpriteFrames> _frames;
  std::string _animation = "default";
  int _frame = 0;
  double _progress = 0.0;
  double _speed_scale = 1.0;
  double _custom_speed = 1.0;
  bool _playing = false;
};

}  // namespace zad
