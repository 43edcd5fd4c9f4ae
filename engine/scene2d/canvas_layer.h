#pragma once
// CanvasLayer: a canvas of its own for its subtree, drawn in layer order and never moved by the
// camera (interface, overlays, fades). Layers with a negative index draw below the world, the
// others above it; equal indices keep tree order. Hiding the layer hides everything in it.
// A CanvasModulate inside the layer tints this layer only (canvas_modulate).

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace zad {

class CanvasLayer : public Registered<CanvasLayer, Node> {
public:
  static constexpr const char* TYPE_NAME = "CanvasLayer";
  static void bind(ClassBuilder<CanvasLayer>& b);

  int layer = 1;
  Vector2 offset;
  double rotation = 0.0;
  Vector2 scale{1, 1};

  // Layer space -> viewport pixels.
  Transform2D get_transform() const { return Transform2D::make(offset, rotation, scale); }

  void set_layer(int l) { layer = l; }
  int get_layer() const { return layer; }

  // Set by a CanvasModulate in this layer while it is visible (white otherwise).
  Color canvas_modulate{1, 1, 1, 1};
};

}  // namespace zad
