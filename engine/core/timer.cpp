/*
 * Counts down by the frame delta and emits timeout at zero; start() arms it, and _process() either
 * stops it or rearms it.
 */
#include "engine/core/timer.h"

namespace zad {

void Timer::bind(ClassBuilder<Timer>& b) {
  b.field("wait_time", &Timer::wait_time);
  b.field("one_shot", &Timer::one_shot);
  b.field("autostart", &Timer::autostart);
  b.method("start", &Timer::start, {"time"}, {Value(-1.0)});
  b.method("stop", &Timer::stop);
  b.method("is_stopped", &Timer::is_stopped);
  b.read_only("time_left", &Timer::time_left);
}

Timer::Timer() { set_name("Timer"); }

void Timer::start(double time) {
  _time_left = time > 0 ? time : wait_time;
  _running = true;
}

void Timer::stop() { _running = false; }

void Timer::_ready() {
  if (autostart) start();
}

void Timer::_process(double delta) {
  if (!_running) return;
  _time_left -= delta;
  if (_time_left > 0) return;
  if (one_shot) {
    _running = false;
  } else {
    // Adding keeps the overshoot: with wait_time 1.0, a remainder of -0.25 becomes 0.75, so
    // repeats don't drift.
    _time_left += wait_time;
  }
  timeout.emit();
}

}  // namespace zad
