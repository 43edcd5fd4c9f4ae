// Saving costs on the main loop: what one text autosave request costs while the game runs at
// 1920 x 1080 (the thumbnail read from the frame and scaled to 480 x 270, the runner's full state
// with the story's whole variable tree deep-copied, the job built and queued), its parts, a whole
// line with its autosave, and a burst of 100 text lines in one second of real frames while the
// worker writes. The story is content/story (variables.json and its timelines); files go to a
// temporary data directory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include "all_types.h"
#include "engine/audio/audio_server.h"
#include "engine/audio/audio_types.h"
#include "engine/core/core_types.h"
#include "engine/core/scene_tree.h"
#include "engine/files/content_fs.h"
#include "engine/files/data_dir.h"
#include "engine/render/display.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/resource_types.h"
#include "engine/text/text_types.h"
#include "engine/ui/ui_types.h"
#include "game/game_types.h"
#include "game/services/file.h"
#include "game/services/save_job.h"
#include "game/services/services.h"
#include "narrative/narrative_types.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace {

using namespace zad;
using Clock = std::chrono::steady_clock;

std::filesystem::path repository() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

// A timeline of plain lines with a storage path, so every line is a first-time line for the
// seen-text record (the costly case: each finished line writes the global info).
std::shared_ptr<Timeline> bench_lines(int count) {
  std::string source;
  for (int i = 0; i < count; ++i) source += "zad: this is line " + std::to_string(i) + " of the benchmark.\n";
  return Timeline::from_file("bench_lines", "story/bench/bench_lines.timeline", "bench_lines.timeline",
                             [source] { return std::optional<std::string>(source); });
}

// The game's services over the real story, with a headless display whose frame stands in for the
// picture a window shows (the thumbnail is read from it as it would be after a windowed frame).
class SaveBenchGame {
public:
  SaveBenchGame() : tree(std::make_unique<FixedStepClock>(1.0 / 60.0)) {
    bench::register_all_types_once();
    data = std::filesystem::temp_directory_path() / ("zad-save-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data);
    DataDir::set_override(data.string());
    loader.make_current();
    DisplayOptions options;
    options.headless = true;
    display.open(options);

    runner = tree.root()->make_child<DialogueRunner>("DialogueRunner");
    runner->load_story(StoryFiles::from_directory((repository() / "content/story").string()));
    runner->set_text_speed(0.0);
    runner->timelines().add(bench_lines(100000));
    services = game::create_game_services(tree, runner);
    tree.step();
    display.renderer().render(tree);
    game::file().set_viewport_capture([this] {
      return display.renderer().capture_scaled(game::File::THUMBNAIL_WIDTH, game::File::THUMBNAIL_HEIGHT);
    });
    runner->saves().set_autosave_enabled(true);
    runner->start("bench_lines");
    settle();
  }
  ~SaveBenchGame() {
    // The nodes first (the flush writes what is queued), then the folder.
    while (tree.root()->child_count() > 0) tree.root()->remove_child(tree.root()->child(0));
    services.reset();
    DataDir::set_override("");
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }

  // Lets the worker finish what is queued, delivering the completions.
  void settle() {
    game::File& file = game::file();
    while (file.running_save() || !file.waiting_saves().empty()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      tree.step();
    }
  }

  size_t waiting_autosaves(const std::string& slot) const {
    const auto waiting = game::file().waiting_saves();
    return static_cast<size_t>(std::count_if(waiting.begin(), waiting.end(), [&](const game::SaveJob* job) {
      return job->is_autosave && job->slot_name == slot;
    }));
  }

  std::filesystem::path data;
  ContentFS content;
  ResourceLoader loader{&content};
  AudioServer audio;
  SceneTree tree;
  Display display;
  DialogueRunner* runner = nullptr;
  std::unique_ptr<game::GameServices> services;
};

double variable_count(const Value& tree) {
  double n = 0;
  for (const auto& [key, value] : tree.as_dict()) n += value.is_dict() ? variable_count(value) : 1;
  return n;
}

// What the text autosave asks of the main loop: a fresh thumbnail and the save request.
void BM_TextAutosaveRequest(benchmark::State& state) {
  SaveBenchGame game;
  game::File& file = game::file();
  const std::string slot = file.default_slot_name();
  for (auto _ : state) {
    file.prepare_save_thumbnail(true);
    benchmark::DoNotOptimize(file.save_game(slot, true, game::ThumbnailMode::StoreOnly));
    state.PauseTiming();
    game.tree.step();  // completions arrive as they would in the next frame
    state.ResumeTiming();
  }
  state.counters["variables"] = variable_count(game.runner->variables().tree());
}
BENCHMARK(BM_TextAutosaveRequest)->Unit(benchmark::kMillisecond);

// The part of a save request that is not the save: the progress records written on the main loop
// (the game context changes every frame with the play time, so it is written every time).
void BM_RecordsWrittenAtARequest(benchmark::State& state) {
  SaveBenchGame game;
  for (auto _ : state) {
    state.PauseTiming();
    game.tree.step();
    state.ResumeTiming();
    game::file().progress().save_all();
  }
}
BENCHMARK(BM_RecordsWrittenAtARequest)->Unit(benchmark::kMillisecond);

void BM_ThumbnailCapture(benchmark::State& state) {
  SaveBenchGame game;
  for (auto _ : state) benchmark::DoNotOptimize(game::file().capture_thumbnail());
}
BENCHMARK(BM_ThumbnailCapture)->Unit(benchmark::kMillisecond);

void BM_FullStateDeepCopy(benchmark::State& state) {
  SaveBenchGame game;
  for (auto _ : state) benchmark::DoNotOptimize(game.runner->get_full_state());
}
BENCHMARK(BM_FullStateDeepCopy)->Unit(benchmark::kMicrosecond);

// A whole line: the previous one finishes (its key joins the seen-text record, which writes the
// global info), the next is shown, and its autosave is requested.
void BM_LineWithAutosave(benchmark::State& state) {
  SaveBenchGame game;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game.runner->advance());
    state.PauseTiming();
    game.tree.step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LineWithAutosave)->Unit(benchmark::kMillisecond);

