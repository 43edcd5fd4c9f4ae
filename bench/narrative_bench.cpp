// Dialogue runner costs: reading and parsing the story, taking the runner's full state (done for
// every autosave, i.e. every line of text), and moving from one line to the next.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/scene_tree.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/timeline/timeline_library.h"
#include "narrative/timeline/timeline_parser.h"

namespace {

using namespace zad;

// Goes up two levels from the path the compiler was given for this source, so
// bench/narrative_bench.cpp leads to bench and then to the repository root. The file must stay
// directly inside a folder of the root, or both story paths below miss.
std::filesystem::path repository() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

// content/story once it has timelines, the test samples until then.
std::string story_dir() {
  const auto content = repository() / "content/story";
  // An existing but empty folder is not enough: at least one file with the timeline suffix must be
  // listed before the real story is chosen.
  if (!StoryFiles::from_directory(content.string())->list(Timeline::FILE_SUFFIX).empty()) return content.string();
  return (repository() / "tests/fixtures/story").string();
}

void BM_LoadAndParseStory(benchmark::State& state) {
  auto files = StoryFiles::from_directory(story_dir());
  size_t timelines = 0;
  for (auto _ : state) {
    // A new library each pass, so no timelines carry over from the pass before; only the file
    // source is shared.
    TimelineLibrary library;
    // Overwritten, not summed, so the counter reports the timelines of a single pass.
    timelines = library.load(files);
    benchmark::DoNotOptimize(library.parse_all());
  }
  state.counters["timelines"] = static_cast<double>(timelines);
}
BENCHMARK(BM_LoadAndParseStory)->Unit(benchmark::kMicrosecond);

// A long timeline with every kind of line, for the parser alone (no file reading).
std::string large_timeline(int blocks) {
  std::string text;
  // Each block adds 17 lines, so 100 blocks make 1700. The number in the label keeps the labels
  // distinct, and the jump names the label of its own block, which is harmless here because the
  // text is only parsed, not run.
  for (int i = 0; i < blocks; ++i) {
    const std::string n = std::to_string(i);
    text += "label part_" + n + "\n";
    text += "zad: you should not have come here, {ZADRoute.ZAD_NAME|stranger}. This is line " + n + ".\n";
    text += "The room is dark. Something breathes under the bed.\n";
    text += "- Stay in bed\n    set ZADRoute.relationship += 1\n    zad: brave.\n";
    text += "- [if ZADRoute.relationship > 2 and not ZADRoute.is_night] Smile\n    signal zoom_in\n";
    text +=
        "- [if ZADRoute.day >= 3 else disabled] Ask its name\n    call "
        "CustomNarrativeEvents.change_room(\"apartment/kitchen/kitchen\")\n";
    text +=
        "if ZADRoute.relationship > 0:\n    wait 0.5\nelif ZADRoute.relationship == 0\n    join zad center\nelse\n    "
        "leave zad\n";
    text += "jump part_" + n + "\n";
  }
  return text;
}

void BM_ParseTimeline(benchmark::State& state) {
  const std::string text = large_timeline(static_cast<int>(state.range(0)));
  size_t events = 0;
  for (auto _ : state) {
    auto parsed = TimelineParser::parse(text);
    events = parsed.events.size();
    benchmark::DoNotOptimize(parsed);
  }
  // The library expects the total for the whole run, hence the text size times the iterations.
  state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
  state.counters["events"] = static_cast<double>(events);
  // The rate flag divides the thousands of lines parsed by the elapsed seconds, and the invert
  // flag turns that into seconds per thousand lines. Ten passes over 1700 lines give 17; in 0.034
  // s that is 500 a second, inverted to 0.002 s.
  state.counters["us_per_1000_lines"] =
      benchmark::Counter(static_cast<double>(state.iterations()) *
                             static_cast<double>(std::count(text.begin(), text.end(), '\n')) / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParseTimeline)->Arg(100)->Unit(benchmark::kMicrosecond);

// 500 variables in 10 folders of 50, with flags, numbers and texts, as a late-game tree.
Value tree_of_500() {
  ValueDict root;
  for (int f = 0; f < 10; ++f) {
    ValueDict folder;
    for (int v = 0; v < 50; ++v) {
      const std::string name = "variable_" + std::to_string(v);
      // The remainder picks the type: variable_0 is true, variable_3 false, variable_1 the number
      // 7 and variable_2 the text "apartment/room_2". BM_AdvanceOneLine relies on this, as it adds
      // to a variable_1 and prints a variable_2.
      if (v % 3 == 0)
        folder.set(name, v % 2 == 0);
      else if (v % 3 == 1)
        folder.set(name, v * 7);
      else
        folder.set(name, "apartment/room_" + std::to_string(v));
    }
    root.set("Folder" + std::to_string(f), Value(std::move(folder)));
  }
  return Value(std::move(root));
}

void BM_FullStateGet500Variables(benchmark::State& state) {
  SceneTree tree;
  auto* runner = tree.root()->make_child<DialogueRunner>("DialogueRunner");
  runner->variables().set_default_tree(tree_of_500());
  runner->timelines().add(Timeline::from_source("t", "zad: hello\n"));
  runner->start("t");
  // Nothing advances the runner inside the loop, so each pass takes the state at the same point of
  // the timeline.
  for (auto _ : state) benchmark::DoNotOptimize(runner->get_full_state());
}
BENCHMARK(BM_FullStateGet500Variables)->Unit(benchmark::kMicrosecond);

void BM_AdvanceOneLine(benchmark::State& state) {
  SceneTree tree;
  auto* runner = tree.root()->make_child<DialogueRunner>("DialogueRunner");
  runner->variables().set_default_tree(tree_of_500());
  runner->set_text_speed(0.0);
  // The jump back to the top keeps the timeline from running out, however many iterations the
  // library chooses. Each round also covers a text substitution and an addition to a number that
  // starts at 7.
  runner->timelines().add(Timeline::from_source(
      "t", "label top\nzad: a line about {Folder3.variable_2}\nset Folder1.variable_1 += 1\njump top\n"));
  runner->start("t");
  for (auto _ : state) runner->advance();
}
// With no unit set, this one reports in the library's default nanoseconds, unlike the microseconds
// of the others here.
BENCHMARK(BM_AdvanceOneLine);

}  // namespace

BENCHMARK_MAIN();
