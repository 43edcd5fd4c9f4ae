// The sheep counting at 1920 x 1080 with the software renderer: a frame of the built scene (the
// dream field, the trotting sheep and its plate, the big sheep with its number at 125 px) under the
// night's tint and static, as the game screen shows it. Reads the built content (build/content).
#include <benchmark/benchmark.h>

#include <cmath>

#include "all_types.h"
#include "engine/animation/animation_player.h"
#include "engine/animation/animation_types.h"
#include "engine/audio/audio_server.h"
#include "engine/audio/audio_types.h"
#include "engine/camera/camera_types.h"
#include "engine/core/core_types.h"
#include "engine/core/scene_tree.h"
#include "engine/files/content_fs.h"
#include "engine/picking/picking_types.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/resource_types.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/canvas_modulate.h"
#include "engine/scene2d/color_rect.h"
#include "engine/scene2d/texture_rect.h"
#include "engine/text/text_types.h"
#include "engine/ui/ui_types.h"
#include "game/game_types.h"
#include "game/stages/rooms/apartment/bedroom/sheep_minigame/sheep_minigame.h"
#include "narrative/narrative_types.h"
#include "night_filter.h"

namespace {

using namespace zad;
using game::sheep_minigame::SheepKey;
using game::sheep_minigame::SheepMinigame;

struct SheepScene {
  ContentFS fs;
  ResourceLoader loader{&fs};
  AudioServer audio;
  SceneTree tree{std::make_unique<FixedStepClock>(1.0 / 60.0)};
  Renderer renderer;
  SheepMinigame* game = nullptr;

  SheepScene() {
    bench::register_all_types_once();
    fs.mount(ZAD_BUILT_CONTENT);
    loader.make_current();
    Node* root = tree.root();
    root->make_child<CanvasModulate>("NightCanvasModulate")->set_color({0.55, 0.6, 0.9, 1});
    auto scene = loader.load_as<PackedScene>("stages/rooms/apartment/bedroom/sheep_minigame/sheep_minigame.json");
    if (!scene) return;
    std::unique_ptr<Node> node = scene->instantiate();
    game = dynamic_cast<SheepMinigame*>(node.get());
    if (!game) return;
    (void)node.release();
    root->add_child(std::unique_ptr<Node>(game));
    bench::add_night_filter(root);
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) tree.step();
  }
  void frame() {
    tree.step();
    renderer.render(tree);
  }
  // Types the sheep on screen and waits until the next one comes.
  void count_one() {
    const int step = game->step();
    for (char c : game->target_number()) game->handle_key(SheepKey::make_digit(c));
    for (int guard = 0; guard < 600 && game->step() == step && !game->is_finished(); ++guard) tree.step();
  }
};

// The sheep trotting in and jumping the fence, over and over.
void BM_SheepFrame(benchmark::State& state) {
  SheepScene scene;
  if (!scene.game) {
    state.SkipWithError("the built sheep scene did not load (build the content target)");
    return;
  }
  auto* sheep = scene.game->get_node_as<AnimationPlayer>(SheepMinigame::SHEEP_ANIMATION);
  scene.frame();
  int n = 0;
  for (auto _ : state) {
    if (!sheep->is_playing()) sheep->play(++n % 2 ? "jump" : "appear");
    scene.frame();
  }
}
BENCHMARK(BM_SheepFrame)->Unit(benchmark::kMillisecond);

// The big sheep of sevens, its number on the plate, while the number shakes.
void BM_BigSheepFrame(benchmark::State& state) {
  SheepScene scene;
  if (!scene.game) {
    state.SkipWithError("the built sheep scene did not load (build the content target)");
    return;
  }
  scene.step(60);
  while (!scene.game->is_big() && !scene.game->is_finished()) scene.count_one();
  scene.step(90);
  auto* shake = scene.game->get_node_as<AnimationPlayer>(SheepMinigame::NUMBER_ANIMATION);
  for (auto _ : state) {
    if (!shake->is_playing()) shake->play("wrong_number");
    scene.frame();
  }
}
BENCHMARK(BM_BigSheepFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
