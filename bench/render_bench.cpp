// Rendering costs at 1920 x 1080 with the software renderer: one full frame of a room-sized
// scene (processing, picking and drawing), the single effects, and frame capture for thumbnails.
// The window benchmark needs a display (run under xvfb-run); it is skipped without one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "engine/core/class_registry.h"
#include "engine/core/core_types.h"
#include "engine/core/scene_tree.h"
#include "engine/picking/area_2d.h"
#include "engine/picking/collision_shape_2d.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/canvas_modulate.h"
#include "engine/scene2d/color_rect.h"
#include "engine/scene2d/point_light2d.h"
#include "engine/scene2d/sprite2d.h"

namespace {

using namespace zad;

std::shared_ptr<Texture> gradient(int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * w + x] = Texture::pack({x / double(w), y / double(h), 0.4, 1});
  return std::make_shared<Texture>(w, h, std::move(px));
}

// A soft-edged disc: the alpha edge makes every sprite blend, as real props do.
std::shared_ptr<Texture> disc(int size, Color c) {
  std::vector<uint32_t> px(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double d = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) / (size / 2.0);
      Color p = c;
      p.a = std::clamp((1.0 - d) * 8.0, 0.0, 1.0);
      px[y * size + x] = Texture::pack(p);
    }
  }
  return std::make_shared<Texture>(size, size, std::move(px));
}

std::shared_ptr<ShaderMaterial> vignette() {
  auto m = std::make_shared<ShaderMaterial>("vignette");
  m->set_shader_parameter("alpha", 0.8);
  m->set_shader_parameter("inner_radius", 0.4);
  m->set_shader_parameter("outer_radius", 1.0);
  return m;
}

// The scene of the target: a full-screen background, 200 sprites, 50 areas under the pointer
// test, one light and the vignette (in a canvas layer, as the game screen has it).
struct RoomScene {
  SceneTree tree{std::make_unique<FixedStepClock>(1.0 / 60.0)};
  Renderer renderer;

  explicit RoomScene(bool night) {
    Node* root = tree.root();
    auto* bg = root->make_child<Sprite2D>("background");
    bg->texture = gradient(1920, 1080);
    bg->centered = false;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> x(0, 1920), y(0, 1080), u(0, 1);
    std::vector<std::shared_ptr<Texture>> looks;
    for (int i = 0; i < 8; ++i) looks.push_back(disc(64 + 16 * i, {u(rng), u(rng), u(rng), 1}));
    for (int i = 0; i < 200; ++i) {
      auto* s = root->make_child<Sprite2D>("prop");
      s->texture = looks[i % looks.size()];
      s->position = {x(rng), y(rng)};
      if (i % 20 == 0) s->rotation = 0.3;  // a few turned props take the slow path
      if (i % 7 == 0) s->modulate = {1, 0.8, 0.8, 0.9};
    }
    for (int i = 0; i < 50; ++i) {
      auto* area = root->make_child<Area2D>("area");
      area->position = {900 + 4.0 * i, 500};
      auto* shape = area->make_child<CollisionShape2D>("shape");
      shape->size = {300, 300};
    }
    auto* light = root->make_child<PointLight2D>("flashlight");
    light->position = {960, 540};
    light->texture_scale = 2.0;  // 512 pixels across
    if (night) root->make_child<CanvasModulate>("night")->set_color({0.25, 0.25, 0.4, 1});
    auto* layer = root->make_child<CanvasLayer>("effects");
    auto* v = layer->make_child<ColorRect>("vignette");
    v->set_size({1920, 1080});
    v->material = vignette();
    Viewport::of(tree).set_mouse_position({1000, 550});  // over every area
    renderer.set_skip_unchanged(false);                  // every frame drawn, as while something moves
  }
  void frame() {
    tree.step();
    renderer.render(tree);
  }
};

void BM_FullFrameDay(benchmark::State& state) {
  RoomScene scene(false);
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_FullFrameDay)->Unit(benchmark::kMillisecond);

void BM_FullFrameNight(benchmark::State& state) {
  RoomScene scene(true);
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_FullFrameNight)->Unit(benchmark::kMillisecond);

// The camera zoomed in 1.5 times (examining something): every world image is resampled.
void BM_FullFrameZoomed(benchmark::State& state) {
  RoomScene scene(false);
  Viewport::of(scene.tree).set_canvas_transform(Transform2D::make({-480, -270}, 0, {1.5, 1.5}));
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_FullFrameZoomed)->Unit(benchmark::kMillisecond);

