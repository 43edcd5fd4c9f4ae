#pragma once
// ZoomArea2D: a spot of the bedroom that can be looked at closely. It only hears the pointer:
// change_hover_id tells its id one frame after the pointer came in (so a move straight into a
// neighbour gives "" first and the neighbour's id last) and "" at once when it left.

#include <string>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/picking/area_2d.h"

namespace zad::game::night {

class ZoomArea2D : public Registered<ZoomArea2D, Area2D> {
public:
  static constexpr const char* TYPE_NAME = "ZoomArea2D";
  static void bind(ClassBuilder<ZoomArea2D>& b);

  ZoomArea2D();

  std::string id;

  // Whether a canvas point lies in one of its enabled polygons (hidden areas never match).
  bool contains_canvas_point(Vector2 canvas_point) const;

  void _ready() override;

  Signal<std::string> change_hover_id;

private:
  Task report_later(int generation);
  int _generation = 0;
};

}  // namespace zad::game::night
