// Developer tools: what the story-variable console costs. Its dump is rebuilt on every variable
// change; while it is open the frame draws the dump, the editor and its buttons over the room.
// The worst case is measured: every variable of the story's tree set so that it shows.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/scroll_container.h"
#include "game/ui/debug/variable_dump.h"
#include "narrative/files/json_value.h"

namespace zad {
namespace {

// The story's variable tree with every leaf showing (true, 1 or a word).
Value shown_story_tree() {
  std::ifstream in(ZAD_STORY_VARIABLES);
  std::stringstream text;
  text << in.rdbuf();
  Value tree = parse_json_value(text.str()).value_or(Value(ValueDict()));
  auto fill = [](auto&& self, ValueDict& folder) -> void {
    for (auto& [key, value] : folder) {
      if (value.is_dict()) {
        self(self, value.dict_mut());
      } else if (value.is_bool()) {
        value = Value(true);
      } else if (value.is_number()) {
        value = Value(1);
      } else if (value.is_text()) {
        value = Value(std::string("shown"));
      }
    }
  };
  fill(fill, tree.dict_mut());
  return tree;
}

void BM_VariableDumpOfTheWholeStory(benchmark::State& state) {
  const Value tree = shown_story_tree();
  size_t lines = 0;
  for (auto _ : state) {
    const std::string dump = game::variable_dump::dump(tree);
    lines = static_cast<size_t>(std::count(dump.begin(), dump.end(), '\n')) + 1;
    benchmark::DoNotOptimize(dump.data());
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_VariableDumpOfTheWholeStory)->Unit(benchmark::kMicrosecond);

// A full-screen room picture with the console open over it, drawn by the software renderer.
struct ConsoleFrame {
  SceneTree tree{std::make_unique<FixedStepClock>(1.0 / 60.0)};
  Renderer renderer;
  Label* dump = nullptr;
  Value story = shown_story_tree();

  explicit ConsoleFrame(bool open = true) {
    auto* room = tree.root()->make_child<Sprite2D>("room");
    room->texture =
        std::make_shared<Texture>(1920, 1080, std::vector<uint32_t>(1920 * 1080, Texture::pack({0.6, 0.5, 0.4, 1})));
    room->centered = false;
    auto* layer = tree.root()->make_child<CanvasLayer>("debug");
    layer->set_visible(open);
    layer->layer = 20;
    auto* scroll = layer->make_child<ScrollContainer>("DumpScroll");
    scroll->set_position({28, 24});
    scroll->set_size({980, 908});
    dump = scroll->make_child<Label>("DumpLabel");
    dump->auto_translate = false;
    dump->add_theme_font_size_override("font_size", 20);
    dump->set_text(game::variable_dump::dump(story));
    auto* edit = layer->make_child<LineEdit>("CommandEdit");
    edit->set_position({28, 970});
    edit->set_size({1200, 60});
    edit->set_text("ZADRoute.TimelineConditions.night6_exit_door = true");
    edit->grab_focus();
    frame();
  }
  void frame() {
    tree.step();
    renderer.render(tree);
  }
};

void BM_FrameWithTheConsoleClosed(benchmark::State& state) {
  ConsoleFrame scene(false);
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_FrameWithTheConsoleClosed)->Unit(benchmark::kMillisecond);

void BM_FrameWithTheConsoleOpen(benchmark::State& state) {
  ConsoleFrame scene;
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_FrameWithTheConsoleOpen)->Unit(benchmark::kMillisecond);

// A variable changes every frame: the dump is rebuilt and laid out again each time.
void BM_FrameWithTheConsoleOpenAndAChangeEachFrame(benchmark::State& state) {
  ConsoleFrame scene;
  int64_t day = 1;
  for (auto _ : state) {
    scene.story.dict_mut()["ZADRoute"].dict_mut().set("day", Value(++day));
    scene.dump->set_text(game::variable_dump::dump(scene.story));
    scene.frame();
  }
}
BENCHMARK(BM_FrameWithTheConsoleOpenAndAChangeEachFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zad

BENCHMARK_MAIN();
