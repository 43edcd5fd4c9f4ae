// The time-of-day looks at 1920 x 1080 with the software renderer: what a room's day and night
// layers add to a frame (the bedroom's set: full-screen haze or darkness, the window's light pool,
// the god rays, the game screen's filter, and at night the tint and the static grain).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/canvas_modulate.h"
#include "engine/scene2d/color_rect.h"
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

// Every pixel partly transparent, as the overlay images are.
std::shared_ptr<Texture> glow(int w, int h, Color c) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double d = std::hypot((x + 0.5) / w - 0.5, (y + 0.5) / h - 0.5) * 2.0;
      Color p = c;
      p.a = std::clamp(0.05 + 0.4 * (1.0 - d), 0.02, 1.0);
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

enum class Look { None, Day, Night };

struct LooksScene {
  SceneTree tree{std::make_unique<FixedStepClock>(1.0 / 60.0)};
  Renderer renderer;

  explicit LooksScene(Look look) {
    renderer.set_skip_unchanged(false);  // every frame drawn, as while something moves
    Node* root = tree.root();
    auto* bg = root->make_child<Sprite2D>("Background");
    bg->texture = opaque(1920, 1080);
    bg->centered = false;
    if (look == Look::None) return;
    if (look == Look::Day) {
      auto* day = root->make_child<CanvasLayer>("DayOverlay");
      day->layer = 0;
      picture(day, "Haze", glow(1920, 1080, {1, 0.95, 0.86, 1}), {0, 0}, {1920, 1080});
      picture(day, "Light", glow(1200, 1000, {1, 0.9, 0.72, 1}), {160, -20}, {1200, 1000});
      auto* rays = day->make_child<ColorRect>("GodRays");
      rays->set_position({600, 380});
      rays->set_size({760, 680});
      auto material = std::make_shared<ShaderMaterial>("god_rays");
      material->set_shader_parameter("godray_color", Value::list({1.0, 0.8, 0.5, 0.3}));
      rays->material = material;
    } else {
      root->make_child<CanvasModulate>("NightCanvasModulate")->set_color({0.55, 0.6, 0.9, 1});
      auto* night = root->make_child<CanvasLayer>("NightOverlay");
      night->layer = 0;
      picture(night, "Dark", glow(1920, 1080, {0.03, 0.04, 0.12, 1}), {0, 0}, {1920, 1080});
      picture(night, "Moonlight", glow(1200, 1000, {0.55, 0.65, 1, 1}), {160, -20}, {1200, 1000});
    }
    auto* layer = root->make_child<CanvasLayer>("RoomFilter");
    auto* filter = layer->make_child<ColorRect>("ApartmentFilter");
    filter->set_size({1920, 1080});
    filter->set_color(look == Look::Day ? Color{1.0, 0.62, 0.3, 0.16} : Color{0.03, 0.05, 0.2, 0.38});
    // The static grain is a half-size image tiled over the screen, as the game screen has it
    // (stretched to full size it cost 4 ms a frame, tiled about 1 ms).
    if (look == Look::Night) {
      picture(filter, "NightStatic", glow(960, 540, {0.75, 0.8, 1, 1}), {0, 0}, {1920, 1080})->stretch_mode =
          StretchMode::Tile;
    }
  }
  void frame() {
    tree.step();
    renderer.render(tree);
  }
};

void BM_RoomFrame(benchmark::State& state, Look look) {
  LooksScene scene(look);
  scene.frame();
  for (auto _ : state) scene.frame();
}
BENCHMARK_CAPTURE(BM_RoomFrame, without_looks, Look::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomFrame, day_looks, Look::Day)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomFrame, night_looks, Look::Night)->Unit(benchmark::kMillisecond);

// The night looks with the camera zoomed in 1.5 times on the room (examining something at night),
// standing still while the rest of the frame is drawn.
void BM_NightFrameZoomed(benchmark::State& state) {
  LooksScene scene(Look::Night);
  Viewport::of(scene.tree).set_canvas_transform(Transform2D::make({-480, -270}, 0, {1.5, 1.5}));
  scene.frame();
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_NightFrameZoomed)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
