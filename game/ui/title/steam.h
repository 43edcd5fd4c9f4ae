#pragma once
// Steam: a puff of steam, an AnimatedSprite2D whose "default" animation plays once per puff at
// random intervals between min_interval_seconds and max_interval_seconds, with its puff sound
// (child "PuffSound"). Waiting needs its child timer "IntervalTimer"; without it, it puffs only
// when it becomes visible. While hidden it waits for nothing; becoming visible may puff at once.

#include <random>

#include "engine/scene2d/animated_sprite2d.h"

namespace zad::game {

class Steam : public Registered<Steam, AnimatedSprite2D> {
public:
  static constexpr const char* TYPE_NAME = "steam";
  static void bind(ClassBuilder<Steam>& b);

  static constexpr const char* ANIMATION = "default";
  static constexpr const char* TIMER = "IntervalTimer";
  static constexpr const char* SOUND = "PuffSound";

  // Settings.
  double min_interval_seconds = 2.0;
  double max_interval_seconds = 5.0;

  // Plays one puff now (only while visible).
  void puff();
  // Starts the wait for the next puff; `instant_start` lets the wait be anything from 0.
  void schedule_next(bool instant_start);
  // Tests make the draws repeatable.
  void seed(uint64_t value) { _random.seed(value); }

  void _ready() override;
  void _visibility_changed() override;

private:
  void halt();
  void on_puff_finished();

  std::mt19937_64 _random;
};

}  // namespace zad::game
