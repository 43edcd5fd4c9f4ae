#pragma once
// SpriteFrames: the frame animations of an animated sprite, a resource shared by every sprite
// that shows the same character or prop. Each named animation has its frames (a texture and a
// relative duration, 1 by default), a speed in frames per second and a loop flag.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine/resources/resource.h"

namespace zad {

class Texture;

class SpriteFrames : public Registered<SpriteFrames, Resource> {
public:
  static constexpr const char* TYPE_NAME = "SpriteFrames";
  static void bind(ClassBuilder<SpriteFrames>& b);

  static constexpr double DEFAULT_FPS = 5.0;

  struct Frame {
    std::shared_ptr<Texture> texture;
    double duration = 1.0;  // relative to 1 / fps
  };

  // Adding an existing name does nothing.
  void add_animation(const std::string& name);
  bool remove_animation(std::string_view name);
  bool has_animation(std::string_view name) const { return find(name) != nullptr; }
  // In the order they were added.
  std::vector<std::string> get_animation_names() const;

  void add_frame(const std::string& animation, std::shared_ptr<Texture> texture, double duration = 1.0);
  int get_frame_count(std::string_view animation) const;
  // Null for a missing animation or frame.
  std::shared_ptr<Texture> get_frame_texture(std::string_view animation, int index) const;
  double get_frame_duration(std::string_view animation, int index) const;

  void set_animation_speed(const std::string& animation, double fps);
  double get_animation_speed(std::string_view animation) const;
  void set_animation_loop(const std::string& animation, bool loop);
  bool get_animation_loop(std::string_view animation) const;

  // All animations as one value, as resource files write them:
  // [{"name": "idle", "speed": 5.0, "loop": true, "frames": ["images/a.png", {"texture": "images/b.png",
  // "duration": 2.0}]}] Setting replaces every animation; a frame whose image cannot be loaded is left out (the loader
  // reports it).
  void set_animations(const ValueList& animations);
  ValueList get_animations() const;

private:
  struct Animation {
    std::string name;
    std::vector<Frame> frames;
    double fps = DEFAULT_FPS;
    bool loop = true;
  };
  const Animation* find(std::string_view name) const;
  Animation* find(std::string_view name);

  std::vector<Animation> _animations;
};

}  // namespace zad
