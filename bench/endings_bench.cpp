// The end-of-demo screens and the title's extras at 1920 x 1080 with the software renderer: the
// licence scroller with every shipped licence (about three thousand lines of text, most of them
// off screen), the breakout's creature over its darkened overlay, and the scene gallery with a
// story picture behind its list. Reads the built content (build/content).
#include <benchmark/benchmark.h>

#include "all_types.h"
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
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/resource_types.h"
#include "engine/scene2d/animated_sprite2d.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/color_rect.h"
#include "engine/text/text_types.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_types.h"
#include "game/game_types.h"
#include "game/ui/credits/license_manager.h"
#include "game/ui/gallery/scene_gallery.h"
#include "narrative/narrative_types.h"

namespace {

using namespace zad;

struct Screen {
  ContentFS fs;
  ResourceLoader loader{&fs};
  AudioServer audio;
  SceneTree tree{std::make_unique<FixedStepClock>(1.0 / 60.0)};
  Renderer renderer;
  CanvasLayer* layer = nullptr;

  Screen() {
    bench::register_all_types_once();
    fs.mount(ZAD_BUILT_CONTENT);
    loader.make_current();
    loader.reload_identifiers();
    layer = tree.root()->make_child<CanvasLayer>("UI");
  }
  Node* instance(const std::string& path) {
    auto scene = loader.load_as<PackedScene>(path);
    return scene ? layer->add_child(scene->instantiate()) : nullptr;
  }
  void frame() {
    tree.step();
    renderer.render(tree);
  }
};

// The licence list rising at its fast speed through all of its entries.
void BM_LicenseScrollFrame(benchmark::State& state) {
  Screen screen;
  auto node = std::make_unique<game::LicenseManager>();
  node->set_name("LicenseManager");
  node->set_size({1920, 1080});
  auto* backdrop = node->make_child<ColorRect>("Backdrop");
  backdrop->set_size({1920, 1080});
  backdrop->set_color({0.05, 0.04, 0.08, 1});
  auto* content = node->make_child<Control>(game::LicenseManager::CONTENT);
  content->set_size({1400, 0});
  content->set_position({260, 1080});
  node->make_child<Label>(game::LicenseManager::HINT)->set_text("CREDITS_HINT_1");
  auto* scroller = screen.layer->add_child(std::move(node));
  screen.frame();
  if (scroller->entry_names().empty()) {
    state.SkipWithError("no licence texts (build the content target)");
    return;
  }
  scroller->_slow_speed = 1024;
  for (auto _ : state) {
    if (scroller->is_at_end()) {
      scroller->hide();
      scroller->show();
    }
    screen.frame();
  }
}
BENCHMARK(BM_LicenseScrollFrame)->Unit(benchmark::kMillisecond);

// The creature looping over the darkened title, the cracked glass behind it.
void BM_BreakoutFrame(benchmark::State& state) {
  Screen screen;
  Node* breakout = screen.instance("ui/title/zuro_breakout/zuro_breakout.json");
  if (!breakout) {
    state.SkipWithError("the built breakout scene did not load (build the content target)");
    return;
  }
  breakout->show();
  if (auto* overlay = dynamic_cast<ColorRect*>(breakout->find_child("ColorOverlay")))
    overlay->set_color({0.02, 0.05, 0.06, 0.72});
  if (Node* cracks = breakout->find_child("GlassCracks")) cracks->show();
  auto* creature = dynamic_cast<AnimatedSprite2D*>(breakout->find_child("Creature"));
  if (creature) {
    creature->show();
    creature->play("loop");
  }
  for (auto _ : state) screen.frame();
}
BENCHMARK(BM_BreakoutFrame)->Unit(benchmark::kMillisecond);

// The scene gallery: its list of entries over the desk picture while the list slides.
void BM_SceneGalleryFrame(benchmark::State& state) {
  Screen screen;
  auto* gallery = dynamic_cast<game::SceneGallery*>(screen.instance("ui/gallery/scene_gallery.json"));
  if (!gallery) {
    state.SkipWithError("the built scene gallery did not load (build the content target)");
    return;
  }
  gallery->change_gallery_scene("uid://desk_close_up");
  screen.frame();
  int n = 0;
  for (auto _ : state) {
    if (++n % 120 == 0) {
      if ((n / 120) % 2) {
        gallery->hover_exited();
      } else {
        gallery->hover_entered();
      }
    }
    screen.frame();
  }
}
BENCHMARK(BM_SceneGalleryFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
