/*
 * Paints the whole readout on the CPU into one pixel buffer: a dark backdrop, three lines of text,
 * then a bar for each recent frame with two guide lines over the bars. Each update clears the
 * buffer and repaints it, so nothing of the previous picture stays. Its last step gives the pixels
 * to the texture that picture() hands out.
 */
#include "app/perf/perf_overlay.h"

#include <algorithm>
#include <cstdio>

#include "app/perf/frame_times.h"
#include "engine/render/software_canvas.h"
#include "engine/render/texture.h"
#include "engine/text/font_face.h"
#include "engine/text/font_library.h"
#include "engine/text/text_cache.h"

namespace zad {
namespace {

constexpr int GRAPH_TOP = 64;
constexpr int GRAPH_HEIGHT = 78;
constexpr double GRAPH_MS = 50.0;  // the top of the graph
constexpr int TEXT_SIZE = 15;

const Color BACKDROP{0, 0, 0, 0.72};
const Color TEXT{1, 1, 1, 1};
const Color GOOD{0.35, 0.85, 0.4, 1};
const Color SLOW{0.95, 0.75, 0.2, 1};
const Color HITCH{0.95, 0.3, 0.25, 1};
const Color GUIDE{1, 1, 1, 0.35};

std::string format(const char* fmt, double a, double b, double c) {
  char line[160];
  std::snprintf(line, sizeof line, fmt, a, b, c);
  return line;
}

}  // namespace

void PerfOverlay::update(const FrameTimes& times, double last_present_ms, const std::string& room) {
  _pixels.assign(static_cast<size_t>(WIDTH) * HEIGHT, 0);
  PixelView view{_pixels.data(), WIDTH, HEIGHT, WIDTH};
  SoftwareCanvas canvas(view, nullptr, _cache);
  canvas.begin_item({}, {1, 1, 1, 1}, view.bounds());
  canvas.draw_rect({0, 0, WIDTH, HEIGHT}, BACKDROP);

  auto text = [&](const std::string& line, double y) {
    FontLibrary& fonts = FontLibrary::instance();
    auto face = fonts.face(FontLibrary::REGULAR);
    // Without a face the line is left out, and the graph is still drawn.
    if (!face) return;
    if (auto run = fonts.cache().render(*face, line, TEXT_SIZE, SynthStyle::None)) {
      canvas.draw_texture(*run, {{8, y}, run->size()}, {}, TEXT);
    }
  };
  text(format("frame  p50 %.1f  p95 %.1f  p99 %.1f ms", times.interval_percentile(50), times.interval_percentile(95),
              times.interval_percentile(99)),
       4);
  text(format("work p95 %.1f ms   present %.1f ms  p99 work %.1f", times.work_percentile(95), last_present_ms,
              times.work_percentile(99)),
       22);
  text("room  " + (room.empty() ? std::string("-") : room), 40);

  // 78 / 50 = 1.56 pixels per millisecond, so a 20 ms frame stands 31.2 pixels high.
  const double scale = GRAPH_HEIGHT / GRAPH_MS;
  const double bottom = GRAPH_TOP + GRAPH_HEIGHT;
  const auto& records = times.records();
  // Bars are 2 pixels wide between margins of 8, so at most (440 - 16) / 2 = 212 fit. Taking the
  // smaller count also keeps the index below from wrapping when there are fewer records.
  const size_t bars = std::min<size_t>(records.size(), (WIDTH - 16) / 2);
  for (size_t i = 0; i < bars; ++i) {
    const FrameRecord& r = records[records.size() - bars + i];
    // An 80 ms frame is drawn like a 50 ms one, 78 pixels high, so it cannot run up into the text.
    const double h = std::min(r.interval_ms, GRAPH_MS) * scale;
    // The limits sit just above 16.7 and 33.3 ms: a frame right on the first guide stays GOOD, one
    // on the second is still SLOW.
    const Color c = r.interval_ms > 33.4 ? HITCH : r.interval_ms > 17.5 ? SLOW : GOOD;
    canvas.draw_rect({8.0 + 2.0 * static_cast<double>(i), bottom - h, 2, h}, c);
  }
  for (double ms : {1000.0 / 60.0, 1000.0 / 30.0}) canvas.draw_rect({8, bottom - ms * scale, WIDTH - 16.0, 1}, GUIDE);

  // Made on the first update, so picture() is null until then; later updates refill the same
  // object.
  if (!_picture) _picture = std::make_shared<Texture>();
  _picture->set_pixels(WIDTH, HEIGHT, _pixels);
}

}  // namespace zad
