#include "effects.h"

#include <cmath>

namespace zad::soundgen {

namespace {

// A bright tick: a burst of band-passed noise over a quickly falling sine.
Buffer tick(double pitch, double length, double noise_amount, uint32_t seed) {
  Buffer b = silence(length);
  Noise noise(seed);
  Oscillator tone(Oscillator::Shape::Sine);
  Filter band(Filter::Mode::Band);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double hz = pitch * (1.0 + 0.6 * std::exp(-t / 0.004));
    const double n = band.process(noise.next(), pitch * 2.2, 2.0) * noise_amount * percussive(t, 0.004, 0.0005);
    b[i] = static_cast<float>(tone.next(hz) * percussive(t, length / 5, 0.0008) + n);
  }
  return b;
}

}  // namespace

// Interface clicks stay dry and short: they answer a press at once and never linger.
Buffer ui_click() {
  Buffer b = tick(1800.0, 0.06, 0.8, 11);
  mix_into(b, tick(900.0, 0.05, 0.2, 12), 0.0, 0.35);
  normalize(b, 0.7);
  fade_edges(b, 0.0, 0.01);
  return b;
}

Buffer ui_soft_click() {
  Buffer b = tick(1100.0, 0.05, 0.3, 21);
  normalize(b, 0.45);
  fade_edges(b, 0.0, 0.01);
  return b;
}

// A wooden creak: a saw whose pitch wanders slowly, through a resonant band-pass, then the latch.
Buffer door_open() {
  const double length = 1.1;
  Buffer b = silence(length);
  Oscillator saw(Oscillator::Shape::Saw);
  Filter band(Filter::Mode::Band), band2(Filter::Mode::Band);
  Noise noise(31);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double hz = 95.0 + 40.0 * std::sin(t * 5.3) + 25.0 * std::sin(t * 13.1 + 1.0) + 60.0 * t;
    const double env = Adsr{0.12, 0.2, 0.7, 0.35}.at(t, length - 0.4);
    const double grain = 0.6 + 0.4 * std::fabs(std::sin(t * 190.0));  // stick-slip of the hinge
    double s = band.process(saw.next(hz), 900.0 + 300.0 * std::sin(t * 3.0), 5.0) * 0.8;
    s += band2.process(noise.next(), 2500.0, 1.5) * 0.05;
    b[i] = static_cast<float>(s * env * grain);
  }
  mix_into(b, tick(700.0, 0.08, 1.0, 32), 0.02, 0.7);  // the latch lets go
  b = reverb(b, 0.25, 0.6);
  normalize(b, 0.8);
  fade_edges(b, 0.002, 0.05);
  return b;
}

// A thud (a low sine falling in pitch, and muffled noise), then the latch clicking in.
Buffer door_close() {
  const double length = 0.9;
  Buffer b = silence(length);
  Oscillator body(Oscillator::Shape::Sine);
  Noise noise(41);
  Filter low(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double hz = 55.0 + 70.0 * std::exp(-t / 0.03);
    double s = body.next(hz) * percussive(t, 0.12, 0.001);
    s += low.process(noise.next(), 400.0 + 2000.0 * std::exp(-t / 0.02), 0.8) * percussive(t, 0.05, 0.001) * 0.9;
    b[i] = static_cast<float>(s);
  }
  mix_into(b, tick(1300.0, 0.05, 1.0, 42), 0.07, 0.4);
  b = reverb(b, 0.3, 0.7);
  normalize(b, 0.85);
  fade_edges(b, 0.0, 0.1);
  return b;
}

// A locked door: the handle is jiggled, six metallic knocks at uneven intervals.
Buffer door_rattle() {
  Buffer b = silence(0.75);
  const double times[] = {0.0, 0.07, 0.15, 0.21, 0.33, 0.41};
  const double pitches[] = {2100, 1700, 2300, 1600, 2000, 1500};
  for (int k = 0; k < 6; ++k) {
    Buffer knock = silence(0.09);
    Noise noise(static_cast<uint32_t>(50 + k));
    Filter ring(Filter::Mode::Band), body(Filter::Mode::Low);
    for (size_t i = 0; i < knock.size(); ++i) {
      const double t = static_cast<double>(i) / RATE;
      const double n = noise.next();
      knock[i] = static_cast<float>(ring.process(n, pitches[k], 12.0) * percussive(t, 0.018, 0.0005) * 0.9 +
                                    body.process(n, 300.0, 0.7) * percussive(t, 0.01, 0.0005));
    }
    mix_into(b, knock, times[k], k % 2 ? 0.7 : 1.0);
  }
  b = reverb(b, 0.2, 0.5);
  normalize(b, 0.75);
  fade_edges(b, 0.0, 0.05);
  return b;
}

