// Per-frame costs of picking, overlaps and animation, and the cost of loading and instancing a
// scene file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/animation/animation_player.h"
#include "engine/animation/animation_types.h"
#include "engine/camera/camera_types.h"
#include "engine/core/core_types.h"
#include "engine/core/scene_tree.h"
#include "engine/files/content_fs.h"
#include "engine/picking/area_2d.h"
#include "engine/picking/collision_polygon_2d.h"
#include "engine/picking/collision_shape_2d.h"
#include "engine/picking/physics_space.h"
#include "engine/picking/picking_types.h"
#include "engine/render/render_types.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/resource_types.h"

namespace {

using namespace zad;

// The initialiser of the static local runs on the first call alone, so every benchmark or fixture
// may call this, even when the library runs a benchmark function several times.
void register_all() {
  static bool done = [] {
    register_core_types();
    register_render_types();
    register_resource_types();
    register_picking_types();
    register_camera_types();
    register_animation_types();
    return true;
  }();
  (void)done;
}

// 50 areas over the pointer's neighbourhood, half rectangles, half 8-point polygons, as a room has.
void fill_areas(SceneTree& tree, bool monitoring) {
  for (int i = 0; i < 50; ++i) {
    auto* a = tree.root()->make_child<Area2D>("Area");
    // Ten columns and five rows, 12 units apart, from (900, 500) to (1008, 548). The step is far
    // smaller than the shapes, so neighbours overlap heavily. For example, i = 23 lands at (936,
    // 524).
    a->position = {900.0 + (i % 10) * 12.0, 500.0 + (i / 10) * 12.0};
    a->monitoring = monitoring;
    a->monitorable = monitoring;
    // With ten columns per row, even columns get rectangles and odd columns get polygons.
    if (i % 2 == 0) {
      a->make_child<CollisionShape2D>("Shape")->size = {160, 120};
    } else {
      auto* p = a->make_child<CollisionPolygon2D>("Shape");
      p->polygon = {{-80, -60}, {0, -70}, {80, -60}, {90, 0}, {80, 60}, {0, 70}, {-80, 60}, {-90, 0}};
    }
  }
}

void BM_PickingPass50Areas(benchmark::State& state) {
  SceneTree tree;
  fill_areas(tree, false);
  PhysicsSpace& space = PhysicsSpace::of(tree);
  // Building the tree stays outside the loop, so only the two passes are timed. Monitoring is off
  // here; the next benchmark measures overlaps with it on.
  for (auto _ : state) {
    space.update_picking();
    space.update_overlaps();
  }
}
BENCHMARK(BM_PickingPass50Areas)->Unit(benchmark::kMicrosecond);

void BM_OverlapPass50MonitoringAreas(benchmark::State& state) {
  SceneTree tree;
  fill_areas(tree, true);
  PhysicsSpace& space = PhysicsSpace::of(tree);
  for (auto _ : state) space.update_overlaps();
}
BENCHMARK(BM_OverlapPass50MonitoringAreas)->Unit(benchmark::kMicrosecond);

void BM_PointQuery50AreasLimit8(benchmark::State& state) {
  SceneTree tree;
  fill_areas(tree, false);
  PhysicsSpace& space = PhysicsSpace::of(tree);
  for (auto _ : state) {
    // The point lies inside all 25 polygons, so more shapes contain it than the limit of 8. For i
    // = 1, at (912, 500), it is (48, 40) from the area's origin.
    auto hits = space.intersect_point({960, 540}, 2147483647u, 8, true, false);
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_PointQuery50AreasLimit8)->Unit(benchmark::kMicrosecond);

void BM_Frame100AnimationPlayers(benchmark::State& state) {
  register_all();
  SceneTree tree;
  std::string error;
  // One animation is shared by all the players. It has to loop: 2 seconds last 120 steps of 1/60,
  // and a longer measurement would otherwise go on timing finished players.
  std::shared_ptr<Animation> anim = Animation::from_value(*Value::parse(R"({"length": 2, "loop": true, "tracks": [
      {"path": "Target:position", "keys": [[0, [0, 0]], [1, [100, 50]], [2, [0, 0]]]},
      {"path": "Target:modulate:a", "keys": [[0, 1.0], [2, 0.0]]}]})"),
                                                          &error);
  for (int i = 0; i < 100; ++i) {
    // A holder for each player gives the shared track paths a separate Target beside that player.
    Node* holder = tree.root()->make_child<Node>("Holder");
    holder->make_child<Node2D>("Target");
    auto* player = holder->make_child<AnimationPlayer>("Player");
    player->add_animation("a", anim);
    player->play("a");
  }
  for (auto _ : state) tree.step(1.0 / 60.0);
}
BENCHMARK(BM_Frame100AnimationPlayers)->Unit(benchmark::kMicrosecond);

struct Content {
  Content() {
    register_all();
    // Built from the source path, so the working directory does not matter, but the source tree
    // must still be where it was compiled.
    fs.mount((std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/scenes").string());
  }
  ContentFS fs;
  // Declared after fs because it keeps its address: members are destroyed in reverse order, so the
  // loader goes first.
  ResourceLoader loader{&fs};
};

void BM_LoadSceneFile(benchmark::State& state) {
  Content c;
  for (auto _ : state) {
    // Clearing inside the timed loop makes each pass load anew instead of reusing the previous
    // result.
    c.loader.clear_cache();
    auto scene = c.loader.load_as<PackedScene>("good/room.json");
    benchmark::DoNotOptimize(scene);
  }
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMicrosecond);

void BM_InstantiateLoadedScene(benchmark::State& state) {
  Content c;
  auto scene = c.loader.load_as<PackedScene>("good/room.json");
  for (auto _ : state) {
    // The instance dies at the end of each pass, so the time includes freeing its nodes.
    std::unique_ptr<Node> room = scene->instantiate();
    benchmark::DoNotOptimize(room);
  }
}
BENCHMARK(BM_InstantiateLoadedScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
