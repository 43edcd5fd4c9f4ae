#include "effects_title.h"

#include <cmath>

namespace zad::soundgen {

// A heavy lever thrown, then a motor that winds up from nothing to a steady hum with its
// harmonics, two relay clicks as the lights come on, and steam let off at the end.
Buffer engine_start() {
  const double length = 4.2;
  Buffer b = silence(length);
  Noise noise(311);
  Oscillator motor(Oscillator::Shape::Saw), sub(Oscillator::Shape::Sine);
  Filter motor_low(Filter::Mode::Low), clunk_low(Filter::Mode::Low), hiss_high(Filter::Mode::High);
  double phase_hz = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    double s = 0;
    // The lever: a low thud with a little rattle.
    const double clunk = percussive(t, 0.09, 0.001);
    s += 0.9 * clunk * clunk_low.process(noise.next(), 260.0) + 0.5 * clunk * std::sin(2 * PI * 62.0 * t);
    // The motor winds up over two seconds to 55 Hz, wobbling as it catches.
    if (t > 0.25) {
      const double u = t - 0.25;
      const double spin = 1.0 - std::exp(-u / 0.7);
      phase_hz = 8.0 + 47.0 * spin + 1.5 * std::sin(u * 2 * PI * 3.0) * (1.0 - spin);
      const double level = std::min(1.0, u / 0.4) * (t > length - 0.6 ? (length - t) / 0.6 : 1.0);
      const double cutoff = 180.0 + 1400.0 * spin;
      s += 0.45 * level * motor_low.process(motor.next(phase_hz), cutoff, 0.9);
      s += 0.35 * level * sub.next(phase_hz * 0.5);
    }
    // Relays as the lights come on.
    for (double at : {1.6, 1.75}) {
      if (t >= at) s += 0.5 * percussive(t - at, 0.012, 0.0005) * noise.next();
    }
    // Steam let off.
    if (t > 2.3) {
      const double u = t - 2.3;
      const double env = std::min(1.0, u / 0.15) * std::exp(-u / 0.6);
      s += 0.35 * env * hiss_high.process(noise.next(), 2500.0);
    }
    b[i] = static_cast<float>(s);
  }
  soft_clip(b, 1.2);
  b = reverb(b, 0.18, 0.6, 0.5);
  normalize(b, 0.8);
  fade_edges(b, 0.0, 0.2);
  return b;
}

// A crackle: a few sharp bursts of bright noise over a buzzing tone.
Buffer electric_charge() {
  const double length = 0.6;
  Buffer b = silence(length);
  Noise noise(733);
  Oscillator buzz(Oscillator::Shape::Square);
  Filter band(Filter::Mode::Band);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    double s = 0.25 * percussive(t, 0.2, 0.005) * buzz.next(120.0 + 30.0 * std::sin(t * 90.0));
    for (double at : {0.0, 0.07, 0.16, 0.3}) {
      if (t >= at) s += 0.8 * percussive(t - at, 0.018, 0.0005) * band.process(noise.next(), 4200.0, 0.5);
    }
    b[i] = static_cast<float>(s);
  }
  normalize(b, 0.7);
  fade_edges(b, 0.0, 0.05);
  return b;
}

}  // namespace zad::soundgen
