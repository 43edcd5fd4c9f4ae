#pragma once
// CanvasModulate: tints a whole canvas. While it is in the tree and visible, its colour multiplies
// everything drawn in the world (or, inside a CanvasLayer, in that layer); when it is hidden or
// leaves, the tint goes back to white. With several, the one that applied last wins.

#include "engine/scene2d/node2d.h"

namespace zad {

class CanvasLayer;

class CanvasModulate : public Registered<CanvasModulate, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "CanvasModulate";
  static void bind(ClassBuilder<CanvasModulate>& b);

  void set_color(const Color& c);
  Color get_color() const { return _color; }

  void _enter_tree() override { refresh(); }
  void _exit_tree() override { release(); }
  void _visibility_changed() override { refresh(); }

private:
  void refresh();
  void release();
  Color* target() const;

  Color _color{1, 1, 1, 1};
  bool _applied = false;
  bool _applied_to_layer = false;
  Weak<CanvasLayer> _applied_layer;
};

}  // namespace zad
