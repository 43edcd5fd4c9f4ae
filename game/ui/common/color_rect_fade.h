#pragma once
// ColorRectFade: the screen's full-screen fade, a black rectangle over everything whose colour
// is animated between clear (transparent black) and opaque black. It never takes pointer input
// and keeps animating while the tree is paused (a screen change from the pause menu fades first
// and unpauses after). It holds at most one running animation: a new fade stops the running one
// where it is, and the stopped one never completes, so the newest fade always wins.

#include <memory>

#include "engine/core/task.h"
#include "engine/ui/control.h"

namespace zad::game {

class ColorRectFade : public Registered<ColorRectFade, Control> {
public:
  static constexpr const char* TYPE_NAME = "ColorRectFade";
  static void bind(ClassBuilder<ColorRectFade>& b);

  static constexpr Color CLEAR{0, 0, 0, 0};
  static constexpr Color BLACK{0, 0, 0, 1};

  ColorRectFade();

  // Setting: the default duration in seconds.
  double _duration = 0.5;
  // The colour drawn now; the scene gives the start colour.
  Color color = BLACK;

  // Print "Fading to Clear" / "Fading to Black" and animate to that colour over `duration`
  // (negative: _duration). Complete when the animation has finished; never, if a newer fade
  // stopped it.
  Task to_clear(double duration = -1.0);
  Task to_black(double duration = -1.0);

  bool is_fading() const;
  void set_color(const Color& c);
  Color get_color() const { return color; }

  void _draw(Canvas& canvas) override;

private:
  Task animate(Color target, double duration);

  std::shared_ptr<Tween> _tween;
};

}  // namespace zad::game
