// Night four at its busiest, 1920 x 1080 with the software renderer: the built from-bed view (the
// room wider than the screen, the closet, the door frame), the creature at the bed going through
// its poses with its darting eyes, the vignette of a close look over it, the night's tint and static,
// and the look camera moving every frame. Reads the built content (build/content).
#include <benchmark/benchmark.h>

#include <cmath>

#include "all_types.h"
#include "engine/animation/animation_types.h"
#include "engine/audio/audio_server.h"
#include "engine/audio/audio_types.h"
#include "engine/camera/camera_2d.h"
#include "engine/camera/camera_types.h"
#include "engine/core/core_types.h"
#include "engine/core/scene_tree.h"
#include "engine/files/content_fs.h"
#include "engine/picking/picking_types.h"
#include "engine/render/material.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/resource_types.h"
#include "engine/scene2d/animated_sprite2d.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/canvas_modulate.h"
#include "engine/scene2d/color_rect.h"
#include "engine/scene2d/texture_rect.h"
#include "engine/text/text_types.h"
#include "engine/ui/ui_types.h"
#include "game/entities/zad/zad_at_bed.h"
#include "game/game_types.h"
#include "game/stages/rooms/apartment/bedroom/night/from_bed_interactive.h"
#include "narrative/narrative_types.h"
#include "night_filter.h"

namespace {

using namespace zad;
using game::night::FromBedInteractive;
using game::zad_entity::ZADAtBed;

struct NightScene {
  ContentFS fs;
  ResourceLoader loader{&fs};
  AudioServer audio;
  SceneTree tree{std::make_unique<FixedStepClock>(1.0 / 60.0)};
  Renderer renderer;
  FromBedInteractive* view = nullptr;
  ZADAtBed* zad = nullptr;
  AnimatedSprite2D* body = nullptr;
  Node2D* marker = nullptr;
  int step = 0;

  NightScene() {
    bench::register_all_types_once();
    fs.mount(ZAD_BUILT_CONTENT);
    loader.make_current();
    Node* root = tree.root();
    root->make_child<CanvasModulate>("NightCanvasModulate")->set_color({0.55, 0.6, 0.9, 1});
    auto scene = loader.load_as<PackedScene>("stages/rooms/apartment/bedroom/night/from_bed_interactive.json");
    if (!scene) return;
    std::unique_ptr<Node> node = scene->instantiate();
    view = dynamic_cast<FromBedInteractive*>(node.get());
    if (!view) return;
    (void)node.release();
    root->add_child(std::unique_ptr<Node>(view));
    zad = dynamic_cast<ZADAtBed*>(view->find_child("ZAD_AtBed", true));
    body = dynamic_cast<AnimatedSprite2D*>(view->find_child("ZADAtBedSprites", true));
    marker = dynamic_cast<Node2D*>(view->find_child("CameraMarker", false));
    if (auto* move = dynamic_cast<Camera2D*>(view->find_child("MoveCamera", false))) move->set_priority(3);
    if (zad) zad->show();
    if (Node* eyes = view->find_child("EyesStanding", true)) eyes->show();

    bench::add_night_filter(root)->layer = 1;
    auto* effects = root->make_child<CanvasLayer>("ScreenEffects");
    effects->layer = 2;
    auto* rect = effects->make_child<ColorRect>("Rect");
    rect->set_size({1920, 1080});
    auto vignette = std::make_shared<ShaderMaterial>("vignette");
    vignette->set_shader_parameter("alpha", Value(0.94));
    vignette->set_shader_parameter("inner_radius", Value(0.28));
    vignette->set_shader_parameter("outer_radius", Value(0.86));
    rect->material = vignette;
  }

  // One frame: the look sweeping over the room, the body on to its next pose when one ends.
  void frame() {
    static const char* poses[] = {"breathing", "hands_on_bed", "leans_on_bed", "crawls_on_bed",
                                  "crawls_on_bed_breathing"};
    ++step;
    if (marker) marker->set_global_position({1600 + 1400 * std::sin(step * 0.02), 700 + 500 * std::sin(step * 0.031)});
    if (body && (!body->is_playing() || step % 90 == 0)) body->play(poses[(step / 90) % 5]);
    tree.step();
    renderer.render(tree);
  }
};

void BM_Night4BusiestFrame(benchmark::State& state) {
  NightScene scene;
  if (!scene.view || !scene.body) {
    state.SkipWithError("the built night-four scene did not load (build the content target)");
    return;
  }
  scene.frame();
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_Night4BusiestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
