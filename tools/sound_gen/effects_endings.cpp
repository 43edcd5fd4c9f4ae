#include "effects_endings.h"

#include <cmath>

namespace zad::soundgen {

// Soft knocks: a low thump with a glassy ring on top, three times, the last one harder.
Buffer glass_tap() {
  Buffer b = silence(1.6);
  Noise noise(901);
  Filter low(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    double s = 0;
    int k = 0;
    for (double at : {0.0, 0.35, 0.9}) {
      const double g = k++ == 2 ? 1.0 : 0.6;
      if (t < at) continue;
      const double u = t - at;
      s += g * percussive(u, 0.05, 0.001) *
           (0.7 * low.process(noise.next(), 400.0) + 0.5 * std::sin(2 * PI * 110.0 * u));
      s += g * 0.25 * percussive(u, 0.25) * (std::sin(2 * PI * 2350.0 * u) + 0.5 * std::sin(2 * PI * 3710.0 * u));
    }
    b[i] = static_cast<float>(s);
  }
  b = reverb(b, 0.25, 0.6, 0.5);
  normalize(b, 0.7);
  fade_edges(b, 0.0, 0.1);
  return b;
}

// A blow like a sack hitting a window, then bursting glass: many short bright rings scattered
// over two seconds, thinning out.
Buffer glass_slam() {
  Buffer b = silence(2.4);
  Noise noise(913), pick(17);
  Filter low(Filter::Mode::Low), high(Filter::Mode::High);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    double s = 1.0 * percussive(t, 0.12, 0.001) * low.process(noise.next(), 300.0);
    s += 0.6 * percussive(t, 0.35, 0.002) * high.process(noise.next(), 3000.0);
    b[i] = static_cast<float>(s);
  }
  for (int shard = 0; shard < 40; ++shard) {
    const double at = 0.05 + std::pow((pick.next() + 1.0) * 0.5, 2.0) * 2.0;
    const double hz = 2500.0 + (pick.next() + 1.0) * 2500.0;
    Buffer ring = silence(0.3);
    for (size_t i = 0; i < ring.size(); ++i) {
      const double u = static_cast<double>(i) / RATE;
      ring[i] = static_cast<float>(percussive(u, 0.06, 0.0005) * std::sin(2 * PI * hz * u));
    }
    mix_into(b, ring, at, 0.25 * (1.0 - at / 2.4));
  }
  b = reverb(b, 0.3, 0.7, 0.4);
  normalize(b, 0.85);
  fade_edges(b, 0.0, 0.2);
  return b;
}

// Squelches: low-passed noise bursts whose cutoff slides down, plus drips (a quick rising blip).
Buffer slimy_loop() {
  const double length = 4.0;
  Buffer b = silence(length + 0.5);
  Noise noise(929);
  Filter band(Filter::Mode::Band);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    double s = 0;
    for (double at : {0.0, 0.7, 1.5, 2.1, 2.9, 3.4}) {
      if (t < at || t > at + 0.5) continue;
      const double u = t - at;
      s += 0.8 * std::sin(PI * u / 0.5) * band.process(noise.next(), 900.0 - 1200.0 * u, 2.5);
    }
    for (double at : {0.4, 1.2, 2.5, 3.7}) {
      if (t < at) continue;
      const double u = t - at;
      s += 0.4 * percussive(u, 0.04) * std::sin(2 * PI * (600.0 + 2400.0 * u) * u);
    }
    b[i] = static_cast<float>(s);
  }
  wrap_loop(b, length);
  remove_dc(b);
  normalize(b, 0.6);
  return b;
}

// The pipes charging: a whine that climbs from 80 Hz to 1.2 kHz, with crackles getting denser.
Buffer charging() {
  const double length = 6.0;
  Buffer b = silence(length);
  Noise noise(937);
  Oscillator whine(Oscillator::Shape::Saw);
  Filter band(Filter::Mode::Band), low(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double u = t / length;
    double s = 0.35 * std::min(1.0, t / 0.5) * low.process(whine.next(80.0 * std::pow(15.0, u)), 3000.0);
    const double crackle_rate = 3.0 + 30.0 * u * u;
    const double phase = std::fmod(t * crackle_rate, 1.0);
    s += 0.5 * u * percussive(phase / crackle_rate, 0.008, 0.0005) * band.process(noise.next(), 5000.0, 0.5);
    b[i] = static_cast<float>(s);
  }
  normalize(b, 0.75);
  fade_edges(b, 0.05, 0.05);
  return b;
}

// A crack of bright noise and a low thud, then a buzz that dies away.
Buffer zap() {
  Buffer b = silence(1.8);
  Noise noise(941);
  Oscillator buzz(Oscillator::Shape::Square);
  Filter high(Filter::Mode::High), low(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    double s = 1.0 * percussive(t, 0.05, 0.0005) * high.process(noise.next(), 2000.0);
    s += 0.8 * percussive(t, 0.15) * std::sin(2 * PI * 55.0 * t);
    s += 0.3 * percussive(t, 0.5) * low.process(buzz.next(100.0 + 20.0 * std::sin(t * 60.0)), 1500.0);
    b[i] = static_cast<float>(s);
  }
  soft_clip(b, 1.5);
  b = reverb(b, 0.2, 0.6, 0.5);
  normalize(b, 0.9);
  fade_edges(b, 0.0, 0.2);
  return b;
}

// Television static: band-limited noise with a hum under it.
Buffer tv_static() {
  Buffer b = silence(1.0);
  Noise noise(953);
  Filter band(Filter::Mode::Band);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    b[i] = static_cast<float>(0.7 * band.process(noise.next(), 3500.0, 0.4) + 0.08 * std::sin(2 * PI * 50.0 * t));
  }
  normalize(b, 0.6);
  fade_edges(b, 0.02, 0.1);
  return b;
}

// A groan: a buzzy low voice (a saw through two moving formants) falling, then rising at the end
// like a question.
Buffer game_over_voice() {
  const double length = 2.6;
  Buffer b = silence(length);
  Oscillator voice(Oscillator::Shape::Saw);
  Filter f1(Filter::Mode::Band), f2(Filter::Mode::Band);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double pitch = t < 1.9 ? 110.0 - 30.0 * (t / 1.9) : 80.0 + 60.0 * (t - 1.9) / 0.7;
    const double src = voice.next(pitch * (1.0 + 0.01 * std::sin(t * 30.0)));
    const double open = 0.5 + 0.5 * std::sin(PI * t / length);
    const double s = f1.process(src, 400.0 + 300.0 * open, 3.0) + 0.6 * f2.process(src, 1100.0 + 500.0 * open, 4.0);
    b[i] = static_cast<float>(s * std::min(1.0, t / 0.1));
  }
  b = reverb(b, 0.25, 0.7, 0.5);
  normalize(b, 0.75);
  fade_edges(b, 0.0, 0.3);
  return b;
}

}  // namespace zad::soundgen
