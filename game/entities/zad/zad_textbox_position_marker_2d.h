#pragma once
// ZADTextboxPositionMarker2D: a point in a creature scene where ZAD's text box should hang (the
// creature's style follows it). With several on screen, the highest priority wins; among equal
// ones, the first of the group. Joins the group "zad_textbox_position_marker" when it enters.

#include "engine/scene2d/marker2d.h"

namespace zad::game {

class ZADTextboxPositionMarker2D : public Registered<ZADTextboxPositionMarker2D, Marker2D> {
public:
  static constexpr const char* TYPE_NAME = "ZADTextboxPositionMarker2D";
  static constexpr const char* GROUP = "zad_textbox_position_marker";
  static void bind(ClassBuilder<ZADTextboxPositionMarker2D>& b);

  ZADTextboxPositionMarker2D();

  int priority = 1;
};

}  // namespace zad::game
