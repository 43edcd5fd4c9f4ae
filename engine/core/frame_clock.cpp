/*
 * Derives frame durations from a steady clock, measured between successive calls.
 */
#include "engine/core/frame_clock.h"

#include <algorithm>

namespace zad {

RealClock::RealClock(double max_delta) : _start(Clock::now()), _last(_start), _max_delta(max_delta) {}

double RealClock::next_frame_delta() {
  auto t = Clock::now();
  double delta = std::chrono::duration<double>(t - _last).count();
  _last = t;
  _now = std::chrono::duration<double>(t - _start).count();
  // Only the returned delta is capped: after a 2 s stall it is 0.1 by default, while now()
  // advances by 2.
  return std::clamp(delta, 0.0, _max_delta);
}

}  // namespace zad
