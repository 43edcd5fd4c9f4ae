#pragma once
// MarginContainer: keeps its children inside its rectangle less the theme's "margin_left",
// "margin_top", "margin_right" and "margin_bottom" constants; children overlap and fill that area
// as their size flags say.

#include "engine/ui/container.h"

namespace zad {

class MarginContainer : public Registered<MarginContainer, Container> {
public:
  static constexpr const char* TYPE_NAME = "MarginContainer";
  static void bind(ClassBuilder<MarginContainer>& b);

  // Shortcut: the four margin overrides at once.
  void set_margins(double left, double top, double right, double bottom);

  Vector2 _get_minimum_size() const override;

protected:
  void _sort_children() override;
};

}  // namespace zad
