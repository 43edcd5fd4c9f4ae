#pragma once
// StyleBoxFlat: a filled rectangle with an optional border and rounded corners. Square boxes
// draw as rectangles; rounded ones are rasterised once per size and style into an image with
// smooth edges (kept for the last few sizes) and drawn as that image, which costs a plain copy a
// frame instead of a polygon per border segment. Buttons, panels and popups use it.

#include <list>
#include <memory>

#include "engine/ui/style_box.h"

namespace zad {

class Texture;

class StyleBoxFlat : public Registered<StyleBoxFlat, StyleBox> {
public:
  static constexpr const char* TYPE_NAME = "StyleBoxFlat";
  static void bind(ClassBuilder<StyleBoxFlat>& b);

  Color bg_color{0.2, 0.2, 0.2, 1};
  bool draw_center = true;
  std::array<double, 4> border_width{0, 0, 0, 0};  // left, top, right, bottom
  Color border_color{0.8, 0.8, 0.8, 1};
  std::array<double, 4> corner_radius{0, 0, 0, 0};  // top-left, top-right, bottom-right, bottom-left
  // Points per rounded corner in files that say it; the rasterised corners are smooth anyway.
  int corner_detail = 6;

  void set_border_width_all(double w) { border_width = {w, w, w, w}; }
  void set_corner_radius_all(double r) { corner_radius = {r, r, r, r}; }

  Value border_width_value() const;
  Value corner_radius_value() const;

  void draw(Canvas& canvas, const Rect2& rect) const override;

  // From {"bg_color", "draw_center", "border_width", "border_color", "corner_radius",
  // "corner_detail", "content_margin"}.
  bool read(const ValueDict& d, std::string* error);

  // The rounded box of that pixel size as it would be drawn, for tests and benchmarks.
  std::shared_ptr<Texture> rasterised(int width, int height, Vector2 size) const;

private:
  bool rounded() const;

  struct Raster {
    std::vector<double> key;
    std::shared_ptr<Texture> image;
  };
  static constexpr size_t KEPT_RASTERS = 6;
  mutable std::list<Raster> _rasters;  // most recently used first
};

}  // namespace zad
