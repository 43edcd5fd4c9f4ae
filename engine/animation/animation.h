#pragma once
// Animation: a named-by-its-player resource of keyframe tracks. A property track sets one
// registered property (optionally one component of it: "modulate:a", "position:x") of a node given
// by a path relative to the player's root; a method track calls a method by name when the play
// position passes a key. Animations are data: scene files declare them (docs/SCENES.md) and an
// AnimationPlayer plays them. Sampling is a pure function of the position, so playing backwards
// shows the same frames in reverse.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/tween.h"
#include "engine/resources/resource.h"

namespace zad {

enum class TrackKind { Property, Method };
// Linear: numbers and lists of numbers blend between keys (other values step). Nearest: the value
// of the last key at or before the position (a step).
enum class TrackInterpolation { Linear, Nearest };

struct AnimationKey {
  double time = 0.0;
  Value value;         // property tracks
  std::string method;  // method tracks
  ValueList args;      // method tracks
  // Easing of the stretch from this key to the next.
  TransitionType transition = TransitionType::Linear;
  EaseType ease = EaseType::InOut;
};

struct AnimationTrack {
  TrackKind kind = TrackKind::Property;
  std::string node_path = ".";  // relative to the player's root
  std::string property;         // property tracks
  std::string component;        // "", or "x" "y" "r" "g" "b" "a" "w" "h" or an index
  TrackInterpolation interpolation = TrackInterpolation::Linear;
  std::vector<AnimationKey> keys;  // sorted by time

  // The track's value at `time` (property tracks); null without keys.
  Value sample(double time) const;
  // List index of `component`, -1 for none.
  int component_index() const;
};

// The tracks as a property value: a list of track descriptions (see docs/SCENES.md).
struct AnimationTrackList {
  std::vector<AnimationTrack> tracks;
};

Value to_value(const AnimationTrackList& list);
template <>
struct ValueConvert<AnimationTrackList> {
  // Refuses a malformed description; the reason goes to the resource loader's error report.
  static bool from(const Value& v, AnimationTrackList& out);
};

class Animation : public Registered<Animation, Resource> {
public:
  static constexpr const char* TYPE_NAME = "Animation";
  static void bind(ClassBuilder<Animation>& b);

  double length = 1.0;
  bool loop = false;

  const std::vector<AnimationTrack>& tracks() const { return _tracks.tracks; }
  void add_track(AnimationTrack track);
  void clear_tracks() { _tracks.tracks.clear(); }

  const AnimationTrackList& get_tracks() const { return _tracks; }
  void set_tracks(AnimationTrackList tracks);

  // Builds an animation from a description {"length", "loop", "tracks"}; null (and `error` set)
  // when malformed. Scene files may write animations inline this way.
  static std::shared_ptr<Animation> from_value(const Value& description, std::string* error = nullptr);

private:
  AnimationTrackList _tracks;
};

}  // namespace zad
