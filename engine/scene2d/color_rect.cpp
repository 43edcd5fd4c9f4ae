#include "engine/scene2d/color_rect.h"

#include "engine/render/canvas.h"

namespace zad {

void ColorRect::bind(ClassBuilder<ColorRect>& b) {
  b.property("position", &ColorRect::get_position, &ColorRect::set_position);
  b.property("size", &ColorRect::get_size, &ColorRect::set_size);
  b.field("rotation", &ColorRect::rotation);
  b.field("scale", &ColorRect::scale);
  b.property("color", &ColorRect::get_color, &ColorRect::set_color);
}

void ColorRect::_draw(Canvas& canvas) {
  if (size.x > 0 && size.y > 0) canvas.draw_rect(get_rect(), color);
}

}  // namespace zad
