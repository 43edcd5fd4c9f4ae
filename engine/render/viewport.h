#pragma once
// Viewport: the logical screen, 1920 x 1080, and the canvas transform that maps world coordinates
// (what the camera looks at) to viewport pixels. The active camera sets the canvas transform;
// canvas layers ignore it. The window scales the viewport to its size with the aspect kept.
// One per scene tree, reached through Viewport::of(tree).

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace zad {

class SceneTree;

class Viewport {
public:
  static constexpr int WIDTH = 1920;
  static constexpr int HEIGHT = 1080;

  static Viewport& of(SceneTree& tree);

  Vector2 size() const { return {WIDTH, HEIGHT}; }
  const Transform2D& canvas_transform() const { return _canvas_transform; }
  void set_canvas_transform(const Transform2D& t) { _canvas_transform = t; }
  // Viewport pixels -> world coordinates, through the active view.
  Vector2 viewport_to_canvas(Vector2 p) const { return _canvas_transform.affine_inverse().xform(p); }
  Vector2 canvas_to_viewport(Vector2 p) const { return _canvas_transform.xform(p); }

  // Colour that multiplies the whole world canvas (CanvasModulate sets it).
  Color canvas_modulate{1, 1, 1, 1};

  // The pointer in viewport pixels, as the last input event left it.
  Vector2 mouse_position() const { return _mouse; }
  void set_mouse_position(Vector2 p) { _mouse = p; }

private:
  Transform2D _canvas_transform;
  Vector2 _mouse;
};

}  // namespace zad
