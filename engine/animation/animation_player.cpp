/*
 * Plays named animations by moving a position each frame and writing the results to nodes. play()
 * picks an animation and resolves each track to a weak node reference; advance() then moves the
 * position, applies property tracks through apply_at() and calls the method keys it passed through
 * fire_methods(). Setters, method keys and signal handlers can run code that stops, switches or
 * frees the player, so state is updated before such calls and checked after them. The running
 * animation is held apart from the library, so replacing a library entry does not disturb it.
 */
#include "engine/animation/animation_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/resources/resource_loader.h"

namespace zad {
namespace {

// Positions this close to an end count as the end, so that 60 steps of 1/60 s finish a 1 s
// animation on the 60th frame.
constexpr double END_EPSILON = 1e-9;

// A reference is a text, or an object whose single key is "resource" or "sub". An inline animation
// may also have one key, such as {"length": 2}, but from_value() accepts neither of those names,
// so the two forms cannot be confused.
bool is_reference(const Value& v) {
  if (v.is_text()) return true;
  if (!v.is_dict() || v.as_dict().size() != 1) return false;
  const std::string& key = v.as_dict().begin()->first;
  return key == "resource" || key == "sub";
}

}  // namespace

// --- library as a value ---

Value to_value(const AnimationLibrary& library) {
  // Null entries are left out. An animation with a resource path is written as that path alone,
  // which is_reference() recognises on reading; others are written in full.
  ValueDict out;
  for (const auto& [name, anim] : library.entries) {
    if (!anim) continue;
    if (!anim->resource_path().empty()) {
      out.set(name, anim->resource_path());
    } else {
      out.set(name,
              Value::dict({{"length", anim->length}, {"loop", anim->loop}, {"tracks", to_value(anim->get_tracks())}}));
    }
  }
  return Value(std::move(out));
}

bool ValueConvert<AnimationLibrary>::from(const Value& v, AnimationLibrary& out) {
  if (!v.is_dict()) {
    ResourceLoader::report_error("\"animations\" must be an object of animations by name");
    return false;
  }
  // Entries gather in a local library, so one bad animation refuses the whole value and leaves
  // `out` as it was.
  AnimationLibrary lib;
  for (const auto& [name, value] : v.as_dict()) {
    std::shared_ptr<Animation> anim;
    if (is_reference(value)) {
      std::shared_ptr<Resource> r;
      if (!resolve_resource_ref(value, Animation::static_class(), r)) return false;
      anim = std::dynamic_pointer_cast<Animation>(r);
    } else {
      std::string why;
      anim = Animation::from_value(value, &why);
      if (!anim) {
        ResourceLoader::report_error("animation '" + name + "': " + why);
        return false;
      }
    }
    if (!anim) {
      ResourceLoader::report_error("animation '" + name + "' is empty");
      return false;
    }
    lib.entries.emplace_back(name, std::move(anim));
  }
  out = std::move(lib);
  return true;
}

// --- player ---

void AnimationPlayer::bind(ClassBuilder<AnimationPlayer>& b) {
  b.property("animations", &AnimationPlayer::get_animations, &AnimationPlayer::set_animations);
  b.field("speed_scale", &AnimationPlayer::speed_scale);
  b.field("root_node", &AnimationPlayer::root_node);
  b.field("autoplay", &AnimationPlayer::autoplay);
  b.read_only("current_animation", &AnimationPlayer::get_current_animation);
  b.read_only("assigned_animation", &AnimationPlayer::get_assigned_animation);
  b.read_only("current_animation_position", &AnimationPlayer::get_current_animation_position);
  b.read_only("current_animation_length", &AnimationPlayer::get_current_animation_length);
  b.read_only("playing", &AnimationPlayer::is_playing);
  b.method("play", &AnimationPlayer::play, {"name", "custom_speed", "from_end"}, {"", 1.0, false});
  b.method("play_backwards", &AnimationPlayer::play_backwards, {"name"}, {""});
  b.method("stop", &AnimationPlayer::stop);
  b.method("pause", &AnimationPlayer::pause);
  b.method("is_playing", &AnimationPlayer::is_playing);
  b.method("has_animation", &AnimationPlayer::has_animation, {"name"});
  // The single default belongs to the last parameter, "update"; "seconds" has to be given.
  b.method("seek", &AnimationPlayer::seek, {"seconds", "update"}, {false});
  b.method_raw("get_animation_list", [](AnimationPlayer& self, const ValueList&) {
    ValueList names;
    for (const std::string& n : self.get_animation_list()) names.emplace_back(n);
    return CallResult::success(Value(std::move(names)));
  });
}

// Replacing keeps the entry's place in the list. If the old animation is playing it goes on, as
// _anim still holds it; the next play() of that name sees a different object and starts the new
// one.
void AnimationPlayer::add_animation(const std::string& name, std::shared_ptr<Animation> animation) {
  for (auto& [n, a] : _library.entries) {
    if (n == name) {
      a = std::move(animation);
      return;
    }
  }
  _library.entries.emplace_back(name, std::move(animation));
}

// Stops playback only if this animation is playing or paused. _anim is not cleared, so its length
// can still be read.
void AnimationPlayer::remove_animation(const std::string& name) {
  if (name == _current && _active) stop();
  std::erase_if(_library.entries, [&](const auto& e) { return e.first == name; });
}

// A name stored with a null animation counts as missing here, though get_animation_list() still
// lists it.
bool AnimationPlayer::has_animation(const std::string& name) const { return get_animation(name) != nullptr; }

std::shared_ptr<Animation> AnimationPlayer::get_animation(const std::string& name) const {
  for (const auto& [n, a] : _library.entries) {
    if (n == name) return a;
  }
  return nullptr;
}

std::vector<std::string> AnimationPlayer::get_animation_list() const {
  std::vector<std::string> names;
  for (const auto& e : _library.entries) names.push_back(e.first);
  return names;
}

void AnimationPlayer::set_animations(AnimationLibrary library) {
  if (_active) stop();
  _library = std::move(library);
}

// Gives the length of the last animation started, even after it stops, and 0 before the first
// play().
double AnimationPlayer::get_current_animation_length() const { return _anim ? _anim->length : 0.0; }

void AnimationPlayer::play(const std::string& name, double custom_speed, bool from_end) {
  // An empty name means the last assigned animation, which stop() keeps. The copy is needed
  // because `name` may refer to _current, which changes below.
  const std::string wanted = name.empty() ? _current : name;
  if (wanted.empty()) {
    log::warning("AnimationPlayer " + get_path() + ": play() with no animation");
    return;
  }
  std::shared_ptr<Animation> anim = get_animation(wanted);
  if (!anim) {
    log::error("AnimationPlayer " + get_path() + ": no animation '" + wanted + "'");
    return;
  }
  // Set before the resume check so that playing the running animation again can change its speed
  // or direction.
  _custom_speed = custom_speed;
  // Resuming keeps the position, ignores from_end and raises no signal. The pointer is compared as
  // well, so an entry replaced under the same name starts afresh.
  if (_active && wanted == _current && anim == _anim) {
    _playing = true;
    set_process(true);
    return;
  }
  const std::string old = _current;
  _current = wanted;
  _anim = std::move(anim);
  _position = from_end ? _anim->length : 0.0;
  _fire_start = true;
  _playing = true;
  _active = true;
  set_process(true);
  // Must follow the change of _anim, since targets are stored by track index, and come before
  // apply_at(), which uses them.
  resolve_targets();

  // Applying values runs property setters, and animation_changed runs handlers; either may free
  // this player. If a handler has switched to another animation, animation_started is not raised
  // for this one.
  Weak<AnimationPlayer> self(this);
  apply_at(_position);
  if (!self) return;
  if (!old.empty() && old != wanted) {
    animation_changed.emit(old, wanted);
    if (!self || _current != wanted) return;
  }
  animation_started.emit(wanted);
}

// _current and _anim stay, so play() without a name can start the same animation again.
void AnimationPlayer::stop() {
  _playing = false;
  _active = false;
  _fire_start = false;
  _position = 0.0;
  set_process(false);
}

// Leaves _active set, which is how play() tells a paused animation from a stopped one.
void AnimationPlayer::pause() {
  _playing = false;
  set_process(false);
}

// Before the first play() there is nothing to seek in, so this does nothing. A seek lasts only
// while playing or paused: after stop() or a finish, play() sets the position itself.
void AnimationPlayer::seek(double seconds, bool update) {
  if (!_anim) return;
  _position = std::clamp(seconds, 0.0, _anim->length);
  _fire_start = false;
  if (update) apply_at(_position);
}

void AnimationPlayer::_ready() {
  if (!autoplay.empty()) play(autoplay);
  // Turns processing off when nothing is playing, including when autoplay names an unknown
  // animation. play() turns it on again.
  if (!_playing) set_process(false);
}

void AnimationPlayer::_process(double delta) { advance(delta); }

void AnimationPlayer::advance(double delta) {
  if (!_playing || !_anim) return;
  Weak<AnimationPlayer> self(this);
  // Something called from a track (a method key, a setter) may play, stop or free us.
  auto superseded = [&, anim = _anim.get(), name = _current] {
    return !self || _anim.get() != anim || _current != name || !_active;
  };

  const double length = _anim->length;
  // The sign of the product gives the direction, so two negative speeds play forwards.
  const double step = delta * speed_scale * _custom_speed;
  const double old = _position;
  const bool include_start = _fire_start;
  _fire_start = false;
  bool finished = false;

  if (_anim->loop && length > 0) {
    double next = old + step;
    if (next >= length) {
      // With length 2, position 1.9 and step 0.3, 2.2 wraps to 0.2. Method keys then fire in two
      // parts: after 1.9 up to 2, then from 0 to 0.2 with a key at 0 included.
      next = std::fmod(next, length);
      _position = next;
      apply_at(next);
      if (superseded()) return;
      fire_methods(old, length, include_start);
      if (superseded()) return;
      fire_methods(0.0, next, true);
    } else if (next < 0) {
      // fmod() keeps the sign, so -0.1 with length 2 stays -0.1 and becomes 1.9 once the length is
      // added. The keys run down to 0 first, then from the end down to 1.9.
      next = std::fmod(next, length);
      if (next < 0) next += length;
      _position = next;
      apply_at(next);
      if (superseded()) return;
      fire_methods(old, 0.0, include_start);
      if (superseded()) return;
      fire_methods(length, next, true);
    } else {
      _position = next;
      apply_at(next);
      if (superseded()) return;
      fire_methods(old, next, include_start);
    }
    return;
  }

  double next = old + step;
  // The direction is checked as well, so an animation that starts backwards from its end, or
  // forwards from 0, does not finish at once.
  if (step > 0 && next >= length - END_EPSILON) {
    next = length;
    finished = true;
  } else if (step < 0 && next <= END_EPSILON) {
    next = 0.0;
    finished = true;
  }
  _position = next;
  apply_at(next);
  if (superseded()) return;
  fire_methods(old, next, include_start);
  if (superseded()) return;
  if (finished) {
    const std::string name = _current;
    // The state is cleared before the signal so that a handler calling play() starts a new run
    // that nothing here overwrites afterwards.
    _playing = false;
    _active = false;
    set_process(false);
    animation_finished.emit(name);
  }
}

// Makes one target per track, in track order. A track whose node or property is missing keeps an
// empty target and is skipped during playback. Nodes are looked up only when play() starts an
// animation, so one added later is not picked up until then.
void AnimationPlayer::resolve_targets() {
  _targets.assign(_anim ? _anim->tracks().size() : 0, Target{});
  if (!_anim) return;
  Node* root = get_node(root_node);
  for (size_t i = 0; i < _anim->tracks().size(); ++i) {
    const AnimationTrack& track = _anim->tracks()[i];
    Node* node = nullptr;
    if (root) node = (track.node_path == "." || track.node_path.empty()) ? root : root->get_node(track.node_path);
    if (!node) {
      log::warning("AnimationPlayer " + get_path() + ": animation '" + _current + "' has no node '" + track.node_path +
                   "'");
      _targets[i].warned = true;
      continue;
    }
    if (track.kind == TrackKind::Property && !node->has_property(track.property)) {
      log::warning("AnimationPlayer " + get_path() + ": animation '" + _current + "': " + node->type_name() +
                   " has no property '" + track.property + "'");
      _targets[i].warned = true;
      continue;
    }
    _targets[i].object = node;
  }
}

void AnimationPlayer::apply_at(double position) {
  if (!_anim) return;
  const auto& tracks = _anim->tracks();
  // Both sizes are checked because tracks may have been added since the targets were resolved.
  for (size_t i = 0; i < tracks.size() && i < _targets.size(); ++i) {
    const AnimationTrack& track = tracks[i];
    if (track.kind != TrackKind::Property || track.keys.empty()) continue;
    Object* target = _targets[i].object.get();
    if (!target) continue;
    Value v = track.sample(position);
    int component = track.component_index();
    if (component >= 0) {
      // A component is set by reading the whole list, replacing one element and writing it back:
      // alpha 0.5 turns [1, 1, 1, 1] into [1, 1, 1, 0.5]. Tracks on different components of one
      // property therefore add up. A value that is not a list, or is too short, is skipped without
      // a warning.
      Value whole = target->get(track.property);
      if (!whole.is_list() || static_cast<size_t>(component) >= whole.as_list().size()) continue;
      whole.list_mut()[static_cast<size_t>(component)] = std::move(v);
      v = std::move(whole);
    }
    // Warns once per track until the targets are resolved again, not on every frame.
    if (!target->set(track.property, v) && !_targets[i].warned) {
      _targets[i].warned = true;
      log::warning("AnimationPlayer " + get_path() + ": animation '" + _current + "' cannot set '" + track.property +
                   "' to " + v.to_text());
    }
  }
}

// Calls the method keys between `from` and `to`, leaving out `from` unless include_from is set and
// including `to`. Steps 0 to 0.5 and 0.5 to 1 thus fire a key at 0.5 just once.
void AnimationPlayer::fire_methods(double from, double to, bool include_from) {
  struct Due {
    double time;
    size_t track;
    const AnimationKey* key;
  };
  std::vector<Due> due;
  const bool forwards = to >= from;
  const auto& tracks = _anim->tracks();
  for (size_t i = 0; i < tracks.size(); ++i) {
    if (tracks[i].kind != TrackKind::Method) continue;
    for (const AnimationKey& k : tracks[i].keys) {
      // Times within END_EPSILON count as equal: sixty steps of 1/60 s reach a key at 1 s.
      const bool at_from = std::abs(k.time - from) <= END_EPSILON;
      bool in = forwards ? ((k.time > from + END_EPSILON || (include_from && at_from)) && k.time <= to + END_EPSILON)
                         : ((k.time < from - END_EPSILON || (include_from && at_from)) && k.time >= to - END_EPSILON);
      if (in) due.push_back({k.time, i, &k});
    }
  }
  if (due.empty()) return;
  // Keys from all tracks are called in the order the position meets them, latest first when going
  // backwards. Keys at the same time keep track order in both directions.
  std::stable_sort(due.begin(), due.end(),
                   [forwards](const Due& a, const Due& b) { return forwards ? a.time < b.time : a.time > b.time; });
  // Keep the animation alive while its keys are called: a key may replace it.
  std::shared_ptr<Animation> hold = _anim;
  // Targets are copied before the first call, because a key that calls play() rebuilds _targets.
  std::vector<Weak<Object>> targets;
  for (const Due& d : due) targets.push_back(d.track < _targets.size() ? _targets[d.track].object : Weak<Object>());
  Weak<AnimationPlayer> self(this);
  for (size_t i = 0; i < due.size(); ++i) {
    Object* target = targets[i].get();
    if (!target) continue;
    CallResult r = target->call(due[i].key->method, due[i].key->args);
    if (!r.ok) log::warning("AnimationPlayer: method key '" + due[i].key->method + "': " + r.error);
    // Once a key has freed the player or started another animation, the remaining keys belong to
    // the old one and are dropped.
    if (!self || _anim != hold) return;
  }
}

}  // namespace zad