// The same while the zoom itself moves (a camera transition): no scaled draw repeats, so every
// image is resampled every frame.
void BM_FullFrameZooming(benchmark::State& state) {
  RoomScene scene(false);
  double zoom = 1.5;
  for (auto _ : state) {
    zoom = zoom >= 1.6 ? 1.5 : zoom + 0.001;
    Viewport::of(scene.tree).set_canvas_transform(Transform2D::make({-480, -270}, 0, {zoom, zoom}));
    scene.frame();
  }
}
BENCHMARK(BM_FullFrameZooming)->Unit(benchmark::kMillisecond);

void BM_ProcessingOnly(benchmark::State& state) {
  RoomScene scene(false);
  for (auto _ : state) scene.tree.step();
}
BENCHMARK(BM_ProcessingOnly)->Unit(benchmark::kMillisecond);

// The same scene standing still: the frame is digested, found unchanged and not drawn.
void BM_UnchangedFrame(benchmark::State& state) {
  RoomScene scene(false);
  scene.renderer.set_skip_unchanged(true);
  scene.frame();
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMillisecond);

// One full-screen effect over the background, alone.
void BM_Effect(benchmark::State& state, const char* shader, ValueDict params) {
  SceneTree tree;
  Renderer renderer;
  auto* bg = tree.root()->make_child<Sprite2D>("background");
  bg->texture = gradient(1920, 1080);
  bg->centered = false;
  auto* r = tree.root()->make_child<ColorRect>("effect");
  r->set_size({1920, 1080});
  if (shader) {
    auto m = std::make_shared<ShaderMaterial>(shader);
    m->set_shader_parameters(std::move(params));
    r->material = m;
  } else {
    r->color = {0, 0, 0, 0.5};  // no effect: a plain half-transparent rectangle
  }
  renderer.set_skip_unchanged(false);
  for (auto _ : state) renderer.render(tree);
}
BENCHMARK_CAPTURE(BM_Effect, none, nullptr, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, vignette, "vignette", {{"alpha", 0.8}, {"inner_radius", 0.4}, {"outer_radius", 1.0}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, edge_darkening, "edge_darkening", {{"side", 0}, {"max_darkening", 0.6}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, god_rays, "god_rays", {{"godray_color", Value::list({1.0, 0.8, 0.5, 0.3})}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, static_noise, "static_noise", {{"enabled", true}, {"overall_alpha", 0.3}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, blur_4, "blur", {{"blur_amount", 4.0}})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, blur_8_shift_3, "blur", {{"blur_amount", 8.0}, {"color_shift", 3.0}})
    ->Unit(benchmark::kMillisecond);

// A 400 x 400 prop whose outline ring is built for the first time (the cost of the first hover).
void BM_OutlineFirstBuild(benchmark::State& state) {
  SceneTree tree;
  Renderer renderer;
  auto* s = tree.root()->make_child<Sprite2D>("prop");
  s->position = {960, 540};
  auto m = std::make_shared<ShaderMaterial>("outline");
  m->set_shader_parameter("outline_thickness", 3.0);
  s->material = m;
  for (auto _ : state) {
    state.PauseTiming();
    s->texture = disc(400, {0.8, 0.5, 0.2, 1});  // a new texture: nothing cached
    state.ResumeTiming();
    renderer.render(tree);
  }
}
BENCHMARK(BM_OutlineFirstBuild)->Unit(benchmark::kMillisecond);

void BM_CaptureThumbnail(benchmark::State& state) {
  RoomScene scene(false);
  scene.frame();
  for (auto _ : state) benchmark::DoNotOptimize(scene.renderer.capture_scaled(480, 270));
}
BENCHMARK(BM_CaptureThumbnail)->Unit(benchmark::kMillisecond);

void BM_CaptureFull(benchmark::State& state) {
  RoomScene scene(false);
  scene.frame();
  for (auto _ : state) benchmark::DoNotOptimize(scene.renderer.capture());
}
BENCHMARK(BM_CaptureFull)->Unit(benchmark::kMillisecond);

// Showing the frame in a window of the given width (16:9): upload to the window's texture, scale,
// present (no vsync).
void BM_WindowPresent(benchmark::State& state) {
  Display display;
  DisplayOptions options;
  options.vsync = false;
  options.width = static_cast<int>(state.range(0));
  options.height = options.width * 9 / 16;
  if (!display.open(options) || display.is_headless()) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  SceneTree tree;
  auto* bg = tree.root()->make_child<Sprite2D>("background");
  bg->texture = gradient(1920, 1080);
  bg->centered = false;
  display.renderer().render(tree);
  double upload = 0;
  for (auto _ : state) {
    display.present();
    upload += display.last_upload_ms();
  }
  state.counters["upload_ms"] = upload / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WindowPresent)->Arg(1920)->Arg(1280)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zad::register_core_types();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
