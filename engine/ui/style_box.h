#pragma once
// StyleBox: how a panel-like rectangle is drawn (panels, buttons per state, slider tracks), and the
// content margins that keep what is inside off its edges. StyleBox itself draws nothing (an empty
// style); StyleBoxFlat and StyleBoxTexture draw. Style boxes are resources, shared by the themes
// and controls that name them.
//
// Scenes and themes write a style box as a resource reference or as a description:
//   {"type": "flat", "bg_color": "#202020", "border_width": 2, "border_color": "#ffffff",
//    "corner_radius": 8, "content_margin": [12, 8, 12, 8]}
//   {"type": "texture", "texture": "ui/panel.png", "margins": [16, 16, 16, 16],
//    "content_margin": 16, "modulate": "#ffffff"}
//   {"type": "empty", "content_margin": 4}
// Four-sided values are one number or [left, top, right, bottom]; corner radii are one number or
// [top_left, top_right, bottom_right, bottom_left].

#include <array>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/value.h"
#include "engine/resources/resource.h"

namespace zad {

class Canvas;

enum class Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };

class StyleBox : public Registered<StyleBox, Resource> {
public:
  static constexpr const char* TYPE_NAME = "StyleBox";
  static void bind(ClassBuilder<StyleBox>& b);

  // Room kept free inside the box, per side (left, top, right, bottom).
  std::array<double, 4> content_margin{0, 0, 0, 0};

  double margin(Side side) const { return content_margin[static_cast<int>(side)]; }
  void set_content_margin_all(double m) { content_margin = {m, m, m, m}; }
  // As a property: one number or [left, top, right, bottom].
  Value get_content_margin_value() const;
  void set_content_margin_value(Value v);
  Vector2 minimum_size() const {
    return {content_margin[0] + content_margin[2], content_margin[1] + content_margin[3]};
  }
  // The part of `rect` left for content.
  Rect2 content_rect(const Rect2& rect) const;

  virtual void draw(Canvas& canvas, const Rect2& rect) const {}

  // A style box from a description (above), a resource reference or a StyleBox object value;
  // null with `error` set when it cannot be made. Null without error for null.
  static std::shared_ptr<StyleBox> from_value(const Value& value, std::string* error = nullptr);

protected:
  // Reads content_margin from a description.
  bool read_common(const ValueDict& d, std::string* error);
};

// Reads one number or a list of four.
bool read_four(const Value& v, std::array<double, 4>& out);

}  // namespace zad
