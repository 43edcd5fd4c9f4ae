#pragma once
// DrawList: what one frame draws, in order, gathered from the tree before anything is drawn.
// The world canvas (moved by the viewport's canvas transform) and each CanvasLayer form a pass;
// passes run in layer order (negative layers, then the world, then the others; equal layers in
// tree order). Within a pass items run by effective z index, then tree order (parents before
// children). Only items visible in the tree are listed; the lights of a pass are listed apart,
// since they apply after the pass's items. An item that clips its children (is_clipping_children)
// limits what its descendants may draw to its rectangle on screen. Rebuilt every frame; holds raw
// pointers valid only until the tree changes.

#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixels/pixel_view.h"

namespace zad {

class CanvasItem;
class CanvasLayer;
class Node;
class PointLight2D;
class Viewport;

struct DrawCommand {
  CanvasItem* item = nullptr;
  Transform2D transform;  // item space -> viewport pixels
  Color modulate;         // modulation as drawn (the item's chain; canvas tint not included)
  int z = 0;
  PixelRect clip;  // viewport pixels the item may draw into (its clipping ancestors)
};

struct LightCommand {
  PointLight2D* light = nullptr;
  Transform2D transform;
  Color modulate;
};

struct DrawPass {
  CanvasLayer* layer = nullptr;  // null: the world
  int layer_index = 0;
  Color tint{1, 1, 1, 1};  // CanvasModulate of this canvas
  std::vector<DrawCommand> items;
  std::vector<LightCommand> lights;
};

class DrawList {
public:
  void build(Node* root, const Viewport& viewport);
  const std::vector<DrawPass>& passes() const { return _passes; }
  size_t item_count() const;

private:
  struct Walk {
    size_t pass;
    Transform2D transform;  // the parent item's, in viewport pixels
    Color modulate;
    int z;
    PixelRect clip;
  };
  void visit(Node* node, Walk walk);

  std::vector<DrawPass> _passes;
  std::vector<Transform2D> _bases;  // per pass: its space -> viewport pixels
};

}  // namespace zad
