/*
 * Combines a synthetic bleat with noise and low tones for the sheep scenes. The bleat helper
 * returns a complete buffer: the wrong answer builds straight on top of it and takes its length,
 * while the big sheep mixes it into a longer swell. All three public sounds finish with reverb,
 * normalize and edge fades, in that order.
 */
#include "effects_sheep.h"

#include <cmath>

namespace zad::soundgen {

namespace {

// A bleat: a buzzy voice whose pitch wavers fast, through a vowel-like band.
Buffer bleat(double pitch, double length, double fall, uint32_t seed) {
  Buffer b = silence(length);
  Oscillator voice(Oscillator::Shape::Saw);
  Noise breath(seed);
  Filter formant(Filter::Mode::Band), low(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double vibrato = 1.0 + 0.06 * std::sin(2 * PI * 24.0 * t);
    // With a fall of 0.35, a 330 Hz bleat sinks to about 215 Hz, while the 24 Hz vibrato swings it
    // by 6 percent either way.
    const double hz = pitch * vibrato * (1.0 - fall * t / length);
    const double env = Adsr{0.03, 0.08, 0.75, 0.12}.at(t, length - 0.12);
    double s = formant.process(voice.next(hz), 900.0 - 300.0 * t / length, 2.2) * 0.8;
    s += low.process(voice.next(hz * 0.5), 500.0) * 0.2 + breath.next() * 0.03;
    b[i] = static_cast<float>(s * env);
  }
  return b;
}

}  // namespace

Buffer sheep_jump() {
  const double length = 0.9;
  Buffer b = silence(length);
  Noise noise(401);
  Filter band(Filter::Mode::Band), thump(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    // Air past the wool: a band of noise that rises and falls with the arc.
    const double arc = std::sin(PI * std::min(1.0, t / 0.6));
    double s = band.process(noise.next(), 500.0 + 900.0 * arc, 1.4) * 0.5 * arc;
    // Landing on the grass.
    if (t > 0.55) s += thump.process(noise.next(), 140.0, 0.8) * 1.6 * percussive(t - 0.55, 0.07, 0.004);
    b[i] = static_cast<float>(s);
  }
  b = reverb(b, 0.2, 0.5);
  normalize(b, 0.55);
  fade_edges(b, 0.01, 0.08);
  return b;
}

Buffer sheep_wrong() {
  Buffer b = bleat(330.0, 0.55, 0.35, 411);
  Oscillator buzz(Oscillator::Shape::Square);
  Filter low(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    b[i] += static_cast<float>(low.process(buzz.next(92.0), 400.0) * 0.25 * percussive(t, 0.25, 0.005));
  }
  b = reverb(b, 0.15, 0.4);
  normalize(b, 0.6);
  fade_edges(b, 0.005, 0.06);
  return b;
}

Buffer big_sheep() {
  const double length = 1.6;
  Buffer b = silence(length);
  Oscillator swell(Oscillator::Shape::Sine), body(Oscillator::Shape::Triangle);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double rise = std::min(1.0, t / 0.8);
    const double env = rise * (t > 1.2 ? std::max(0.0, (length - t) / 0.4) : 1.0);
    // Squaring the rise holds the pitch low at first: 100 Hz at 0.4 s, then 220 Hz from 0.8 s on.
    const double hz = 60.0 + 160.0 * rise * rise;
    b[i] = static_cast<float>((swell.next(hz) * 0.6 + body.next(hz * 2.0) * 0.2) * env);
  }
  // The bleat runs from 0.75 s to 1.55 s, so it enters as the swell peaks and carries on while the
  // swell fades from 1.2 s.
  mix_into(b, bleat(150.0, 0.8, 0.2, 421), 0.75, 0.9);
  b = reverb(b, 0.3, 0.8);
  normalize(b, 0.7);
  fade_edges(b, 0.02, 0.15);
  return b;
}

}  // namespace zad::soundgen
