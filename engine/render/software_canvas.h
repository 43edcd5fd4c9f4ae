#pragma once
// SoftwareCanvas: the Canvas items draw into, writing the frame's pixels itself. The renderer
// sets the current item's transform (item space -> viewport pixels), its modulation and, for
// outline materials, the outline. Images drawn 1:1 and axis-aligned (most of a room) are copied
// or blended row by row with the vectorised pixel operations; scaled, rotated or mirrored-by-
// transform images are resampled bilinearly; axis-aligned rectangles are filled directly.
// Polygons, circles and thick lines go to SDL's software renderer over the same pixels, which
// is flushed at once so that drawing order holds.

#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/pixels/pixel_ops.h"
#include "engine/render/pixels/pixel_view.h"

struct SDL_Renderer;

namespace zad {

class TextureCache;

class SoftwareCanvas : public Canvas {
public:
  SoftwareCanvas(PixelView target, SDL_Renderer* geometry, TextureCache& cache)
      : _target(target), _geometry(geometry), _cache(cache) {}

  // clip: the viewport pixels the item may change (what its clipping ancestors leave).
  void begin_item(const Transform2D& transform, const Color& modulate, const PixelRect& clip);
  // Thickness in texture pixels; 0 turns the outline off.
  void set_outline(double thickness, const Color& color);

  void draw_rect(const Rect2& rect, const Color& color, bool filled = true, double width = 1.0) override;
  void draw_texture(const Texture& texture, const Rect2& dst, const Rect2& src = {}, const Color& modulate = {},
                    bool flip_h = false, bool flip_v = false) override;
  void draw_line(Vector2 from, Vector2 to, const Color& color, double width = 1.0) override;
  void draw_polygon(const std::vector<Vector2>& points, const Color& color) override;
  void draw_circle(Vector2 center, double radius, const Color& color) override;

  struct Image {
    const uint32_t* pixels;
    int width;
    int height;
    bool opaque;
    // The same pixels premultiplied by alpha, when at hand (scaled and rotated draws use them).
    const uint32_t* premultiplied = nullptr;
    // The texture's generation when the pixels are a texture's (scaled draws are then kept).
    uint64_t generation = 0;
  };
  // An image region into an item-space rectangle through the current transform.
  void blit(const Image& image, const PixelRect& src, Rect2 dst, const Color& color, bool flip_h, bool flip_v);

private:
  // Whether the region lands 1:1 and upright on screen (the fast copy).
  bool draws_straight(const PixelRect& src, const Rect2& dst) const;
  void blit_straight(const Image& image, const PixelRect& src, int x0, int y0, px::Rgba8 mod, bool flip_h, bool flip_v);
  // Axis-aligned scaling (a zoomed camera, stretched images): separable bilinear, a row at a time.
  // screen: where the image lands, in viewport pixels.
  void blit_scaled(const Image& image, const PixelRect& src, const Rect2& screen, px::Rgba8 mod, bool flip_h,
                   bool flip_v);
  void blit_resampled(const Image& image, const PixelRect& src, const Transform2D& src_to_screen, px::Rgba8 mod);
  void fill_triangles(const std::vector<Vector2>& points, const std::vector<int>& indices, const Color& color);

  PixelView _target;
  SDL_Renderer* _geometry;
  TextureCache& _cache;
  Transform2D _transform;
  Color _modulate{1, 1, 1, 1};
  PixelRect _clip;
  double _outline = 0.0;
  Color _outline_color{1, 1, 1, 1};
  std::vector<uint32_t> _row;   // a mirrored source row, or a resampled one
  std::vector<uint32_t> _span;  // two source rows blended
  // Per screen column of a stretch: the two source columns (within the span) and the weight of
  // the second, 0..256.
  std::vector<int32_t> _col0, _col1, _colt;
};

}  // namespace zad
