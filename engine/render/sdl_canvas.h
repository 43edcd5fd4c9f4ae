#pragma once
// SdlCanvas (renderer internal, includes SDL): the Canvas that items draw into, over an SDL
// renderer. The renderer sets the current item's transform (item space -> viewport pixels), its
// modulation and, for outline materials, the outline; every draw call is transformed here and
// becomes an SDL copy or geometry call. Axis-aligned sprites become plain copies (the software
// renderer's fast path); rotated ones become rotated copies.

#include <SDL.h>

#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/device_texture_cache.h"

namespace zad {

class SdlCanvas : public Canvas {
public:
  SdlCanvas(SDL_Renderer* renderer, DeviceTextureCache& cache) : _renderer(renderer), _cache(cache) {}

  void begin_item(const Transform2D& transform, const Color& modulate);
  // Thickness in texture pixels; 0 turns the outline off.
  void set_outline(double thickness, const Color& color);

  void draw_rect(const Rect2& rect, const Color& color, bool filled = true, double width = 1.0) override;
  void draw_texture(const Texture& texture, const Rect2& dst, const Rect2& src = {}, const Color& modulate = {},
                    bool flip_h = false, bool flip_v = false) override;
  void draw_line(Vector2 from, Vector2 to, const Color& color, double width = 1.0) override;
  void draw_polygon(const std::vector<Vector2>& points, const Color& color) override;
  void draw_circle(Vector2 center, double radius, const Color& color) override;

private:
  void copy(SDL_Texture* texture, const SDL_Rect& src, const Rect2& dst, const Color& color, bool flip_h, bool flip_v);
  // Triangles in item space with one colour.
  void fill_triangles(const std::vector<Vector2>& points, const std::vector<int>& indices, const Color& color);

  SDL_Renderer* _renderer;
  DeviceTextureCache& _cache;
  Transform2D _transform;
  Color _modulate{1, 1, 1, 1};
  double _outline = 0.0;
  Color _outline_color{1, 1, 1, 1};
  std::vector<SDL_Vertex> _vertices;
};

}  // namespace zad
