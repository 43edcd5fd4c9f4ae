/*
 * Makes the sounds of moving about a room from filtered noise and short sines. Footsteps are three
 * separately rendered steps mixed at fixed times and then given reverb, while the look shift is
 * one continuous loop whose envelope shapes both of its layers.
 */
#include "effects_rooms.h"

#include <cmath>

namespace zad::soundgen {

namespace {

// One step: the heel's low knock on a board, then the sole's short scuff.
Buffer step(double hz, uint32_t seed) {
  Buffer b = silence(0.22);
  Noise noise(seed);
  Filter low(Filter::Mode::Low), band(Filter::Mode::Band);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double knock = std::sin(2 * PI * hz * (1.0 + 0.6 * std::exp(-t / 0.01)) * t) * percussive(t, 0.035, 0.001);
    // One noise value per sample feeds both filters, so the body and the scuff come from the same
    // grit.
    const double n = noise.next();
    const double body = low.process(n, 500.0, 0.8) * percussive(t, 0.03, 0.001);
    // The comparison mutes the scuff for the first 50 ms, where percussive is given a negative
    // time.
    const double scuff = band.process(n, 1800.0, 1.5) * percussive(t - 0.05, 0.04, 0.01) * (t > 0.05 ? 1.0 : 0.0);
    b[i] = static_cast<float>(knock * 0.8 + body * 0.9 + scuff * 0.25);
  }
  return b;
}

}  // namespace

Buffer footsteps() {
  Buffer b = silence(1.05);
  mix_into(b, step(95.0, 811), 0.0, 0.9);
  mix_into(b, step(105.0, 812), 0.34, 0.8);
  mix_into(b, step(100.0, 813), 0.66, 0.55);
  b = reverb(b, 0.15, 0.4);
  normalize(b, 0.6);
  fade_edges(b, 0.0, 0.06);
  return b;
}

Buffer look_shift() {
  const double length = 0.5;
  Buffer b = silence(length);
  Noise noise(821), rustle(822);
  Filter band(Filter::Mode::Band), low(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double x = t / length;
    // x stays below 1, which keeps the sine from going negative; pow with an exponent of 1.5 would
    // return NaN for a negative base.
    const double env = std::pow(std::sin(PI * x), 1.5);
    const double air = band.process(noise.next(), 700.0 + 900.0 * x, 1.0) * env;
    const double cloth = low.process(rustle.next(), 350.0, 0.9) * env * (0.5 + 0.5 * std::sin(2 * PI * 9.0 * t));
    b[i] = static_cast<float>(air * 0.7 + cloth * 0.5);
  }
  normalize(b, 0.45);
  return b;
}

}  // namespace zad::soundgen