// 100 text lines spread over 60 frames of one real second while the worker writes. Counters: the
// longest frame, the most autosaves of one slot ever waiting, and how many were written.
void BM_BurstOf100Lines(benchmark::State& state) {
  SaveBenchGame game;
  game::File& file = game::file();
  const std::string slot = file.default_slot_name();
  size_t written = 0;
  file.save_completed.connect([&](const std::string&, bool, int error) { written += error == 0 ? 1 : 0; });
  double longest_ms = 0.0, longest_line_ms = 0.0, longest_step_ms = 0.0;
  size_t most_waiting = 0;
  for (auto _ : state) {
    written = 0;
    int shown = 0;
    const auto start = Clock::now();
    for (int frame = 0; frame < 60; ++frame) {
      const auto frame_start = Clock::now();
      const int due = (frame + 1) * 100 / 60;
      for (; shown < due; ++shown) {
        const auto line_start = Clock::now();
        game.runner->advance();
        longest_line_ms =
            std::max(longest_line_ms, std::chrono::duration<double, std::milli>(Clock::now() - line_start).count());
        most_waiting = std::max(most_waiting, game.waiting_autosaves(slot));
      }
      const auto step_start = Clock::now();
      game.tree.step();
      longest_step_ms =
          std::max(longest_step_ms, std::chrono::duration<double, std::milli>(Clock::now() - step_start).count());
      game.display.renderer().render(game.tree);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - frame_start).count();
      longest_ms = std::max(longest_ms, ms);
      std::this_thread::sleep_until(start + std::chrono::microseconds(16667 * (frame + 1)));
    }
    state.PauseTiming();
    game.settle();
    state.ResumeTiming();
  }
  state.counters["longest_frame_ms"] = longest_ms;
  state.counters["longest_line_ms"] = longest_line_ms;  // one line shown with its autosave request
  state.counters["longest_step_ms"] = longest_step_ms;  // the tree's frame (completions arrive here)
  state.counters["most_waiting_autosaves"] = static_cast<double>(most_waiting);
  state.counters["autosaves_written"] = static_cast<double>(written);
}
BENCHMARK(BM_BurstOf100Lines)->Unit(benchmark::kMillisecond)->Iterations(3);

// The worker's side of one save: the whole slot written into a staging folder and switched with
// the old one (state with the story's variable tree, info, a 480 x 270 thumbnail, the latest-slot
// record), on the main loop here so that nothing else runs meanwhile.
void BM_SlotWrittenWhole(benchmark::State& state) {
  SaveBenchGame game;
  game::File& file = game::file();
  const std::string slot = file.default_slot_name();
  auto job = std::make_shared<game::SaveJob>(game.runner->saves().files(), slot);
  job->state = game.runner->get_full_state();
  job->slot_info = Value(file.make_extra_info());
  job->thumbnail = game::SaveJob::thumbnail_copy(*Texture::filled(1920, 1080, Color(0.3, 0.4, 0.5, 1)));
  for (auto _ : state) benchmark::DoNotOptimize(job->run());
}
BENCHMARK(BM_SlotWrittenWhole)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
