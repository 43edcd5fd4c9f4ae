/*
 * Stores named animations in a vector and looks them up by a linear search on the name. Lookups of
 * an unknown name give neutral defaults, and setting a speed or loop flag on one does nothing,
 * while adding a frame creates the animation. The list form used for loading is rebuilt through
 * the same adding methods, so names stay unique and durations positive there too.
 */
#include "engine/scene2d/sprite_frames.h"

#include <algorithm>
#include <utility>

#include "engine/render/texture.h"

namespace zad {

void SpriteFrames::bind(ClassBuilder<SpriteFrames>& b) {
  b.property("animations", &SpriteFrames::get_animations, &SpriteFrames::set_animations);
  b.method("add_animation", &SpriteFrames::add_animation, {"name"});
  b.method("has_animation", &SpriteFrames::has_animation, {"name"});
  b.method("get_frame_count", &SpriteFrames::get_frame_count, {"animation"});
  b.method("set_animation_speed", &SpriteFrames::set_animation_speed, {"animation", "fps"});
  b.method("get_animation_speed", &SpriteFrames::get_animation_speed, {"animation"});
  b.method("set_animation_loop", &SpriteFrames::set_animation_loop, {"animation", "loop"});
  b.method("get_animation_loop", &SpriteFrames::get_animation_loop, {"animation"});
}

const SpriteFrames::Animation* SpriteFrames::find(std::string_view name) const {
  for (const auto& a : _animations) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

SpriteFrames::Animation* SpriteFrames::find(std::string_view name) {
  // Casting const away is sound because this overload runs on a non-const object. The pointer
  // holds until an animation is added or removed, since either can move the vector's elements.
  return const_cast<Animation*>(std::as_const(*this).find(name));
}

void SpriteFrames::add_animation(const std::string& name) {
  if (find(name)) return;
  _animations.push_back(Animation{name, {}, DEFAULT_FPS, true});
}

bool SpriteFrames::remove_animation(std::string_view name) {
  return std::erase_if(_animations, [&](const Animation& a) { return a.name == name; }) > 0;
}

std::vector<std::string> SpriteFrames::get_animation_names() const {
  std::vector<std::string> out;
  out.reserve(_animations.size());
  for (const auto& a : _animations) out.push_back(a.name);
  return out;
}

void SpriteFrames::add_frame(const std::string& animation, std::shared_ptr<Texture> texture, double duration) {
  // Creating the animation first guarantees that the find below is not null. A duration of zero or
  // less is stored as 1.
  add_animation(animation);
  find(animation)->frames.push_back(Frame{std::move(texture), duration > 0 ? duration : 1.0});
}

int SpriteFrames::get_frame_count(std::string_view animation) const {
  const Animation* a = find(animation);
  return a ? static_cast<int>(a->frames.size()) : 0;
}

std::shared_ptr<Texture> SpriteFrames::get_frame_texture(std::string_view animation, int index) const {
  const Animation* a = find(animation);
  // The vector's subscript does no bounds check, so the index is tested on both sides first.
  if (!a || index < 0 || index >= static_cast<int>(a->frames.size())) return nullptr;
  return a->frames[index].texture;
}

double SpriteFrames::get_frame_duration(std::string_view animation, int index) const {
  const Animation* a = find(animation);
  // A missing frame reports the normal length of 1, not 0, so a caller that divides by the
  // duration still gets a finite result.
  if (!a || index < 0 || index >= static_cast<int>(a->frames.size())) return 1.0;
  return a->frames[index].duration;
}

void SpriteFrames::set_animation_speed(const std::string& animation, double fps) {
  // Negative speeds become 0, so the stored rate does not run backwards.
  if (Animation* a = find(animation)) a->fps = std::max(fps, 0.0);
}

double SpriteFrames::get_animation_speed(std::string_view animation) const {
  const Animation* a = find(animation);
  return a ? a->fps : DEFAULT_FPS;
}

void SpriteFrames::set_animation_loop(const std::string& animation, bool loop) {
  if (Animation* a = find(animation)) a->loop = loop;
}

bool SpriteFrames::get_animation_loop(std::string_view animation) const {
  // An unknown name reports false, although a newly added animation starts with looping on.
  const Animation* a = find(animation);
  return a && a->loop;
}

void SpriteFrames::set_animations(const ValueList& animations) {
  _animations.clear();
  for (const Value& a : animations) {
    const ValueDict& d = a.as_dict();
    const std::string name = d.get("name", "default").as_text();
    // A repeated name does not make a second entry: the later one overrides speed and loop, and
    // its frames are appended. Two "idle" entries of 2 and 3 frames give one of 5.
    add_animation(name);
    Animation& anim = *find(name);
    anim.fps = std::max(d.get("speed", DEFAULT_FPS).as_real(DEFAULT_FPS), 0.0);
    anim.loop = d.get("loop", true).as_bool(true);
    for (const Value& f : d.get("frames").as_list()) {
      // A frame is either a bare texture reference, with duration 1, or a dictionary that holds
      // the reference and a duration.
      Value ref = f.is_dict() ? f.as_dict().get("texture") : f;
      double duration = f.is_dict() ? f.as_dict().get("duration", 1.0).as_real(1.0) : 1.0;
      std::shared_ptr<Texture> texture;
      if (ValueConvert<std::shared_ptr<Texture>>::from(ref, texture) && texture) add_frame(name, texture, duration);
    }
  }
}

ValueList SpriteFrames::get_animations() const {
  ValueList out;
  for (const Animation& a : _animations) {
    ValueList frames;
    for (const Frame& f : a.frames) {
      Value ref = to_value(f.texture);
      // A duration of exactly 1 is written in the short form, which set_animations reads back as
      // 1.
      frames.push_back(f.duration == 1.0 ? ref : Value::dict({{"texture", ref}, {"duration", f.duration}}));
    }
    out.push_back(
        Value::dict({{"name", a.name}, {"speed", a.fps}, {"loop", a.loop}, {"frames", Value(std::move(frames))}}));
  }
  return out;
}

}  // namespace zad
