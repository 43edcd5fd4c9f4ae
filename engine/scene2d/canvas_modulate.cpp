/*
 * Writes a colour into the tint of a canvas, the enclosing layer's or else the viewport's, and
 * remembers which one it wrote so that release can turn that one white again.
 */
#include "engine/scene2d/canvas_modulate.h"

#include "engine/core/scene_tree.h"
#include "engine/render/viewport.h"
#include "engine/scene2d/canvas_layer.h"

namespace zad {

void CanvasModulate::bind(ClassBuilder<CanvasModulate>& b) {
  b.property("color", &CanvasModulate::get_color, &CanvasModulate::set_color);
}

void CanvasModulate::set_color(const Color& c) {
  _color = c;
  refresh();
}

Color* CanvasModulate::target() const {
  if (CanvasLayer* layer = get_canvas_layer()) return &layer->canvas_modulate;
  return get_tree() ? &Viewport::of(*get_tree()).canvas_modulate : nullptr;
}

void CanvasModulate::refresh() {
  if (!is_inside_tree()) return;
  if (!is_visible_in_tree()) {
    release();
    return;
  }
  if (Color* t = target()) {
    *t = _color;
    _applied = true;
    _applied_layer.reset(get_canvas_layer());
    _applied_to_layer = _applied_layer.valid();
  }
}

void CanvasModulate::release() {
  if (!_applied) return;
  _applied = false;
  // The flag tells a layer that has since been destroyed from a viewport tint: with the layer gone
  // there is nothing to reset, and the viewport must stay untouched.
  if (_applied_to_layer) {
    if (CanvasLayer* layer = _applied_layer.get()) layer->canvas_modulate = {1, 1, 1, 1};
  } else if (get_tree()) {
    Viewport::of(*get_tree()).canvas_modulate = {1, 1, 1, 1};
  }
  _applied_layer.reset();
}

}  // namespace zad
