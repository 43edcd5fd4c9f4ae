#pragma once
// Sprite2D: draws a texture (or a region of it, or one frame of a sheet of hframes x vframes)
// at its transform, centred on its origin by default, shifted by offset and optionally mirrored.
// The texture is shared with whoever else holds it; the sprite never changes its pixels.

#include <memory>

#include "engine/scene2d/node2d.h"

namespace zad {

class Texture;

class Sprite2D : public Registered<Sprite2D, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "Sprite2D";
  static void bind(ClassBuilder<Sprite2D>& b);

  std::shared_ptr<Texture> texture;
  bool centered = true;
  Vector2 offset;
  bool flip_h = false;
  bool flip_v = false;
  bool region_enabled = false;
  Rect2 region_rect;
  int hframes = 1;
  int vframes = 1;

  void set_texture(std::shared_ptr<Texture> t) { texture = std::move(t); }
  const std::shared_ptr<Texture>& get_texture() const { return texture; }
  // Frame index in the sheet, clamped to hframes * vframes - 1.
  void set_frame(int frame);
  int get_frame() const { return _frame; }

  // The part of the texture drawn (texture pixels); empty without a texture.
  Rect2 source_rect() const;
  Rect2 get_rect() const override;
  void _draw(Canvas& canvas) override;

  // Whether the drawn pixel under a local point is at least this opaque (for precise picking).
  bool is_pixel_opaque(Vector2 local_point, double min_alpha = 0.5) const;

private:
  int _frame = 0;
};

}  // namespace zad
