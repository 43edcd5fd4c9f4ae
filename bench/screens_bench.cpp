// What players see, at 1920 x 1080 on the software renderer: the title screen's frame (drawn in
// full, as while something on it moves, and standing still), rounded style boxes, and a room
// change from loading the room's scene to its first frame, with nothing cached, with its images
// decoded in the background first, and again while its images are kept. Reads the built content:
// run from the build folder (build/bench/screens_bench).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/camera/camera_types.h"
#include "engine/core/core_types.h"
#include "engine/core/scene_tree.h"
#include "engine/files/content_fs.h"
#include "engine/files/data_dir.h"
#include "engine/picking/picking_types.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_item.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/resource_types.h"
#include "engine/text/text_types.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/ui_types.h"
#include "game/game_types.h"
#include "game/services/services.h"
#include "game/stages/scene_manager.h"
#include "narrative/files/story_files.h"
#include "narrative/narrative_types.h"
#include "narrative/runner/dialogue_runner.h"

namespace {

using namespace zad;

void register_all() {
  static const bool done = [] {
    register_core_types();
    register_render_types();
    register_resource_types();
    register_picking_types();
    register_camera_types();
    register_animation_types();
    register_audio_types();
    register_text_types();
    register_ui_types();
    register_narrative_types();
    game::register_game_types();
    return true;
  }();
  (void)done;
}

std::string built_content() {
  for (const char* dir : {"content", "build/content", "../content"}) {
    if (std::filesystem::exists(std::filesystem::path(dir) / "ui/title/title.json")) return dir;
  }
  return {};
}

// The game's services over the built content with a data folder of its own.
struct Game {
  ContentFS content;
  std::unique_ptr<ResourceLoader> loader;
  SceneTree tree{std::make_unique<FixedStepClock>(1.0 / 60.0)};
  std::unique_ptr<game::GameServices> services;
  std::filesystem::path data;
  Renderer renderer;
  bool ok = false;

  Game() {
    register_all();
    const std::string dir = built_content();
    if (dir.empty() || !content.mount(dir, true)) return;
    loader = std::make_unique<ResourceLoader>(&content);
    loader->make_current();
    data = std::filesystem::temp_directory_path() / ("zad-screens-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data);
    DataDir::set_override(data.string());
    auto* runner = tree.root()->make_child<DialogueRunner>("DialogueRunner");
    runner->load_story(StoryFiles::from_content(content));
    services = game::create_game_services(tree, runner);
    ok = true;
  }
  ~Game() {
    while (tree.root()->child_count() > 0) tree.root()->remove_child(tree.root()->child(0));
    services.reset();
    DataDir::set_override("");
    std::error_code ec;
    if (!data.empty()) std::filesystem::remove_all(data, ec);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) tree.step();
  }
};

void BM_TitleFrame(benchmark::State& state, bool still) {
  Game game;
  if (!game.ok || !game::SceneManager::show_screen(game.tree, "ui/title/title")) {
    state.SkipWithError("no built content (run from the build folder)");
    return;
  }
  game.frames(240);  // past the fade in
  game.renderer.set_skip_unchanged(still);
  game.renderer.render(game.tree);
  for (auto _ : state) {
    game.tree.step();
    game.renderer.render(game.tree);
  }
  state.counters["drawn"] = game.renderer.frame_changed();
}
BENCHMARK_CAPTURE(BM_TitleFrame, drawn, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleFrame, still, true)->Unit(benchmark::kMillisecond);

// The idle title for three seconds of real 60 Hz frames (step, render when changed, sleep to the
// next frame): the share of one core the main loop uses ("core_share"; presenting to a window
// comes on top only for changed frames).
void BM_TitleIdleCpu(benchmark::State& state) {
  Game game;
  if (!game.ok || !game::SceneManager::show_screen(game.tree, "ui/title/title")) {
    state.SkipWithError("no built content (run from the build folder)");
    return;
  }
  game.frames(240);
  double share = 0;
  int drawn = 0;
  for (auto _ : state) {
    const std::clock_t cpu0 = std::clock();
    const auto start = std::chrono::steady_clock::now();
    drawn = 0;
    for (int frame = 1; frame <= 180; ++frame) {
      game.tree.step();
      game.renderer.render(game.tree);
      drawn += game.renderer.frame_changed();
      std::this_thread::sleep_until(start + std::chrono::microseconds(16667 * frame));
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    share = (static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC) / wall;
  }
  state.counters["core_share"] = share;
  state.counters["frames_drawn"] = drawn;
}
BENCHMARK(BM_TitleIdleCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// Twelve 420 x 96 buttons with a border and rounded corners, drawn from their kept image, and
// rasterised anew each frame (a size the box has not kept, as while a tween resizes it).
void BM_StyleBoxRounded(benchmark::State& state, bool new_size) {
  SceneTree tree;
  Renderer renderer;
  renderer.set_skip_unchanged(false);
  auto box = std::make_shared<StyleBoxFlat>();
  box->bg_color = {0.12, 0.1, 0.16, 0.9};
  box->border_color = {0.8, 0.5, 0.25, 1};
  box->set_border_width_all(3);
  box->set_corner_radius_all(12);
  auto* holder = tree.root()->make_child<CanvasItem>("buttons");
  double width = 420;
  holder->draw.connect([&](Canvas* c) {
    for (int i = 0; i < 12; ++i) box->draw(*c, {{100.0 + (i % 3) * 500.0, 100.0 + (i / 3) * 200.0}, {width, 96}});
  });
  renderer.render(tree);
  for (auto _ : state) {
    if (new_size) width = width >= 520 ? 420 : width + 1;  // every frame a size it has not kept
    renderer.render(tree);
  }
}
BENCHMARK_CAPTURE(BM_StyleBoxRounded, twelve_kept, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StyleBoxRounded, twelve_new_size, true)->Unit(benchmark::kMillisecond);

enum class Cache { Serial, Cold, Kept };

// Loading the office and drawing its first frame: every image decoded on the calling thread one
// after the other, decoded in parallel (nothing cached), and kept from the last visit.
void BM_RoomChange(benchmark::State& state, Cache cache) {
  Game game;
  const std::string room = "stages/rooms/apartment/office/office.json";
  if (!game.ok || !game.content.exists(room)) {
    state.SkipWithError("no built content (run from the build folder)");
    return;
  }
  game.renderer.set_skip_unchanged(false);
  ResourceLoader& loader = *game.loader;
  loader.set_retained_bytes(cache == Cache::Kept ? 256u << 20 : 0);
  loader.set_background_decoding(cache != Cache::Serial);
  auto enter = [&] {
    auto scene = loader.load_as<PackedScene>(room);
    auto node = scene ? scene->instantiate() : nullptr;
    Node* added = node ? game.tree.root()->add_child(std::move(node)) : nullptr;
    game.renderer.render(game.tree);
    return added;
  };
  if (Node* first = enter()) game.tree.root()->remove_child(first);
  for (auto _ : state) {
    if (cache != Cache::Kept) {
      state.PauseTiming();
      loader.clear_cache();
      state.ResumeTiming();
    }
    Node* added = enter();
    state.PauseTiming();
    if (added) game.tree.root()->remove_child(added);
    state.ResumeTiming();
  }
  state.counters["decoded_here"] = static_cast<double>(loader.decodes_here());
}
BENCHMARK_CAPTURE(BM_RoomChange, serial_decoding, Cache::Serial)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomChange, cold, Cache::Cold)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomChange, kept, Cache::Kept)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