// Eyelids: a soft swell of noise with a band-pass sweeping down and up.
Buffer blink_whoosh() {
  const double length = 0.65;
  Buffer b = silence(length);
  Noise noise(61);
  Filter band(Filter::Mode::Band), low(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double x = t / length;
    const double env = std::pow(std::sin(PI * x), 2.0);
    const double cutoff = 400.0 + 1800.0 * std::pow(std::fabs(std::cos(PI * x)), 1.5);
    b[i] = static_cast<float>(low.process(band.process(noise.next(), cutoff, 1.2), 5000.0) * env);
  }
  normalize(b, 0.6);
  return b;
}

// An untuned television: hiss with crackles, looping seamlessly.
Buffer static_noise() {
  const double length = 2.0;
  Buffer b = silence(length + 0.1);
  Noise noise(71), crackle(72);
  Filter high(Filter::Mode::High), low(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    double s = low.process(high.process(noise.next(), 300.0), 9000.0) * 0.5;
    if (crackle.next() > 0.9993) s += crackle.next() * 0.9;
    b[i] = static_cast<float>(s);
  }
  // A cross-fade of the overhang onto the start keeps the loop point silent.
  const size_t n = samples(length), over = b.size() - n;
  for (size_t i = 0; i < over; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(over);
    b[i] = b[i] * w + b[n + i] * (1.0f - w);
  }
  b.resize(n);
  normalize(b, 0.55);
  return b;
}

Buffer typing_tick(int variant) {
  const double pitch[] = {2600.0, 2300.0, 2900.0, 2450.0};
  Buffer b = tick(pitch[variant % 4], 0.035, 0.9, static_cast<uint32_t>(80 + variant));
  normalize(b, 0.5);
  fade_edges(b, 0.0, 0.005);
  return b;
}

// A kettle or radiator letting off steam: a hissing burst that darkens as it fades.
Buffer steam_puff() {
  const double length = 1.0;
  Buffer b = silence(length);
  Noise noise(91);
  Filter high(Filter::Mode::High), low(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double env = percussive(t, 0.25, 0.03) * (1.0 + 0.15 * std::sin(t * 47.0));
    const double s = low.process(high.process(noise.next(), 1200.0), 9000.0 * std::exp(-t / 0.5) + 1500.0);
    b[i] = static_cast<float>(s * env);
  }
  normalize(b, 0.7);
  fade_edges(b, 0.0, 0.1);
  return b;
}

// A car horn outside: two square waves a third apart, muffled, with a short swell and release.
Buffer horn() {
  const double length = 0.8;
  Buffer b = silence(length + 0.1);
  Oscillator a(Oscillator::Shape::Square), c(Oscillator::Shape::Square, 0.3);
  Filter low(Filter::Mode::Low);
  const Adsr env{0.02, 0.05, 0.85, 0.08};
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double vib = 1.0 + 0.004 * std::sin(t * 2 * PI * 6.0);
    const double s = a.next(415.0 * vib) * 0.5 + c.next(523.0 * vib) * 0.5;
    b[i] = static_cast<float>(low.process(static_cast<float>(s), 1800.0, 1.0) * env.at(t, length));
  }
  b = reverb(b, 0.35, 0.8);  // it sounds from the street
  normalize(b, 0.7);
  fade_edges(b, 0.0, 0.05);
  return b;
}

// Picking something up: two bell notes going up a fifth.
Buffer pickup() {
  Buffer b = silence(0.6);
  const int notes[] = {76, 83};
  for (int k = 0; k < 2; ++k) {
    Buffer bell = silence(0.5);
    Oscillator mod(Oscillator::Shape::Sine);
    const double hz = note_hz(notes[k]);
    for (size_t i = 0; i < bell.size(); ++i) {
      const double t = static_cast<double>(i) / RATE;
      const double m = mod.next(hz * 3.5) * 2.0 * std::exp(-t / 0.08);
      bell[i] = static_cast<float>(std::sin(2 * PI * hz * t + m) * percussive(t, 0.15, 0.002));
    }
    mix_into(b, bell, k * 0.08, 1.0);
  }
  b = reverb(b, 0.25, 0.6);
  normalize(b, 0.7);
  fade_edges(b, 0.0, 0.05);
  return b;
}

}  // namespace zad::soundgen
