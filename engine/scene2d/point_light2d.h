#pragma once
// PointLight2D: a light that brightens what its canvas has drawn under it: each pixel it covers
// gains its own colour times the light's colour, energy and the light texture (a soft radial
// falloff when no texture is set). The texture is centred on the light, scaled by texture_scale;
// rotation is ignored. Lights apply after everything in their canvas is drawn, whatever its z.

#include <memory>

#include "engine/scene2d/node2d.h"

namespace zad {

class Texture;

class PointLight2D : public Registered<PointLight2D, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "PointLight2D";
  static void bind(ClassBuilder<PointLight2D>& b);

  // Diameter in pixels of the generated falloff used without a texture.
  static constexpr int DEFAULT_SIZE = 256;

  std::shared_ptr<Texture> texture;
  Color color{1, 1, 1, 1};
  double energy = 1.0;
  double texture_scale = 1.0;
  bool enabled = true;
  Vector2 offset;

  void set_texture(std::shared_ptr<Texture> t) { texture = std::move(t); }
  const std::shared_ptr<Texture>& get_texture() const { return texture; }
  void set_enabled(bool e) { enabled = e; }
  bool is_enabled() const { return enabled; }

  // Size of the lit area in local units, centred on offset.
  Vector2 light_size() const;
  Rect2 get_rect() const override;
};

}  // namespace zad
