#pragma once
// PipesDecoration: the two pipe sets around the title's menu ("RightPipes" and "LeftPipes",
// menu_decoration_pipes); the breakout sequence drives both at once through it.

#include "engine/scene2d/node2d.h"

namespace zad::game {

class MenuDecorationPipes;

class PipesDecoration : public Registered<PipesDecoration, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "pipes_decoration";
  static void bind(ClassBuilder<PipesDecoration>& b);

  void alarm();
  void lights_off();
  void stop_electric_charge();

private:
  template <typename F>
  void each(F&& f);
};

}  // namespace zad::game
