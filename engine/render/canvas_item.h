#pragma once
// CanvasItem: the base of everything drawn (2D nodes and user interface controls). It holds the
// colour modulation, the draw order (z index), the material with its named shader parameters and
// the hook that draws the item. Items draw in tree order within the same z index, parents before
// children; canvas layers draw above the world in layer order and are not moved by the camera.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace zad {

class Canvas;
class Material;
class CanvasLayer;

class CanvasItem : public Registered<CanvasItem, Node> {
public:
  static constexpr const char* TYPE_NAME = "CanvasItem";
  static void bind(ClassBuilder<CanvasItem>& b);

  // Local to canvas transform of this item (Node2D: position/rotation/scale; Control: rect).
  virtual Transform2D get_transform() const { return {}; }
  // Composed through the CanvasItem ancestors up to the canvas layer (or the world).
  Transform2D get_global_transform() const;

  Color modulate;       // applies to the item and its children
  Color self_modulate;  // applies to the item only
  // Modulation as drawn: own self_modulate times every ancestor's modulate.
  Color get_modulate_in_tree() const;

  int z_index = 0;
  bool z_as_relative = true;
  int get_effective_z_index() const;

  std::shared_ptr<Material> material;
  bool use_parent_material = false;
  // This item's material, or the nearest ancestor's when use_parent_material is set.
  std::shared_ptr<Material> effective_material() const;
  bool has_shader_material() const;
  // Per-node shader parameters by name: reach the effective material when it is a shader
  // material (no-op / null otherwise). A shared material changes for every user.
  void set_shader_parameter(const std::string& name, const Value& value);
  Value get_shader_parameter(const std::string& name) const;

  // The canvas layer this item is drawn in (null: the world, which the camera moves).
  CanvasLayer* get_canvas_layer() const;

  virtual void _draw(Canvas& canvas) {}
  // Raised after _draw, so that scripts can add to what an item draws (the canvas is valid only
  // during the call: connect it directly, not deferred).
  Signal<Canvas*> draw;
  void queue_redraw() { _redraw = true; }
  bool redraw_requested() const { return _redraw; }
  void clear_redraw() { _redraw = false; }

  // Local rectangle the item covers, for picking and the automation driver (empty if none).
  virtual Rect2 get_rect() const { return {}; }
  // Whether descendants are cut to this item's rectangle when drawn (the screen bounding box of
  // get_rect; a control answers its clip_contents).
  virtual bool is_clipping_children() const { return false; }

  void set_modulate(const Color& c) { modulate = c; }
  Color get_modulate() const { return modulate; }
  void set_self_modulate(const Color& c) { self_modulate = c; }
  Color get_self_modulate() const { return self_modulate; }

private:
  bool _redraw = true;
};

}  // namespace zad
