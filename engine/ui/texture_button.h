#pragma once
// TextureButton: a button drawn with images: one per state (normal, pressed, hover, disabled,
// and a focused image drawn over it), each falling back to the normal one. Its minimum size is
// the normal image's unless ignore_texture_size is set; the image is stretched to the rectangle.
// With click_on_opaque_only, the pointer hits it only where the normal image is not transparent.

#include <memory>

#include "engine/ui/base_button.h"

namespace zad {

class Texture;

class TextureButton : public Registered<TextureButton, BaseButton> {
public:
  static constexpr const char* TYPE_NAME = "TextureButton";
  static void bind(ClassBuilder<TextureButton>& b);

  std::shared_ptr<Texture> texture_normal;
  std::shared_ptr<Texture> texture_pressed;
  std::shared_ptr<Texture> texture_hover;
  std::shared_ptr<Texture> texture_disabled;
  std::shared_ptr<Texture> texture_focused;
  bool ignore_texture_size = false;
  bool click_on_opaque_only = false;
  bool flip_h = false;
  bool flip_v = false;

  void set_texture_normal(std::shared_ptr<Texture> t);
  const std::shared_ptr<Texture>& get_texture_normal() const { return texture_normal; }
  // The image the current state shows (null when none is set).
  const Texture* current_texture() const;

  Vector2 _get_minimum_size() const override;
  bool _has_point(Vector2 point) const override;
  void _draw(Canvas& canvas) override;
};

}  // namespace zad
