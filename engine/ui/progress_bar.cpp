/*
 * Draws a range's value as a bar: the background takes the whole rectangle, the fill covers the
 * share given by get_as_ratio() from the side fill_mode picks, and the percentage goes on top. The
 * value, its limits and its snapping stay in Range.
 */
#include "engine/ui/progress_bar.h"

#include <cmath>

#include "engine/render/canvas.h"

namespace zad {

void ProgressBar::bind(ClassBuilder<ProgressBar>& b) {
  b.field("fill_mode", &ProgressBar::fill_mode);
  b.field("show_percentage", &ProgressBar::show_percentage);
}

ProgressBar::ProgressBar() {
  // With Range's default step of 1, a bar running from 0 to 1 could only be empty or full.
  set_step(0.01);
  mouse_filter = MouseFilter::Ignore;
}

Vector2 ProgressBar::_get_minimum_size() const {
  Vector2 m;
  if (auto bg = get_theme_stylebox("background")) m = bg->minimum_size();
  if (show_percentage) m.y += TextLayout::style_metrics(theme_text_style()).line_skip;
  return m;
}

void ProgressBar::_draw(Canvas& canvas) {
  const Rect2 r = get_rect();
  if (auto bg = get_theme_stylebox("background")) bg->draw(canvas, r);
  const double ratio = get_as_ratio();
  if (ratio > 0) {
    if (auto fill = get_theme_stylebox("fill")) {
      Rect2 f = r;
      switch (fill_mode) {
        case FillMode::BeginToEnd:
          // Rounded to whole pixels: a third of 200 gives 67.
          f.size.x = std::round(r.size.x * ratio);
          break;
        case FillMode::EndToBegin:
          f.size.x = std::round(r.size.x * ratio);
          // Keeps the fill against the far edge: a bar 200 wide at 0.25 is filled from 150 to 200.
          f.position.x = r.end().x - f.size.x;
          break;
        case FillMode::TopToBottom:
          f.size.y = std::round(r.size.y * ratio);
          break;
        case FillMode::BottomToTop:
          f.size.y = std::round(r.size.y * ratio);
          f.position.y = r.end().y - f.size.y;
          break;
      }
      fill->draw(canvas, f);
    }
  }
  if (show_percentage) {
    TextLayout text;
    text.set_text(std::to_string(static_cast<int>(std::round(ratio * 100))) + "%", theme_text_style());
    const Vector2 s = text.size();
    text.draw(canvas, {std::floor((r.size.x - s.x) / 2), std::floor((r.size.y - s.y) / 2)},
              get_theme_color("font_color"));
  }
}

}  // namespace zad
