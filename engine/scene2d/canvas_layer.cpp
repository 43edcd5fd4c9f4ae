/*
 * Exposes the layer index through its accessors and the offset, rotation and scale as plain
 * fields.
 */
#include "engine/scene2d/canvas_layer.h"

namespace zad {

void CanvasLayer::bind(ClassBuilder<CanvasLayer>& b) {
  b.property("layer", &CanvasLayer::get_layer, &CanvasLayer::set_layer);
  b.field("offset", &CanvasLayer::offset);
  b.field("rotation", &CanvasLayer::rotation);
  b.field("scale", &CanvasLayer::scale);
}

}  // namespace zad
