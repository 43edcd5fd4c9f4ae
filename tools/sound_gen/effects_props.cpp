#include "effects_props.h"

#include <cmath>

namespace zad::soundgen {

namespace {

// A short knock of a hollow body: a falling sine with a noisy edge.
Buffer knock(double pitch, double length, double decay, uint32_t seed, double noise_amount = 0.5) {
  Buffer b = silence(length);
  Oscillator body(Oscillator::Shape::Sine);
  Noise noise(seed);
  Filter band(Filter::Mode::Band);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double hz = pitch * (1.0 + 0.3 * std::exp(-t / 0.01));
    double s = body.next(hz) * percussive(t, decay, 0.001);
    s += band.process(noise.next(), pitch * 3.0, 1.2) * noise_amount * percussive(t, decay / 3, 0.0005);
    b[i] = static_cast<float>(s);
  }
  return b;
}

// Cardboard rubbing: low-passed noise with a rough, slowly wandering level.
Buffer shuffle(double length, uint32_t seed, double brightness) {
  Buffer b = silence(length);
  Noise noise(seed), wobble(seed + 7);
  Filter low(Filter::Mode::Low), band(Filter::Mode::Band);
  double level = 0.0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    level += (std::fabs(wobble.next()) - level) * 0.0008;
    const double env = Adsr{0.05, 0.1, 0.8, 0.15}.at(t, length - 0.15);
    double s = low.process(noise.next(), brightness, 0.6) * 0.8;
    s += band.process(noise.next(), brightness * 2.5, 2.0) * 0.25;
    b[i] = static_cast<float>(s * env * (0.3 + level * 1.4));
  }
  return b;
}

}  // namespace

// Boxes opened and emptied: cardboard shuffled, a strip of tape torn off, a few things set down.
Buffer unpacking() {
  const double length = 2.2;
  Buffer b = silence(length);
  mix_into(b, shuffle(0.9, 101, 900.0), 0.0, 0.8);
  // Tape: bright noise with a fast stutter that speeds up as it comes away.
  Buffer tape = silence(0.45);
  Noise noise(102);
  Filter high(Filter::Mode::High);
  for (size_t i = 0; i < tape.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double stutter = 0.5 + 0.5 * std::sin(2 * PI * (60.0 + 140.0 * t) * t);
    tape[i] =
        static_cast<float>(high.process(noise.next(), 2500.0, 0.9) * stutter * Adsr{0.01, 0.1, 0.8, 0.1}.at(t, 0.35));
  }
  mix_into(b, tape, 0.55, 0.6);
  mix_into(b, shuffle(0.7, 103, 700.0), 1.0, 0.6);
  mix_into(b, knock(180.0, 0.3, 0.06, 104), 1.35, 0.7);
  mix_into(b, knock(240.0, 0.3, 0.05, 105), 1.6, 0.5);
  mix_into(b, knock(150.0, 0.4, 0.08, 106), 1.85, 0.8);
  b = reverb(b, 0.2, 0.5);
  normalize(b, 0.75);
  fade_edges(b, 0.01, 0.1);
  return b;
}

// A wall clock: a bright tick and a slightly lower tock, half a second apart, looping every second.
Buffer clock_tick() {
  Buffer b = silence(1.0);
  mix_into(b, knock(2600.0, 0.05, 0.006, 111, 0.8), 0.0, 0.8);
  mix_into(b, knock(2100.0, 0.05, 0.007, 112, 0.8), 0.5, 0.65);
  b = reverb(b, 0.15, 0.4);
  wrap_loop(b, 1.0);
  remove_dc(b);
  normalize(b, 0.5);
  return b;
}

// A round pen rolling on wood: a rumble that rises as it speeds up, with the faint click of its
// clip every turn.
Buffer pen_roll() {
  const double length = 1.8;
  Buffer b = silence(length);
  Noise noise(121);
  Filter band(Filter::Mode::Band);
  double turn = 0.0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double speed = 3.0 + 5.0 * t;  // turns a second
    turn += speed / RATE;
    const double env = Adsr{0.1, 0.2, 0.9, 0.2}.at(t, length - 0.2);
    double s = band.process(noise.next(), 300.0 + 200.0 * t, 3.0) * 0.7;
    s *= 0.7 + 0.3 * std::sin(2 * PI * turn);
    b[i] = static_cast<float>(s * env);
  }
  for (double t = 0.15; t < length - 0.2; t += 1.0 / (3.0 + 5.0 * t))
    mix_into(b, knock(3200.0, 0.02, 0.003, 122, 1.0), t, 0.15);
  normalize(b, 0.6);
  fade_edges(b, 0.01, 0.05);
  return b;
}

// The pen lands on the floor: a sharp plastic clack, two smaller bounces and a short roll.
Buffer pen_falling() {
  Buffer b = silence(1.0);
  mix_into(b, knock(1900.0, 0.12, 0.02, 131, 1.2), 0.0, 1.0);
  mix_into(b, knock(2300.0, 0.1, 0.015, 132, 1.0), 0.18, 0.5);
  mix_into(b, knock(2500.0, 0.08, 0.01, 133, 1.0), 0.3, 0.3);
  mix_into(b, shuffle(0.4, 134, 1500.0), 0.35, 0.15);
  b = reverb(b, 0.3, 0.6);
  normalize(b, 0.8);
  fade_edges(b, 0.001, 0.1);
  return b;
}

}  // namespace zad::soundgen
