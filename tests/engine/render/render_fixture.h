#pragma once
// A headless tree with a Renderer, and helpers to build small scenes and read pixels back.
// Set ZAD_RENDER_SHOTS to a folder to get PNG screenshots of the frames tests ask to keep.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/files/image_io.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene2d/color_rect.h"
#include "support/headless_tree.h"

namespace zad::testing {

class RenderTest : public HeadlessTree {
protected:
  void render() { renderer.render(tree); }
  Color px(int x, int y) const { return renderer.pixel(x, y); }

  ColorRect* rect(Node* parent, std::string name, Rect2 r, Color c) {
    auto* n = parent->make_child<ColorRect>(std::move(name));
    n->set_position(r.position);
    n->set_size(r.size);
    n->color = c;
    return n;
  }
  ColorRect* background(Color c) { return rect(root(), "background", {0, 0, 1920, 1080}, c); }
  // A full-screen rectangle carrying an effect.
  ColorRect* effect(std::string shader, ValueDict params) {
    auto* n = rect(root(), shader, {0, 0, 1920, 1080}, {1, 1, 1, 1});
    auto m = std::make_shared<ShaderMaterial>(std::move(shader));
    m->set_shader_parameters(std::move(params));
    n->material = m;
    return n;
  }

  void keep_shot(const std::string& name) const {
    const char* dir = std::getenv("ZAD_RENDER_SHOTS");
    if (!dir || !*dir) return;
    save_png(*renderer.capture(), std::string(dir) + "/" + name + ".png");
  }

  Renderer renderer;
};

// Channel-wise comparison with a tolerance in 8-bit steps.
inline ::testing::AssertionResult near_color(const Color& got, const Color& want, double steps = 2.0) {
  const double tol = steps / 255.0 + 1e-9;
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                       << ", " << want.g << ", " << want.b << ")";
}

inline double luma(const Color& c) { return (c.r + c.g + c.b) / 3.0; }

}  // namespace zad::testing
