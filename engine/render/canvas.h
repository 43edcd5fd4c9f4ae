#pragma once
// Canvas: what a CanvasItem draws into from its _draw hook. Coordinates are the item's local
// space; the canvas applies the item's global transform (and the camera, outside canvas layers).
// The renderer implements it for a window and for headless runs alike, so both draw the same frame.
// Effects named by shader parameters (outline, vignette, edge darkening, god rays, static noise,
// blur) are drawn by the renderer's own effect code when an item's material asks for them.

#include <string>

#include "engine/core/math.h"

namespace zad {

class Texture;

class Canvas {
public:
  virtual ~Canvas() = default;

  virtual void draw_rect(const Rect2& rect, const Color& color, bool filled = true, double width = 1.0) = 0;
  // src empty (size 0) means the whole texture.
  virtual void draw_texture(const Texture& texture, const Rect2& dst, const Rect2& src = {}, const Color& modulate = {},
                            bool flip_h = false, bool flip_v = false) = 0;
  virtual void draw_line(Vector2 from, Vector2 to, const Color& color, double width = 1.0) = 0;
  virtual void draw_polygon(const std::vector<Vector2>& points, const Color& color) = 0;
  virtual void draw_circle(Vector2 center, double radius, const Color& color) = 0;
};

}  // namespace zad
