#pragma once
// TextureRect: an image fitted into a rectangle at position with size, by a stretch mode
// (backgrounds, pictures in menus). A zero size takes the texture's size.
// Deliberately self-contained; the user interface's Control base may take it over later.

#include <memory>

#include "engine/render/canvas_item.h"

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

class TextureRect : public Registered<TextureRect, CanvasItem> {
public:
  static constexpr const char* TYPE_NAME = "TextureRect";
  static void bind(ClassBuilder<TextureRect>& b);

  Vector2 position;
  Vector2 size;
  double rotation = 0.0;
  Vector2 scale{1, 1};
  std::shared_ptr<Texture> texture;
  StretchMode stretch_mode = StretchMode::Scale;
  bool flip_h = false;
  bool flip_v = false;

  void set_texture(std::shared_ptr<Texture> t) { texture = std::move(t); }
  const std::shared_ptr<Texture>& get_texture() const { return texture; }
  void set_position(Vector2 p) { position = p; }
  Vector2 get_position() const { return position; }
  void set_size(Vector2 s) { size = s; }
  Vector2 get_size() const { return size; }

  Transform2D get_transform() const override { return Transform2D::make(position, rotation, scale); }
  Rect2 get_rect() const override;
  void _draw(Canvas& canvas) override;
};

}  // namespace zad
