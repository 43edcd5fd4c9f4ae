#pragma once
// Line2D: a polyline through points in local space, of a width and colour (optionally closed).

#include <vector>

#include "engine/scene2d/node2d.h"

namespace zad {

class Line2D : public Registered<Line2D, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "Line2D";
  static void bind(ClassBuilder<Line2D>& b);

  std::vector<Vector2> points;
  double width = 10.0;
  Color default_color{1, 1, 1, 1};
  bool closed = false;

  void add_point(Vector2 p) { points.push_back(p); }
  void clear_points() { points.clear(); }
  int get_point_count() const { return static_cast<int>(points.size()); }
  void set_points(const ValueList& list);
  ValueList get_points() const;

  Rect2 get_rect() const override;
  void _draw(Canvas& canvas) override;
};

}  // namespace zad
