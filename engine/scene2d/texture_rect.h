#pragma once
// TextureRect: an image fitted into a rectangle by a stretch mode (backgrounds, pictures in
// menus). It is a user interface control, so containers and anchors place it; a zero size takes
// the texture's size. Its minimum size is zero unless use_texture_size makes it the image's (for
// pictures in containers). Like ColorRect it lets the pointer through unless a scene says
// otherwise.

#include <memory>

#include "engine/ui/control.h"

namespace zad {

class Texture;

enum class StretchMode {
  Scale = 0,               // fills the rectangle, aspect ignored
  Tile = 1,                // repeats from the top-left corner
  Keep = 2,                // natural size at the top-left corner
  KeepCentered = 3,        // natural size, centred
  KeepAspect = 4,          // as large as fits, aspect kept, top-left
  KeepAspectCentered = 5,  // as large as fits, aspect kept, centred
  KeepAspectCovered = 6,   // covers the rectangle, aspect kept, centred and cropped
};

class TextureRect : public Registered<TextureRect, Control> {
public:
  static constexpr const char* TYPE_NAME = "TextureRect";
  static void bind(ClassBuilder<TextureRect>& b);

  TextureRect();

  std::shared_ptr<Texture> texture;
  StretchMode stretch_mode = StretchMode::Scale;
  bool flip_h = false;
  bool flip_v = false;

  void set_texture(std::shared_ptr<Texture> t);
  const std::shared_ptr<Texture>& get_texture() const { return texture; }
  bool get_use_texture_size() const { return _use_texture_size; }
  void set_use_texture_size(bool use);

  Rect2 get_rect() const override;
  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;

private:
  bool _use_texture_size = false;
};

}  // namespace zad
