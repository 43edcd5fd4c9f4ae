#pragma once
// FrameClock: where the scene tree gets each frame's duration and the monotonic time. A window
// uses real time; headless runs and tests use a fixed step, so a run is reproducible.

#include <chrono>
#include <cstdint>

namespace zad {

class FrameClock {
public:
  virtual ~FrameClock() = default;
  // Called once at the start of each frame; answers the seconds since the previous frame.
  virtual double next_frame_delta() = 0;
  // Seconds since the clock started, as of the current frame.
  virtual double now() const = 0;
  uint64_t now_msec() const { return static_cast<uint64_t>(now() * 1000.0); }
};

class FixedStepClock : public FrameClock {
public:
  explicit FixedStepClock(double step = 1.0 / 60.0) : _step(step) {}
  double next_frame_delta() override {
    _now += _step;
    return _step;
  }
  double now() const override { return _now; }
  double step() const { return _step; }

private:
  double _step;
  double _now = 0.0;
};

class RealClock : public FrameClock {
public:
  // max_delta keeps a stall (a breakpoint, a slow disk) from becoming one huge step.
  explicit RealClock(double max_delta = 0.1);
  double next_frame_delta() override;
  double now() const override { return _now; }

private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point _start;
  Clock::time_point _last;
  double _max_delta;
  double _now = 0.0;
};

}  // namespace zad
