/*
 * Layers impacts, grit and tones into three object sounds. The helpers each return a separate
 * buffer holding one raw element, and the public functions lay these over a longer silent buffer
 * with mix_into, giving each a start time and a gain. Reverb, normalize and edge fades then run on
 * the whole mix, so the gains matter only relative to each other.
 */
#include "effects_objects.h"

#include <cmath>

namespace zad::soundgen {

namespace {

// Struck metal: a few inharmonic partials that ring out.
Buffer clank(double hz, double length, double decay) {
  Buffer b = silence(length);
  const double ratios[] = {1.0, 2.76, 5.40, 8.93};
  const double gains[] = {1.0, 0.6, 0.35, 0.2};
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    double s = 0.0;
    // Higher partials die sooner: with a decay of 0.18 the four get 0.18, 0.11, 0.08 and 0.06, so
    // the ring starts bright and ends near the base pitch.
    for (int k = 0; k < 4; ++k)
      s += gains[k] * std::sin(2 * PI * hz * ratios[k] * t) * percussive(t, decay / (1 + k * 0.6), 0.0005);
    b[i] = static_cast<float>(s);
  }
  return b;
}

// A dull blow: a falling low sine under a burst of low-passed noise.
Buffer thud(double hz, double length, double decay, uint32_t seed) {
  Buffer b = silence(length);
  Noise noise(seed);
  Filter low(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    // The factor starts at 2.5 and settles towards 1 with a 20 ms time constant, so a 58 Hz thud
    // begins at 145 Hz. That quick drop gives the blow its punch.
    const double f = hz * (1.0 + 1.5 * std::exp(-t / 0.02));
    double s = std::sin(2 * PI * f * t) * percussive(t, decay, 0.001);
    s += low.process(noise.next(), 900.0, 0.7) * 0.8 * percussive(t, decay / 2, 0.0005);
    b[i] = static_cast<float>(s);
  }
  return b;
}

// Grit: short band-passed noise grains scattered over `length`, thinning out.
Buffer crumble(double length, double density, double centre, uint32_t seed) {
  Buffer b = silence(length);
  Noise noise(seed), when(seed + 11);
  Filter band(Filter::Mode::Band);
  const size_t n = b.size();
  double level = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double thinning = std::exp(-t / (length * 0.45));
    // A grain starts when the random value passes a threshold, which is 0.996 at first for a
    // density of 40 and climbs as the grit thins out. A new grain replaces the level instead of
    // adding to it, so dense grit cannot pile up.
    if (std::fabs(when.next()) > 1.0 - density * thinning * 0.0001) level = 0.6 + 0.4 * std::fabs(when.next());
    // Per-sample decay: a grain falls to half its level in about 460 samples.
    level *= 0.9985;
    b[i] = static_cast<float>(band.process(noise.next(), centre, 1.4) * level);
  }
  return b;
}

}  // namespace

Buffer hammer_pickup() {
  Buffer b = silence(0.9);
  mix_into(b, clank(410.0, 0.6, 0.18), 0.0, 0.7);
  // The head dragged across the lid.
  Buffer scrape = silence(0.25);
  Noise noise(301);
  Filter band(Filter::Mode::Band);
  for (size_t i = 0; i < scrape.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    scrape[i] = static_cast<float>(band.process(noise.next(), 2200.0 + 1800.0 * t, 3.0) *
                                   Adsr{0.02, 0.05, 0.7, 0.08}.at(t, 0.17));
  }
  mix_into(b, scrape, 0.12, 0.45);
  mix_into(b, thud(160.0, 0.3, 0.05, 302), 0.42, 0.35);
  b = reverb(b, 0.2, 0.5);
  normalize(b, 0.75);
  fade_edges(b, 0.0, 0.05);
  return b;
}

Buffer wall_break() {
  const double length = 2.4;
  Buffer b = silence(length);
  mix_into(b, thud(58.0, 0.9, 0.25, 401), 0.0, 1.0);
  mix_into(b, crumble(0.5, 40.0, 2600.0, 402), 0.01, 0.6);  // the crack
  mix_into(b, crumble(1.8, 12.0, 900.0, 403), 0.08, 0.7);   // plaster pouring
  // Bricks landing one after the other.
  const double drops[] = {0.35, 0.62, 0.8, 1.15, 1.5};
  // Each brick is higher and quieter than the one before, from 120 Hz at 0.45 to 220 Hz at 0.21,
  // and has its own seed so that the noise differs. The last ends at 1.75 s, inside the 2.4 s
  // buffer.
  for (int k = 0; k < 5; ++k) mix_into(b, thud(120.0 + 25.0 * k, 0.25, 0.05, 410 + k), drops[k], 0.45 - 0.06 * k);
  b = reverb(b, 0.3, 0.75, 0.5);
  normalize(b, 0.85);
  fade_edges(b, 0.0, 0.2);
  return b;
}

Buffer middle_window_sting() {
  const double length = 3.2;
  Buffer b = silence(length);
  // A low cluster that swells and beats against itself.
  const int notes[] = {40, 41, 47};
  for (int k = 0; k < 3; ++k) {
    Oscillator osc(Oscillator::Shape::Triangle, 0.2 * k);
    Buffer voice = silence(length);
    for (size_t i = 0; i < voice.size(); ++i) {
      const double t = static_cast<double>(i) / RATE;
      voice[i] = static_cast<float>(osc.next(note_hz(notes[k]) * (1.0 + 0.002 * std::sin(2 * PI * 0.3 * t))) *
                                    Adsr{1.2, 0.6, 0.6, 0.9}.at(t, length - 0.9));
    }
    mix_into(b, voice, 0.0, 0.45);
  }
  // A thin glassy tone, like a wet finger on a rim.
  Buffer glass = silence(length - 0.4);
  for (size_t i = 0; i < glass.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double hz = note_hz(88) * (1.0 + 0.004 * std::sin(2 * PI * 5.0 * t));
    glass[i] = static_cast<float>(std::sin(2 * PI * hz * t) * Adsr{0.8, 0.5, 0.5, 1.0}.at(t, length - 1.6));
  }
  mix_into(b, glass, 0.4, 0.18);
  b = reverb(b, 0.4, 0.85, 0.3);
  // Clipping depends on the level going in, so it runs before normalize, which then sets the final
  // loudness.
  soft_clip(b, 1.2);
  normalize(b, 0.7);
  fade_edges(b, 0.05, 0.3);
  return b;
}

}  // namespace zad::soundgen
