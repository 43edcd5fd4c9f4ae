/*
 * Keeps the latest frame records in a bounded queue, works out percentiles from them on request,
 * and writes records to a text file. The queue and the log share no state: the main loop hands
 * each record to both, and either works without the other.
 */
#include "app/perf/frame_times.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/log.h"

namespace zad {
namespace {

// Picks the nearest kept value without interpolating. For 10, 20, 30, 40 and p = 50 the rank is
// 0.5 * 3 = 1.5, which rounds to 2 and gives 30. The list is taken by value because sorting
// reorders it.
double percentile_of(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const double rank = std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(values.size() - 1);
  return values[static_cast<size_t>(std::lround(rank))];
}

}  // namespace

void FrameTimes::add(const FrameRecord& record) {
  _records.push_back(record);
  while (_records.size() > _capacity) _records.pop_front();
}

double FrameTimes::interval_percentile(double p) const {
  std::vector<double> v;
  v.reserve(_records.size());
  for (const FrameRecord& r : _records) v.push_back(r.interval_ms);
  return percentile_of(std::move(v), p);
}

// Sums the measured parts only, so the wait that paces the loop, which the interval includes, is
// left out.
double FrameTimes::work_percentile(double p) const {
  std::vector<double> v;
  v.reserve(_records.size());
  for (const FrameRecord& r : _records) v.push_back(r.update_ms + r.render_ms + r.present_ms);
  return percentile_of(std::move(v), p);
}

FrameTimeLog::~FrameTimeLog() {
  if (_file) std::fclose(_file);
}

bool FrameTimeLog::open(const std::string& path) {
  // A second open replaces the first log. If it fails, _file is null and write does nothing.
  if (_file) std::fclose(_file);
  _file = std::fopen(path.c_str(), "w");
  if (!_file) {
    log::error("Cannot write the frame-time log " + path + ": " + std::strerror(errno));
    return false;
  }
  std::fputs("# time_s\troom\tupdate_ms\trender_ms\tpresent_ms\tinterval_ms\tdrawn\tpresented\n", _file);
  log::info("Frame times go to " + path);
  return true;
}

void FrameTimeLog::write(const FrameRecord& r, const std::string& room) {
  if (!_file) return;
  // A room name is content; tabs or line breaks in it would break the columns.
  std::string name = room.empty() ? "-" : room;
  for (char& c : name) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  std::fprintf(_file, "%.4f\t%s\t%.3f\t%.3f\t%.3f\t%.3f\t%d\t%d\n", r.time, name.c_str(), r.update_ms, r.render_ms,
               r.present_ms, r.interval_ms, r.drawn ? 1 : 0, r.presented ? 1 : 0);
}

}  // namespace zad
