/*
 * Turns the time since a shake began into a fading pseudo-random offset. shake_with() sets the
 * state and switches processing on, _process() advances the time, and get_offset() derives the
 * offset from that state without changing it. The node is listed with its tree's rig from entering
 * the tree until it exits.
 */
#include "engine/camera/camera_shake.h"

#include <cmath>

#include "engine/camera/camera_rig.h"
#include "engine/core/scene_tree.h"

namespace zad {
namespace {

uint64_t mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// -1 .. 1
double hashed(uint64_t key) {
  // The top 53 bits fit a double exactly; 2^52 of 2^53 gives 0.5 and so 0.
  return static_cast<double>(mix(key) >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
}

}  // namespace

void CameraShake::bind(ClassBuilder<CameraShake>& b) {
  b.field("strength", &CameraShake::strength);
  b.field("duration", &CameraShake::duration);
  b.field("frequency", &CameraShake::frequency);
  b.field("seed", &CameraShake::seed);
  b.method("shake", &CameraShake::shake);
  b.method("shake_with", &CameraShake::shake_with, {"strength", "duration"});
  b.method("stop", &CameraShake::stop);
  b.method("is_shaking", &CameraShake::is_shaking);
}

CameraShake::CameraShake() {
  tree_entered.connect(this, [this] { CameraRig::of(*get_tree()).add_shake(this); });
  tree_exiting.connect(this, [this] { CameraRig::of(*get_tree()).remove_shake(this); });
}

void CameraShake::shake() { shake_with(strength, duration); }

void CameraShake::shake_with(double s, double d) {
  _strength = s;
  _duration = d;
  _elapsed = 0.0;
  _shaking = d > 0 && s != 0;
  // Part of the noise key, so a repeated shake takes a different path from the last one.
  ++_count;
  set_process(_shaking);
}

void CameraShake::stop() {
  _shaking = false;
  set_process(false);
}

void CameraShake::_ready() {
  // A shake started before the node was ready keeps its processing.
  if (!_shaking) set_process(false);
}

void CameraShake::_process(double delta) {
  if (!_shaking) return;
  _elapsed += delta;
  if (_elapsed >= _duration) {
    // State is cleared before the signal, so a handler may call shake() again without its new
    // shake being switched off here.
    _shaking = false;
    set_process(false);
    finished.emit();
  }
}

double CameraShake::noise(double t, uint64_t channel) const {
  // Value noise: random values at whole steps, eased in between.
  const double x = t * frequency;
  const double i = std::floor(x);
  const double f = x - i;
  const uint64_t base = mix(static_cast<uint64_t>(seed) ^ (_count << 32) ^ (channel << 60));
  // The b of one step is the a of the next, which keeps the curve continuous.
  const double a = hashed(base + static_cast<uint64_t>(static_cast<int64_t>(i)));
  const double b = hashed(base + static_cast<uint64_t>(static_cast<int64_t>(i) + 1));
  const double s = f * f * (3.0 - 2.0 * f);
  return a + (b - a) * s;
}

Vector2 CameraShake::get_offset() const {
  if (!_shaking || _duration <= 0) return {};
  // With strength 12 and duration 0.4, at 0.2 s left is 0.5 and the amplitude 12 * 0.25 = 3.
  const double left = std::clamp(1.0 - _elapsed / _duration, 0.0, 1.0);
  const double amplitude = _strength * left * left;
  return {noise(_elapsed, 1) * amplitude, noise(_elapsed, 2) * amplitude};
}

}  // namespace zad
