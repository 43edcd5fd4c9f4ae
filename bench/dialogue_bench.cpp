// A dialogue frame at 1920 x 1080 with the software renderer: the bedroom at night (a full-screen
// picture, the room's grade with its tiled static) under ZAD's dialogue style: its grade layer,
// the box hanging from the marker with a two-line line typed out, the name plate, the history
// button; then the same with the history open over 80 entries.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "all_types.h"
#include "engine/audio/audio_types.h"
#include "engine/core/core_types.h"
#include "engine/core/scene_tree.h"
#include "engine/files/content_fs.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/resource_types.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/scene2d/texture_rect.h"
#include "engine/text/text_types.h"
#include "engine/ui/ui_types.h"
#include "game/entities/zad/zad_textbox_position_marker_2d.h"
#include "game/game_types.h"
#include "game/stages/main_scene/apartment_filter.h"
#include "game/ui/narrative/styles/dialogue_styles.h"
#include "game/ui/narrative/styles/zad_history_layer.h"
#include "narrative/layout/dialogue_layout.h"
#include "narrative/layout/layout_style.h"
#include "narrative/narrative_types.h"
#include "narrative/runner/dialogue_runner.h"

namespace {

using namespace zad;

std::shared_ptr<Texture> picture(int w, int h, double alpha) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * w + x] = Texture::pack({x / double(w), 0.3, y / double(h), alpha});
  return std::make_shared<Texture>(w, h, std::move(px));
}

struct DialogueScene {
  ContentFS fs;
  ResourceLoader loader{&fs};
  SceneTree tree{std::make_unique<FixedStepClock>(1.0 / 60.0)};
  Renderer renderer;
  DialogueRunner* runner = nullptr;

  explicit DialogueScene(bool history_open) {
    bench::register_all_types_once();
    fs.mount((std::filesystem::path(__FILE__).parent_path().parent_path() / "content").string());
    loader.make_current();
    Node* root = tree.root();
    auto* room = root->make_child<Sprite2D>("Room");
    room->texture = picture(1920, 1080, 1.0);
    room->centered = false;
    root->make_child<game::ZADTextboxPositionMarker2D>("Marker")->position = {1500, 560};
    auto* layer = root->make_child<CanvasLayer>("RoomFilter");
    layer->layer = 1;
    auto* filter = layer->make_child<game::ApartmentFilter>("ApartmentFilter");
    filter->set_size({1920, 1080});
    auto* grain = filter->make_child<TextureRect>("NightStatic");
    grain->set_texture(picture(960, 540, 0.08));
    grain->set_size({1920, 1080});
    grain->stretch_mode = StretchMode::Tile;

    runner = root->make_child<DialogueRunner>("DialogueRunner");
    runner->variables().set_default_tree(
        *Value::parse(R"({"ZADRoute": {"is_night": true, "RoomDesign": {"temperature": "warm"}}})"));
    runner->characters().load_json(R"({"zad": {"display_name": "ZAD", "color": "#b48cff"}})");
    runner->set_text_speed(0.0);
    game::install_dialogue_styles(*DialogueLayout::attach(*runner));
    std::string source = "style zad\n";
    for (int i = 0; i < 80; ++i) source += "zad: line " + std::to_string(i) + " of the night, said slowly.\n";
    source += "zad: you are still awake. i can hear you blinking. it is very loud, you know. like a moth.\n";
    runner->timelines().add(Timeline::from_source("night", source));
    runner->start("night");
    filter->hide();  // the game screen's filter steps aside while a line is up; the style's takes over
    for (int i = 0; i < 80; ++i) runner->advance();
    for (int i = 0; i < 60; ++i) tree.step();  // the box has come in and the line is complete
    if (history_open) {
      for (auto* h : root->find_all_of_type<game::ZADHistoryLayer>()) {
        if (h->is_visible_in_tree()) h->open_history();
      }
      for (int i = 0; i < 3; ++i) tree.step();
    }
  }
  void frame() {
    tree.step();
    renderer.render(tree);
  }
};

void BM_DialogueFrameCreature(benchmark::State& state) {
  DialogueScene scene(state.range(0) != 0);
  scene.frame();
  for (auto _ : state) scene.frame();
  state.SetLabel(state.range(0) ? "history open" : "history closed");
}
BENCHMARK(BM_DialogueFrameCreature)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
