#pragma once
// Timer: a countdown node for scene files and rooms. One-shot by default; with autostart it starts
// when it becomes ready. It counts in its own processing, so it follows its process mode and stops
// while the tree is paused unless told otherwise.

#include "engine/core/node.h"

namespace zad {

class Timer : public Registered<Timer, Node> {
public:
  static constexpr const char* TYPE_NAME = "Timer";
  static void bind(ClassBuilder<Timer>& b);

  Timer();

  double wait_time = 1.0;
  bool one_shot = true;
  bool autostart = false;

  // Starts (or restarts) with wait_time, or with the given time when it is positive.
  void start(double time = -1.0);
  void stop();
  bool is_stopped() const { return !_running; }
  double time_left() const { return _running ? _time_left : 0.0; }

  Signal<> timeout;

  void _ready() override;
  void _process(double delta) override;

private:
  bool _running = false;
  double _time_left = 0.0;
};

}  // namespace zad
