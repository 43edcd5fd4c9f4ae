#pragma once
// A Canvas that records the textures drawn into it, for checking what an item asks to draw
// without rendering pixels.

#include <vector>

#include "engine/render/canvas.h"

namespace zad::testing {

class RecordingCanvas : public Canvas {
public:
  struct TextureDraw {
    const Texture* texture;
    Rect2 dst, src;
    bool flip_h, flip_v;
  };
  std::vector<TextureDraw> textures;
  std::vector<Rect2> rects;

  void draw_rect(const Rect2& rect, const Color&, bool, double) override { rects.push_back(rect); }
  void draw_texture(const Texture& texture, const Rect2& dst, const Rect2& src, const Color&, bool flip_h,
                    bool flip_v) override {
    textures.push_back({&texture, dst, src, flip_h, flip_v});
  }
  void draw_line(Vector2, Vector2, const Color&, double) override {}
  void draw_polygon(const std::vector<Vector2>&, const Color&) override {}
  void draw_circle(Vector2, double, const Color&) override {}
};

}  // namespace zad::testing
