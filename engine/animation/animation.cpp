/*
 * Turns animation descriptions into sorted keyframe tracks and back, and computes a track's value
 * at a given time. Reading goes down by level: from_value() handles the animation, the track list
 * converter its tracks, parse_track() one track and parse_key() one key. A failure stops the
 * reading, and each level puts its own position before the reason, giving text such as "track 1:
 * key 2: ...". Sampling relies on keys being in time order, which both parse_track() and
 * add_track() establish.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/resources/resource_loader.h"

namespace zad {
namespace {

// The names must match those parse_transition() accepts, because to_value() writes them into
// descriptions that are read back. The return after the switch covers a value outside the
// enumerators.
const char* transition_name(TransitionType t) {
  switch (t) {
    case TransitionType::Linear:
      return "linear";
    case TransitionType::Sine:
      return "sine";
    case TransitionType::Quad:
      return "quad";
    case TransitionType::Cubic:
      return "cubic";
  }
  return "linear";
}

const char* ease_name(EaseType e) {
  switch (e) {
    case EaseType::In:
      return "in";
    case EaseType::Out:
      return "out";
    case EaseType::InOut:
      return "in_out";
  }
  return "in_out";
}

// Matching is exact and case-sensitive. On an unknown name `out` keeps its value, and the caller
// words the error.
bool parse_transition(const std::string& s, TransitionType& out) {
  if (s == "linear")
    out = TransitionType::Linear;
  else if (s == "sine")
    out = TransitionType::Sine;
  else if (s == "quad")
    out = TransitionType::Quad;
  else if (s == "cubic")
    out = TransitionType::Cubic;
  else
    return false;
  return true;
}

bool parse_ease(const std::string& s, EaseType& out) {
  if (s == "in")
    out = EaseType::In;
  else if (s == "out")
    out = EaseType::Out;
  else if (s == "in_out")
    out = EaseType::InOut;
  else
    return false;
  return true;
}

// Fills `key` from one description and puts the reason in `why` on failure. `key` may be partly
// filled by then, so the caller must drop it.
bool parse_key(const Value& v, TrackKind kind, AnimationKey& key, std::string& why) {
  // Only property tracks have the short form; a list given to a method track falls through to the
  // object check and is refused. Short keys keep the default linear transition.
  if (kind == TrackKind::Property && v.is_list()) {
    // Short form [time, value].
    if (v.as_list().size() != 2 || !v.as_list()[0].is_number()) {
      why = "a short key is [time, value]";
      return false;
    }
    key.time = v.as_list()[0].as_real();
    key.value = v.as_list()[1];
    return true;
  }
  if (!v.is_dict()) {
    why = "a key is an object with a \"time\"";
    return false;
  }
  const ValueDict& d = v.as_dict();
  const Value* time = d.find("time");
  if (!time || !time->is_number()) {
    why = "a key needs a number \"time\"";
    return false;
  }
  key.time = time->as_real();
  if (kind == TrackKind::Property) {
    const Value* value = d.find("value");
    if (!value) {
      why = "a key needs a \"value\"";
      return false;
    }
    key.value = *value;
    // An absent transition or ease is fine and leaves the key's default, while a misspelt one
    // fails the whole key.
    if (const Value* t = d.find("transition"); t && !parse_transition(t->as_text(), key.transition)) {
      why = "unknown transition '" + t->as_text() + "' (linear, sine, quad, cubic)";
      return false;
    }
    if (const Value* e = d.find("ease"); e && !parse_ease(e->as_text(), key.ease)) {
      why = "unknown ease '" + e->as_text() + "' (in, out, in_out)";
      return false;
    }
  } else {
    const Value* method = d.find("method");
    if (!method || !method->is_text() || method->as_text().empty()) {
      why = "a method key needs a \"method\"";
      return false;
    }
    key.method = method->as_text();
    if (const Value* args = d.find("args")) {
      if (!args->is_list()) {
        why = "\"args\" must be a list";
        return false;
      }
      key.args = args->as_list();
    }
  }
  return true;
}

// Settles the kind first, because both the meaning of "path" and the form of the keys depend on
// it.
bool parse_track(const Value& v, AnimationTrack& track, std::string& why) {
  if (!v.is_dict()) {
    why = "a track is an object";
    return false;
  }
  const ValueDict& d = v.as_dict();
  const std::string type = d.get("type", Value("property")).as_text();
  // "value" is accepted as another word for "property"; to_value() writes back "property".
  if (type == "property" || type == "value") {
    track.kind = TrackKind::Property;
  } else if (type == "method") {
    track.kind = TrackKind::Method;
  } else {
    why = "unknown track type '" + type + "' (property, method)";
    return false;
  }
  const Value* path = d.find("path");
  if (!path || !path->is_text()) {
    why = "a track needs a \"path\"";
    return false;
  }
  std::string p = path->as_text();
  if (track.kind == TrackKind::Property) {
    // With a separate "property" entry the whole path names the node. Otherwise the first colon
    // divides them: "Box:modulate:a" gives node "Box" and property "modulate:a", and ":position"
    // gives node "." and property "position".
    if (const Value* prop = d.find("property")) {
      track.node_path = p.empty() ? "." : p;
      track.property = prop->as_text();
    } else {
      size_t colon = p.find(':');
      if (colon == std::string::npos) {
        why = "a property track's path is \"node:property\"";
        return false;
      }
      track.node_path = colon == 0 ? "." : p.substr(0, colon);
      track.property = p.substr(colon + 1);
    }
    // A second split takes off the component: "modulate:a" becomes "modulate" and "a". The
    // component must be copied before resize() cuts it off. A trailing colon leaves an empty
    // component, which is refused as unknown.
    if (size_t colon = track.property.find(':'); colon != std::string::npos) {
      track.component = track.property.substr(colon + 1);
      track.property.resize(colon);
      if (track.component_index() < 0) {
        why = "unknown component '" + track.component + "'";
        return false;
      }
    }
    if (track.property.empty()) {
      why = "a property track needs a property name";
      return false;
    }
  } else {
    track.node_path = p.empty() ? "." : p;
  }
  if (const Value* interp = d.find("interpolation")) {
    if (interp->as_text() == "linear") {
      track.interpolation = TrackInterpolation::Linear;
    } else if (interp->as_text() == "nearest") {
      track.interpolation = TrackInterpolation::Nearest;
    } else {
      why = "unknown interpolation '" + interp->as_text() + "' (linear, nearest)";
      return false;
    }
  }
  const Value* keys = d.find("keys");
  if (!keys || !keys->is_list()) {
    why = "a track needs a list of \"keys\"";
    return false;
  }
  for (size_t i = 0; i < keys->as_list().size(); ++i) {
    AnimationKey key;
    if (!parse_key(keys->as_list()[i], track.kind, key, why)) {
      // Positions in messages count from 1, so the first key is "key 1".
      why = "key " + std::to_string(i + 1) + ": " + why;
      return false;
    }
    track.keys.push_back(std::move(key));
  }
  // Keys may be written in any order. The stable sort keeps keys of equal time as written, which
  // decides the value sample() gives at a sudden jump.
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  return true;
}

}  // namespace

// --- tracks ---

int AnimationTrack::component_index() const {
  // No component also gives -1, so a caller that must tell "none" from "unknown" has to check for
  // an empty name first, as parse_track() does.
  if (component.empty()) return -1;
  static const std::pair<const char*, int> names[] = {{"x", 0}, {"y", 1}, {"r", 0}, {"g", 1},
                                                      {"b", 2}, {"a", 3}, {"w", 2}, {"h", 3}};
  for (const auto& [n, i] : names) {
    if (component == n) return i;
  }
  // At most three digits are taken, so the largest index is 999 and stoi() cannot overflow. A sign
  // is not a digit, so "-1" is refused.
  if (std::all_of(component.begin(), component.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
      component.size() < 4) {
    return std::stoi(component);
  }
  return -1;
}

Value AnimationTrack::sample(double time) const {
  // A position this close to a key counts as at it (accumulated frame steps fall just short).
  constexpr double KEY_EPSILON = 1e-9;
  if (keys.empty()) return Value();
  // Outside the range of the keys the value holds at the first or last key; nothing is
  // extrapolated.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time - KEY_EPSILON) return keys.back().value;
  // The last key at or before `time`.
  auto next = std::upper_bound(keys.begin(), keys.end(), time + KEY_EPSILON,
                               [](double t, const AnimationKey& k) { return t < k.time; });
  // The two early returns leave a time strictly between the first and last keys, so `next` is
  // neither begin() nor end() and both neighbours exist. With two keys at 1 s, times before it
  // blend towards the first of them, and at 1 s the second applies.
  const AnimationKey& a = *(next - 1);
  const AnimationKey& b = *next;
  if (interpolation == TrackInterpolation::Nearest || b.time <= a.time) return a.value;
  // With keys at 1 s and 3 s, time 1.5 gives 0.5 / 2 = 0.25 before easing. The clamp matters when
  // the epsilon has picked a key slightly after `time`, which would make the fraction negative.
  double t = std::clamp((time - a.time) / (b.time - a.time), 0.0, 1.0);
  return interpolate_value(a.value, b.value, ease_value(t, a.transition, a.ease));
}

// Writes the long form that parse_track() reads, joining node, property and component with colons
// again.
Value to_value(const AnimationTrackList& list) {
  ValueList out;
  for (const AnimationTrack& t : list.tracks) {
    ValueDict d;
    d.set("type", t.kind == TrackKind::Property ? "property" : "method");
    std::string path = t.node_path;
    if (t.kind == TrackKind::Property) {
      path += ":" + t.property;
      if (!t.component.empty()) path += ":" + t.component;
      d.set("interpolation", t.interpolation == TrackInterpolation::Linear ? "linear" : "nearest");
    }
    d.set("path", path);
    ValueList keys;
    for (const AnimationKey& k : t.keys) {
      ValueDict kd;
      kd.set("time", k.time);
      if (t.kind == TrackKind::Property) {
        kd.set("value", k.value);
        // Linear is what a key gets when nothing is written, so it is left out together with its
        // ease, which then reads back as InOut.
        if (k.transition != TransitionType::Linear) {
          kd.set("transition", transition_name(k.transition));
          kd.set("ease", ease_name(k.ease));
        }
      } else {
        kd.set("method", k.method);
        kd.set("args", k.args);
      }
      keys.emplace_back(std::move(kd));
    }
    d.set("keys", std::move(keys));
    out.emplace_back(std::move(d));
  }
  return Value(std::move(out));
}

bool ValueConvert<AnimationTrackList>::from(const Value& v, AnimationTrackList& out) {
  if (!v.is_list()) {
    ResourceLoader::report_error("\"tracks\" must be a list of tracks");
    return false;
  }
  // Tracks gather in a local list, so `out` is untouched if any of them fails.
  AnimationTrackList list;
  for (size_t i = 0; i < v.as_list().size(); ++i) {
    AnimationTrack track;
    std::string why;
    if (!parse_track(v.as_list()[i], track, why)) {
      ResourceLoader::report_error("track " + std::to_string(i + 1) + ": " + why);
      return false;
    }
    list.tracks.push_back(std::move(track));
  }
  out = std::move(list);
  return true;
}

// --- animation ---

void Animation::bind(ClassBuilder<Animation>& b) {
  b.field("length", &Animation::length);
  b.field("loop", &Animation::loop);
  b.property("tracks", &Animation::get_tracks, &Animation::set_tracks);
}

// Sorts because tracks built in code may have keys in any order, and sample() searches them by
// time.
void Animation::add_track(AnimationTrack track) {
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  _tracks.tracks.push_back(std::move(track));
}

// Stores the list as given, without sorting; the keys of each track must already be in time order.
void Animation::set_tracks(AnimationTrackList tracks) { _tracks = std::move(tracks); }

// Missing entries keep the defaults, so an empty object gives a 1 s animation without looping or
// tracks. `error` may be null and is written only on failure.
std::shared_ptr<Animation> Animation::from_value(const Value& description, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<Animation> {
    if (error) *error = why;
    return nullptr;
  };
  if (!description.is_dict()) return fail("an animation is an object with \"length\" and \"tracks\"");
  auto anim = std::make_shared<Animation>();
  for (const auto& [key, value] : description.as_dict()) {
    if (key == "length") {
      if (!value.is_number() || value.as_real() < 0) return fail("\"length\" must be a number of seconds");
      anim->length = value.as_real();
    } else if (key == "loop") {
      if (!value.is_bool()) return fail("\"loop\" must be true or false");
      anim->loop = value.as_bool();
    } else if (key == "tracks") {
      AnimationTrackList list;
      // The converter reports through the resource loader instead of returning a reason, so this
      // scope picks up the report for `error`.
      ResourceLoader::ErrorScope scope;
      if (!ValueConvert<AnimationTrackList>::from(value, list)) return fail(scope.first());
      anim->set_tracks(std::move(list));
    } else {
      // Refusing unknown keys makes a misspelt "lenght" fail instead of silently leaving the
      // default.
      return fail("unknown key '" + key + "' in an animation");
    }
  }
  return anim;
}

}  // namespace zad
