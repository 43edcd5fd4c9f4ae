/*
 * Adds each drawing and 2D node type to the one shared class registry; it keeps no state of its
 * own, and all of the result lives in the registry.
 */
#include "engine/render/render_types.h"

#include "engine/core/class_registry.h"
#include "engine/render/canvas_item.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene2d/animated_sprite2d.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/canvas_modulate.h"
#include "engine/scene2d/color_rect.h"
#include "engine/scene2d/line2d.h"
#include "engine/scene2d/marker2d.h"
#include "engine/scene2d/node2d.h"
#include "engine/scene2d/point_light2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/scene2d/sprite_frames.h"
#include "engine/scene2d/texture_rect.h"

namespace zad {

// Material goes in before ShaderMaterial, which derives from it, and CanvasItem before the sprites
// and rectangles. A new 2D node type needs its own line here.
void register_render_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<Texture>();
  r.add<Material>();
  r.add<ShaderMaterial>();
  r.add<SpriteFrames>();
  r.add<CanvasItem>();
  r.add<Node2D>();
  r.add<Sprite2D>();
  r.add<AnimatedSprite2D>();
  r.add<ColorRect>();
  r.add<TextureRect>();
  r.add<CanvasLayer>();
  r.add<CanvasModulate>();
  r.add<PointLight2D>();
  r.add<Marker2D>();
  r.add<Line2D>();
}

}  // namespace zad
