#pragma once
// CameraShake: a shake emitter. shake() starts a shake of `strength` viewport pixels that fades
// out over `duration` seconds (the amplitude falls with the square of the time left); the rig
// adds the offsets of every shaking emitter to the view. The movement is smooth noise at
// `frequency` changes per second, seeded, so a headless run shakes the same way every time.
// Shaking again restarts; stop() ends at once. It advances in its own processing, so a paused
// tree freezes it.

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace zad {

class CameraShake : public Registered<CameraShake, Node> {
public:
  static constexpr const char* TYPE_NAME = "CameraShake";
  static void bind(ClassBuilder<CameraShake>& b);

  CameraShake();

  double strength = 12.0;
  double duration = 0.4;
  double frequency = 30.0;
  int64_t seed = 0;

  void shake();
  // A shake with other figures than the emitter's own (kept for this shake only).
  void shake_with(double strength, double duration);
  void stop();
  bool is_shaking() const { return _shaking; }
  // The current offset in viewport pixels (zero when not shaking).
  Vector2 get_offset() const;

  // Raised when a shake has run its duration (not on stop()).
  Signal<> finished;

  void _ready() override;
  void _process(double delta) override;

private:
  double noise(double t, uint64_t channel) const;

  bool _shaking = false;
  double _elapsed = 0.0;
  double _strength = 0.0;
  double _duration = 0.0;
  uint64_t _count = 0;
};

}  // namespace zad
