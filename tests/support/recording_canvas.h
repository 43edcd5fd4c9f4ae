/*
 * Turns each draw call into an Op appended to one public list, so the order of ops is the drawing
 * order across all kinds. Arguments without a field in Op, such as line widths and a texture's
 * source rectangle, are dropped and can't be checked.
 */
#pragma once
// A Canvas that records what is drawn instead of drawing it, so text and control tests can check
// what an item draws and where without a renderer.

#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace zad::testing {

class RecordingCanvas : public Canvas {
public:
  struct Op {
    enum class Kind { Rect, Texture, Line, Polygon, Circle } kind;
    Rect2 rect;
    Color color;
    // Points at the caller's texture without owning it, so the texture must outlive any op that is
    // dereferenced. Null for the other kinds.
    const Texture* texture = nullptr;
    bool filled = true;
    std::vector<Vector2> points;
  };

  void draw_rect(const Rect2& rect, const Color& color, bool filled, double) override {
    ops.push_back({Op::Kind::Rect, rect, color, nullptr, filled, {}});
  }
  void draw_texture(const Texture& texture, const Rect2& dst, const Rect2&, const Color& modulate, bool,
                    bool) override {
    ops.push_back({Op::Kind::Texture, dst, modulate, &texture, true, {}});
  }
  void draw_line(Vector2 from, Vector2 to, const Color& color, double) override {
    // The size is signed: a line from (10, 5) to (4, 5) gives a width of -6. The exact ends are in
    // points.
    ops.push_back({Op::Kind::Line, Rect2(from, to - from), color, nullptr, true, {from, to}});
  }
  void draw_polygon(const std::vector<Vector2>& points, const Color& color) override {
    // The rect stays default; only points tells where a polygon is.
    ops.push_back({Op::Kind::Polygon, {}, color, nullptr, true, points});
  }
  void draw_circle(Vector2 center, double radius, const Color& color) override {
    // Stored as the bounding square: centre (10, 10) with radius 4 gives position (6, 6) and size
    // 8 by 8.
    ops.push_back({Op::Kind::Circle,
                   Rect2(center - Vector2{radius, radius}, {2 * radius, 2 * radius}),
                   color,
                   nullptr,
                   true,
                   {}});
  }

  std::vector<Op> of(Op::Kind kind) const {
    std::vector<Op> out;
    for (const auto& o : ops) {
      if (o.kind == kind) out.push_back(o);
    }
    return out;
  }
  std::vector<Op> textures() const { return of(Op::Kind::Texture); }
  std::vector<Op> rects() const { return of(Op::Kind::Rect); }
  void clear() { ops.clear(); }

  std::vector<Op> ops;
};

}  // namespace zad::testing
