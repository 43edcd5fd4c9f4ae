#pragma once
// ColorRect: a rectangle of one colour (backgrounds, filters, fades, full-screen effect carriers:
// a shader material on it draws its effect over the rectangle instead of the colour). It is a
// user interface control, so containers and anchors place it like any other; unlike most controls
// it lets the pointer through (mouse_filter Ignore) unless a scene says otherwise.

#include "engine/ui/control.h"

namespace zad {

class ColorRect : public Registered<ColorRect, Control> {
public:
  static constexpr const char* TYPE_NAME = "ColorRect";
  static void bind(ClassBuilder<ColorRect>& b);

  ColorRect();

  Color color{1, 1, 1, 1};

  void set_color(const Color& c);
  Color get_color() const { return color; }

  void _draw(Canvas& canvas) override;
};

}  // namespace zad
