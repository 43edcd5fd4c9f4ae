#pragma once
// StyleBoxTexture: an image drawn nine-sliced: the corners at their size, the edges stretched
// along one axis and the centre stretched both ways, so one small image frames any size of panel.

#include <memory>

#include "engine/ui/style_box.h"

namespace zad {

class Texture;

class StyleBoxTexture : public Registered<StyleBoxTexture, StyleBox> {
public:
  static constexpr const char* TYPE_NAME = "StyleBoxTexture";
  static void bind(ClassBuilder<StyleBoxTexture>& b);

  std::shared_ptr<Texture> texture;
  // Slice lines, in texture pixels from each edge (left, top, right, bottom).
  std::array<double, 4> texture_margin{0, 0, 0, 0};
  Color modulate{1, 1, 1, 1};
  bool draw_center = true;

  void draw(Canvas& canvas, const Rect2& rect) const override;

  // From {"texture", "margins", "modulate", "draw_center", "content_margin"}.
  bool read(const ValueDict& d, std::string* error);
};

}  // namespace zad
