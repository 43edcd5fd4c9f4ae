// The screen effects at 1920 x 1080 with the software renderer: a night room (the night looks of
// looks_bench, under the flashlight's darker tint) lit by the flashlight's 720 px light that follows
// the pointer, with the vignette shown over it, at rest and while it fades.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/canvas_modulate.h"
#include "engine/scene2d/color_rect.h"
#include "engine/scene2d/point_light2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/scene2d/texture_rect.h"

namespace {

using namespace zad;

std::shared_ptr<Texture> opaque(int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * w + x] = Texture::pack({x / double(w), y / double(h), 0.5, 1});
  return std::make_shared<Texture>(w, h, std::move(px));
}

// Partly transparent at every pixel, the worst case for the overlay images; with `falloff` the
// alpha goes to nothing at the rim, as the torch's light does.
std::shared_ptr<Texture> glow(int w, int h, Color c, bool falloff = false) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double d = std::hypot((x + 0.5) / w - 0.5, (y + 0.5) / h - 0.5) * 2.0;
      Color p = c;
      p.a = falloff ? std::clamp(1.0 - d, 0.0, 1.0) : std::clamp(0.05 + 0.4 * (1.0 - d), 0.02, 1.0);
      px[y * w + x] = Texture::pack(p);
    }
  }
  return std::make_shared<Texture>(w, h, std::move(px));
}

TextureRect* picture(Node* parent, const char* name, std::shared_ptr<Texture> t, Vector2 at, Vector2 size) {
  auto* r = parent->make_child<TextureRect>(name);
  r->set_texture(std::move(t));
  r->set_position(at);
  r->set_size(size);
  return r;
}

struct NightFlashlightScene {
  SceneTree tree{std::make_unique<FixedStepClock>(1.0 / 60.0)};
  Renderer renderer;
  PointLight2D* light = nullptr;
  std::shared_ptr<ShaderMaterial> vignette;
  int step = 0;

  NightFlashlightScene() {
    Node* root = tree.root();
    auto* bg = root->make_child<Sprite2D>("Background");
    bg->texture = opaque(1920, 1080);
    bg->centered = false;
    // The night tint as it is while the flashlight is on.
    root->make_child<CanvasModulate>("NightCanvasModulate")->set_color({0.1, 0.11, 0.2, 1});
    light = root->make_child<PointLight2D>("Flashlight");
    light->texture = glow(720, 720, {1, 0.95, 0.85, 1}, true);
    light->energy = 2.0;
    auto* night = root->make_child<CanvasLayer>("NightOverlay");
    night->layer = 0;
    picture(night, "Dark", glow(1920, 1080, {0.03, 0.04, 0.12, 1}), {0, 0}, {1920, 1080});
    picture(night, "Moonlight", glow(1200, 1000, {0.55, 0.65, 1, 1}), {160, -20}, {1200, 1000});
    auto* layer = root->make_child<CanvasLayer>("RoomFilter");
    layer->layer = 1;
    auto* filter = layer->make_child<ColorRect>("ApartmentFilter");
    filter->set_size({1920, 1080});
    filter->set_color({0.03, 0.05, 0.2, 0.38});
    picture(filter, "NightStatic", glow(960, 540, {0.75, 0.8, 1, 1}), {0, 0}, {1920, 1080})->stretch_mode =
        StretchMode::Tile;
    auto* effects = root->make_child<CanvasLayer>("ScreenEffects");
    effects->layer = 2;
    auto* rect = effects->make_child<ColorRect>("Rect");
    rect->set_size({1920, 1080});
    vignette = std::make_shared<ShaderMaterial>("vignette");
    vignette->set_shader_parameter("alpha", Value(0.94));
    vignette->set_shader_parameter("inner_radius", Value(0.28));
    vignette->set_shader_parameter("outer_radius", Value(0.86));
    rect->material = vignette;
  }
  // One frame with the pointer (and the light) somewhere else along a circle.
  void frame(bool fading) {
    ++step;
    light->position = {960 + 500 * std::cos(step * 0.05), 540 + 300 * std::sin(step * 0.05)};
    if (fading) {
      const double t = (step % 20) / 20.0;
      vignette->set_shader_parameter("alpha", Value(0.94 * t));
      vignette->set_shader_parameter("inner_radius", Value(0.99 + (0.28 - 0.99) * t));
      vignette->set_shader_parameter("outer_radius", Value(1.0 + (0.86 - 1.0) * t));
    }
    tree.step();
    renderer.render(tree);
  }
};

void BM_NightFlashlightFrame(benchmark::State& state, bool fading) {
  NightFlashlightScene scene;
  scene.frame(false);
  for (auto _ : state) scene.frame(fading);
}
BENCHMARK_CAPTURE(BM_NightFlashlightFrame, vignette_shown, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NightFlashlightFrame, vignette_fading, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
