#pragma once
// AnimationPlayer: plays named Animations on the nodes below its root node (by default its
// parent). It owns its library of animations by name (shared resources) and the play state: the
// current animation, the position, the speed and direction. It advances in its own per-frame
// processing, so it follows its process mode and stops while the tree is paused.
//
// Semantics worth knowing:
// - play(name) on the animation that is already playing (or paused part-way) goes on from where
//   it is, at the new speed and direction; any other play starts from the start (or the end with
//   from_end). play_backwards(name) is play(name, -1, true): a finished "show" played backwards
//   runs from its end back to 0.
// - Property values at the start position apply at once on play(); method keys fire when the
//   position passes them (a key at the start position fires on the first advance), never on seek.
// - A non-looping animation stops at its end (or at 0 backwards) with the last frame applied and
//   raises animation_finished(name); a looping one never finishes.
// - stop() resets the position to 0 without applying anything; pause() keeps it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/node.h"

namespace zad {

// The library as a property value: {"name": animation reference or inline description}.
struct AnimationLibrary {
  std::vector<std::pair<std::string, std::shared_ptr<Animation>>> entries;
};

Value to_value(const AnimationLibrary& library);
template <>
struct ValueConvert<AnimationLibrary> {
  static bool from(const Value& v, AnimationLibrary& out);
};

class AnimationPlayer : public Registered<AnimationPlayer, Node> {
public:
  static constexpr const char* TYPE_NAME = "AnimationPlayer";
  static void bind(ClassBuilder<AnimationPlayer>& b);

  // --- library ---
  void add_animation(const std::string& name, std::shared_ptr<Animation> animation);
  void remove_animation(const std::string& name);
  bool has_animation(const std::string& name) const;
  std::shared_ptr<Animation> get_animation(const std::string& name) const;
  std::vector<std::string> get_animation_list() const;
  const AnimationLibrary& get_animations() const { return _library; }
  void set_animations(AnimationLibrary library);

  // --- playback ---
  void play(const std::string& name = "", double custom_speed = 1.0, bool from_end = false);
  void play_backwards(const std::string& name = "") { play(name, -1.0, true); }
  void stop();
  void pause();
  bool is_playing() const { return _playing; }
  // The animation being played or paused part-way; "" when stopped or finished.
  std::string get_current_animation() const { return _active ? _current : std::string(); }
  // The last animation given to play(), kept after it stops.
  const std::string& get_assigned_animation() const { return _current; }
  double get_current_animation_position() const { return _position; }
  double get_current_animation_length() const;
  // Moves the position; with update, applies the property tracks there at once.
  void seek(double seconds, bool update = false);
  // Advances by delta seconds as one frame would (tests and manual stepping).
  void advance(double delta);

  double speed_scale = 1.0;
  // Path of the node the tracks' paths start from, relative to this player.
  std::string root_node = "..";
  // Played when the player becomes ready.
  std::string autoplay;

  Signal<std::string> animation_started;
  Signal<std::string> animation_finished;
  // (old name, new name) when play() switches to another animation.
  Signal<std::string, std::string> animation_changed;

  void _ready() override;
  void _process(double delta) override;

private:
  struct Target {
    Weak<Object> object;
    bool warned = false;
  };

  void resolve_targets();
  void apply_at(double position);
  void fire_methods(double from, double to, bool include_from);
  Animation* current() const { return _anim.get(); }

  AnimationLibrary _library;
  std::shared_ptr<Animation> _anim;
  std::string _current;
  std::vector<Target> _targets;  // one per track of _anim
  double _position = 0.0;
  double _custom_speed = 1.0;
  bool _playing = false;
  bool _active = false;      // playing or paused part-way
  bool _fire_start = false;  // method keys at the start position fire on the first advance
};

}  // namespace zad
