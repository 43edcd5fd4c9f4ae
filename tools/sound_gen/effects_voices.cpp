/*
 * Renders very short voice blips for two speakers, a clean knock and a rough growl. The variant
 * picks one of four base pitches and also seeds the noise, so variants 1 and 5 share a pitch but
 * not their grain.
 */
#include "effects_voices.h"

#include <cmath>

namespace zad::soundgen {

Buffer narrator_voice(int variant) {
  const double pitch[] = {560.0, 620.0, 530.0, 660.0};
  // The variant must not be negative: % keeps the sign, and the index would fall before the array.
  const double hz0 = pitch[variant % 4];
  const double length = 0.045;
  Buffer b = silence(length);
  Oscillator body(Oscillator::Shape::Triangle);
  Noise noise(static_cast<uint32_t>(300 + variant));
  Filter band(Filter::Mode::Band);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    // Starts a quarter above the base pitch and drops within a few milliseconds, so 560 Hz begins
    // at 700 Hz.
    const double hz = hz0 * (1.0 + 0.25 * std::exp(-t / 0.006));
    const double knock = band.process(noise.next(), hz0 * 3.0, 1.5) * 0.25 * percussive(t, 0.003, 0.0005);
    b[i] = static_cast<float>(body.next(hz) * percussive(t, 0.012, 0.001) + knock);
  }
  normalize(b, 0.4);
  fade_edges(b, 0.0, 0.008);
  return b;
}

Buffer zad_voice(int variant) {
  const double pitch[] = {150.0, 132.0, 168.0, 141.0};
  const double hz0 = pitch[variant % 4];
  const double length = 0.09;
  Buffer b = silence(length);
  Oscillator growl(Oscillator::Shape::Saw);
  Oscillator wobble(Oscillator::Shape::Sine);
  Noise noise(static_cast<uint32_t>(400 + variant));
  Filter low(Filter::Mode::Low), breath(Filter::Mode::Band);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    // The pitch sags as the sound goes, with a fast flutter: a throat, not an instrument.
    const double hz = hz0 * (1.15 - 0.3 * t / length) * (1.0 + 0.04 * wobble.next(31.0));
    const double tone = low.process(growl.next(hz), 900.0 + 1400.0 * std::exp(-t / 0.02), 1.2);
    const double air = breath.process(noise.next(), 700.0, 1.0) * 0.35;
    b[i] = static_cast<float>((tone + air) * percussive(t, 0.03, 0.004));
  }
  normalize(b, 0.55);
  fade_edges(b, 0.002, 0.015);
  return b;
}

}  // namespace zad::soundgen
