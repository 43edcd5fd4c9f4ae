// Rooms: what the clickable areas cost every frame. Each visible area re-tests the pointer with a
// point query and, while hovered, re-evaluates whether a click would do anything.

#include <benchmark/benchmark.h>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/picking/collision_shape_2d.h"
#include "engine/scene2d/sprite2d.h"
#include "game/stages/rooms/common/door_area_2d.h"
#include "game/stages/rooms/common/interactable_object_area_2d.h"

namespace zad {
namespace {

// A room's worth of areas side by side: `objects` objects and four doors, each with a rectangle
// shape and one sprite, the pointer resting on the first object.
template <class T>
void add_area(SceneTree& tree, int index, int columns) {
  auto* area = tree.root()->make_child<T>("Area" + std::to_string(index));
  const Vector2 centre{100.0 + 1700.0 * (index % columns) / columns, 150.0 + 200.0 * (index / columns)};
  auto* shape = area->template make_child<CollisionShape2D>("Shape");
  shape->size = {80, 120};
  shape->position = centre;
  area->template make_child<Sprite2D>("Sprite")->position = centre;
}

void BM_FrameOfARoomsAreas(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  SceneTree tree;
  for (int i = 0; i < objects; ++i) add_area<game::InteractableObjectArea2D>(tree, i, 8);
  for (int i = 0; i < 4; ++i) add_area<game::DoorArea2D>(tree, objects + i, 8);
  auto move = std::make_unique<InputEventMouseMotion>();
  move->position = {100, 150};
  tree.push_input(std::move(move));
  tree.step(1.0 / 60.0);
  for (auto _ : state) tree.step(1.0 / 60.0);
}
BENCHMARK(BM_FrameOfARoomsAreas)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zad

BENCHMARK_MAIN();
