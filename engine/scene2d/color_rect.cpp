/*
 * Fills a control's rectangle with one colour and asks for a redraw when set_color changes it.
 */
#include "engine/scene2d/color_rect.h"

#include "engine/render/canvas.h"

namespace zad {

void ColorRect::bind(ClassBuilder<ColorRect>& b) { b.property("color", &ColorRect::get_color, &ColorRect::set_color); }

ColorRect::ColorRect() { mouse_filter = MouseFilter::Ignore; }

void ColorRect::set_color(const Color& c) {
  color = c;
  queue_redraw();
}

void ColorRect::_draw(Canvas& canvas) {
  const Vector2 size = get_size();
  // A rectangle with a zero or negative side draws nothing.
  if (size.x > 0 && size.y > 0) canvas.draw_rect(get_rect(), color);
}

}  // namespace zad
