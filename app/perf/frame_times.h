#pragma once
// FrameTimes: what the last frames of the main loop cost, for the frame-time overlay and log.
// A frame is the time from one loop start to the next (its interval) split into its update
// (events, script, tree step), render (drawing into the frame target, which an unchanged frame
// skips) and present (upload and show, which an unchanged frame skips). Main thread only.
//
// FrameTimeLog writes one tab-separated line per frame, after a header line starting with "#":
//   time_s  room  update_ms  render_ms  present_ms  interval_ms  drawn  presented
// time_s is the game clock at the frame; drawn and presented are 0 or 1.

#include <cstdio>
#include <deque>
#include <string>

namespace zad {

struct FrameRecord {
  double time = 0;  // game time, seconds
  double update_ms = 0;
  double render_ms = 0;
  double present_ms = 0;
  double interval_ms = 0;  // since the previous frame started
  bool drawn = false;
  bool presented = false;
};

class FrameTimes {
public:
  explicit FrameTimes(size_t capacity = 300) : _capacity(capacity) {}
  void add(const FrameRecord& record);
  const std::deque<FrameRecord>& records() const { return _records; }
  // The p-th percentile (0..100) of the kept frames' intervals, in milliseconds; 0 when none.
  double interval_percentile(double p) const;
  // The same for the time spent drawing or presenting (frames that did neither count as 0).
  double work_percentile(double p) const;

private:
  size_t _capacity;
  std::deque<FrameRecord> _records;
};

class FrameTimeLog {
public:
  FrameTimeLog() = default;
  ~FrameTimeLog();
  FrameTimeLog(const FrameTimeLog&) = delete;
  FrameTimeLog& operator=(const FrameTimeLog&) = delete;

  // False (with an error line naming the file) when it cannot be written.
  bool open(const std::string& path);
  bool is_open() const { return _file != nullptr; }
  void write(const FrameRecord& record, const std::string& room);

private:
  std::FILE* _file = nullptr;
};

}  // namespace zad
