// User interface and text costs: laying out and drawing a dialogue line (with the run cache warm
// and cold), a full layout pass of a menu of 100 rows, and the GUI hit test over 600 controls.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/text/font_library.h"
#include "engine/text/rich_text_markup.h"
#include "engine/text/text_layout.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/check_button.h"
#include "engine/ui/gui_input.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"

namespace {

using namespace zad;

// Counts what would be drawn.
class NullCanvas : public Canvas {
public:
  // Each override only adds one to the counter, so the timed loops pay for layout and for issuing
  // draw calls, not for filling pixels.
  void draw_rect(const Rect2&, const Color&, bool, double) override { ++ops; }
  void draw_texture(const Texture&, const Rect2&, const Rect2&, const Color&, bool, bool) override { ++ops; }
  void draw_line(Vector2, Vector2, const Color&, double) override { ++ops; }
  void draw_polygon(const std::vector<Vector2>&, const Color&) override { ++ops; }
  void draw_circle(Vector2, double, const Color&) override { ++ops; }
  size_t ops = 0;
};

// Bold, italic and coloured stretches split the text into spans of differing style. Both dialogue
// benchmarks share this line, so their times can be compared.
constexpr const char* LINE =
    "[b]ZAD:[/b] You moved in [i]three days ago[/i] and still haven't looked under the bed. "
    "[color=#ffd34a]Rude.[/color] I have been waiting here since the previous tenant left, "
    "counting the dust and humming. Would you like to hear the song?";

// Markup is parsed before the loop and is not timed. The first iteration may fill the run cache;
// later ones find it filled.
void BM_DialogueLineWarm(benchmark::State& state) {
  const TextStyle style{nullptr, 30, false, false};
  const auto spans = RichTextMarkup::parse(LINE, style, {1, 1, 1});
  NullCanvas canvas;
  for (auto _ : state) {
    // A new layout for each iteration keeps line breaks from being carried over, so only the
    // shared font cache can save work.
    TextLayout layout;
    layout.set_spans(spans);
    layout.set_autowrap(AutowrapMode::Word);
    layout.set_width(1100);
    layout.draw(canvas, {0, 0});
    benchmark::DoNotOptimize(layout.line_count());
  }
}
BENCHMARK(BM_DialogueLineWarm)->Unit(benchmark::kMicrosecond);

void BM_DialogueLineCold(benchmark::State& state) {
  const TextStyle style{nullptr, 30, false, false};
  const auto spans = RichTextMarkup::parse(LINE, style, {1, 1, 1});
  NullCanvas canvas;
  for (auto _ : state) {
    // This is the one difference from the warm benchmark. It sits inside the timed loop, so the
    // cost of clearing counts too.
    FontLibrary::instance().cache().clear();
    TextLayout layout;
    layout.set_spans(spans);
    layout.set_autowrap(AutowrapMode::Word);
    layout.set_width(1100);
    layout.draw(canvas, {0, 0});
    benchmark::DoNotOptimize(layout.line_count());
  }
}
BENCHMARK(BM_DialogueLineCold)->Unit(benchmark::kMicrosecond);

// A settings-like menu: a scroll box over 100 rows of a label, a button and a switch.
struct Menu {
  // The tree owns the controls, so the raw scroll pointer is good only as long as this Menu lives.
  SceneTree tree;
  ScrollContainer* scroll = nullptr;
  Menu() {
    scroll = tree.root()->make_child<ScrollContainer>("scroll");
    scroll->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
    auto* list = scroll->add_child(std::make_unique<VBoxContainer>());
    for (int i = 0; i < 100; ++i) {
      auto* row = list->add_child(std::make_unique<HBoxContainer>());
      // The row number makes each label's text distinct, while the button texts repeat in every
      // row.
      auto* label = row->add_child(std::make_unique<Label>("Setting number " + std::to_string(i)));
      label->auto_translate = false;
      label->set_h_size_flags(Control::SIZE_EXPAND_FILL);
      row->add_child(std::make_unique<Button>("Change"))->auto_translate = false;
      row->add_child(std::make_unique<CheckButton>("On"))->auto_translate = false;
    }
    // Laying out here keeps the first full pass out of the timed loops and gives the hit test
    // placed controls to search.
    GuiInput::of(tree).flush_layout();
  }
};

void BM_MenuLayoutPass(benchmark::State& state) {
  Menu menu;
  bool wide = false;
  for (auto _ : state) {
    // A new width re-lays every row out.
    wide = !wide;
    // The first iteration sets 1920, the next 1600, and so on, so the reported time averages both
    // widths.
    menu.scroll->set_size({wide ? 1920.0 : 1600.0, 1080});
    GuiInput::of(menu.tree).flush_layout();
  }
}
BENCHMARK(BM_MenuLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_GuiHitTest(benchmark::State& state) {
  Menu menu;
  // A fixed seed repeats the same series of points on each run with the same standard library.
  // Drawing the random numbers is part of the measured time.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> x(0, 1920), y(0, 1080);
  for (auto _ : state) benchmark::DoNotOptimize(GuiInput::of(menu.tree).control_at({x(rng), y(rng)}));
}
BENCHMARK(BM_GuiHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

// This defines main(), so it has to stay outside the unnamed namespace.
BENCHMARK_MAIN();
