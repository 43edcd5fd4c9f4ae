#pragma once
// ColorRect: a rectangle of one colour at position with size (filters, fades, full-screen effect
// carriers: a shader material on it draws its effect over the rectangle instead of the colour).
// Deliberately self-contained; the user interface's Control base may take it over later.

#include "engine/render/canvas_item.h"

namespace zad {

class ColorRect : public Registered<ColorRect, CanvasItem> {
public:
  static constexpr const char* TYPE_NAME = "ColorRect";
  static void bind(ClassBuilder<ColorRect>& b);

  Vector2 position;
  Vector2 size;
  double rotation = 0.0;
  Vector2 scale{1, 1};
  Color color{1, 1, 1, 1};

  void set_position(Vector2 p) { position = p; }
  Vector2 get_position() const { return position; }
  void set_size(Vector2 s) { size = s; }
  Vector2 get_size() const { return size; }
  void set_color(const Color& c) { color = c; }
  Color get_color() const { return color; }

  Transform2D get_transform() const override { return Transform2D::make(position, rotation, scale); }
  Rect2 get_rect() const override { return {{0, 0}, size}; }
  void _draw(Canvas& canvas) override;
};

}  // namespace zad
