/*
 * Works out the local rectangle a light covers from its texture, scale and offset.
 */
#include "engine/scene2d/point_light2d.h"

#include "engine/render/texture.h"

namespace zad {

void PointLight2D::bind(ClassBuilder<PointLight2D>& b) {
  b.field("texture", &PointLight2D::texture);
  b.field("color", &PointLight2D::color);
  b.field("energy", &PointLight2D::energy);
  b.field("texture_scale", &PointLight2D::texture_scale);
  b.property("enabled", &PointLight2D::is_enabled, &PointLight2D::set_enabled);
  b.field("offset", &PointLight2D::offset);
}

Vector2 PointLight2D::light_size() const {
  // A zero-width texture counts as none. With texture_scale 2 the default gives 512 x 512, which
  // get_rect places from (-256, -256) when offset is zero.
  Vector2 base = texture && texture->width() > 0 ? texture->size() : Vector2{DEFAULT_SIZE, DEFAULT_SIZE};
  return base * texture_scale;
}

Rect2 PointLight2D::get_rect() const {
  Vector2 s = light_size();
  return {offset - s * 0.5, s};
}

}  // namespace zad
