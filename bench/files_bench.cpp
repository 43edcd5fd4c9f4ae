// Costs of the save worker's file work: a thumbnail PNG (480 x 270), a 100 KB encrypted value
// file with the key already derived, the thumbnail resize on the main loop, and the one-off key
// derivation that the cache saves. Files go to a temporary data directory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/value.h"
#include "engine/files/data_dir.h"
#include "engine/files/encrypted_file.h"
#include "engine/files/image_io.h"
#include "engine/files/value_file.h"

namespace {

using namespace zad;

// A temporary data directory for the whole benchmark run.
struct BenchDir {
  BenchDir() {
    path = std::filesystem::temp_directory_path() / ("zad-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path);
    DataDir::set_override(path.string());
  }
  ~BenchDir() {
    DataDir::set_override("");
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string file(const std::string& name) const { return (path / name).string(); }
  std::filesystem::path path;
};

BenchDir& bench_dir() {
  static BenchDir dir;
  return dir;
}

// Something like a game frame: smooth gradients with a little grain, not a flat colour that
// compresses to nothing.
Texture frame_like(int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  std::mt19937 rng(7);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t grain = rng() % 12;
      const uint32_t r = (x * 200 / w + grain) & 0xFF, g = (y * 180 / h + grain) & 0xFF,
                     b = ((x + y) * 90 / (w + h) + 40) & 0xFF;
      px[static_cast<size_t>(y) * w + x] = r | g << 8 | b << 16 | 0xFFu << 24;
    }
  }
  return Texture(w, h, std::move(px));
}

// About 100 KB of text form: a runner state with variables and a long history.
Value state_of_100kb() {
  ValueDict vars;
  for (int i = 0; i < 400; ++i)
    vars.set("variable_" + std::to_string(i), i % 3 ? Value(i) : Value("text value " + std::to_string(i)));
  ValueList history;
  for (int i = 0; i < 1080; ++i)
    history.push_back(Value::dict(
        {{"speaker", "ZAD"}, {"text", "A line of dialogue number " + std::to_string(i) + " that the player read."}}));
  Value v = Value::dict({{"variables", Value(std::move(vars))}, {"history", Value(std::move(history))}});
  return v;
}

void BM_PngEncode480x270(benchmark::State& state) {
  const Texture thumb = frame_like(480, 270);
  size_t bytes = 0;
  for (auto _ : state) bytes = encode_png(thumb).size();
  state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngEncode480x270)->Unit(benchmark::kMillisecond);

void BM_PngWrite480x270(benchmark::State& state) {
  const Texture thumb = frame_like(480, 270);
  const std::string path = bench_dir().file("thumbnail.png");
  for (auto _ : state) {
    if (!save_png(thumb, path)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_PngWrite480x270)->Unit(benchmark::kMillisecond);

void BM_ResizeFrameToThumbnail(benchmark::State& state) {
  const Texture frame = frame_like(1920, 1080);
  for (auto _ : state) benchmark::DoNotOptimize(resize_bilinear(frame, 480, 270));
}
BENCHMARK(BM_ResizeFrameToThumbnail)->Unit(benchmark::kMillisecond);

void BM_EncryptedWrite100KB(benchmark::State& state) {
  bench_dir();
  const Value v = state_of_100kb();
  state.counters["text_bytes"] = static_cast<double>(v.to_text().size());
  EncryptedFile::prepare("bench password");  // the cached key, as after the first save
  const std::string path = bench_dir().file("state.txt");
  for (auto _ : state) {
    if (!ValueFile::write(path, v, "bench password")) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_EncryptedWrite100KB)->Unit(benchmark::kMillisecond);

void BM_EncryptedRead100KB(benchmark::State& state) {
  bench_dir();
  const std::string path = bench_dir().file("state_read.txt");
  ValueFile::write(path, state_of_100kb(), "bench password");
  for (auto _ : state) {
    auto r = ValueFile::read(path, "bench password");
    if (!r) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_EncryptedRead100KB)->Unit(benchmark::kMillisecond);

void BM_KeyDerivationUncached(benchmark::State& state) {
  bench_dir();
  for (auto _ : state) {
    EncryptedFile::reset_caches();
    EncryptedFile::prepare("bench password");
  }
}
BENCHMARK(BM_KeyDerivationUncached)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
