/*
 * Builds the night sounds sample by sample from noise, oscillators and filters, each in a new
 * buffer returned by value. Two helpers add creaks and breaths into a buffer the caller has
 * already sized, and the other functions place them on a timeline or run a loop of their own.
 * Shaping comes first, then reverb where it is used, then normalize, so the final level is set on
 * the finished mix; edge fades, where present, come last.
 */
#include "effects_night.h"

#include <cmath>

namespace zad::soundgen {

namespace {

// A creak: a rough, slowly gliding buzz through a narrow band, like wood or a knuckle.
void creak(Buffer& b, double at, double length, double hz, double glide, uint32_t seed, double gain) {
  // Adds to what b already holds and stops at its end, so a creak placed too late is cut off
  // instead of written past the buffer. A glide of 0.4 takes 70 Hz up to 98 Hz over the length; a
  // negative glide lets the pitch sink.
  Oscillator saw(Oscillator::Shape::Saw);
  Noise grit(seed);
  Filter band(Filter::Mode::Band);
  const size_t start = samples(at);
  for (size_t i = 0; i < samples(length) && start + i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double rough = 1.0 + 0.3 * grit.next();
    const double env = std::sin(PI * t / length);
    const double s = band.process(saw.next(hz * (1.0 + glide * t / length) * rough), hz * 3.0, 3.0);
    b[start + i] += static_cast<float>(s * env * gain);
  }
}

// Breath: band-passed noise that swells and sinks.
void breath(Buffer& b, double at, double length, double centre, uint32_t seed, double gain) {
  Noise noise(seed);
  Filter band(Filter::Mode::Band);
  const size_t start = samples(at);
  for (size_t i = 0; i < samples(length) && start + i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    // Squaring the half sine makes both ends of the swell gentler. The band centre follows the
    // same curve, so a breath at 500 Hz brightens to 700 Hz midway and returns.
    const double env = std::pow(std::sin(PI * t / length), 2.0);
    b[start + i] += static_cast<float>(band.process(noise.next(), centre + 200.0 * env, 1.2) * env * gain);
  }
}

}  // namespace

Buffer night_ambience() {
  const double length = 8.0;
  Buffer b = silence(length);
  Oscillator hum(Oscillator::Shape::Sine), hum2(Oscillator::Shape::Sine);
  Noise air(901);
  Filter low(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    // One full sine cycle spans the 8 s, so the swell, which moves between 0.2 and 1.0, ends at
    // the value it began with.
    const double swell = 0.6 + 0.4 * std::sin(2 * PI * t / length);
    double s = hum.next(55.0) * 0.25 + hum2.next(55.0 * 1.498) * 0.08;
    s += low.process(air.next(), 300.0 + 120.0 * swell) * 0.5 * swell;
    b[i] = static_cast<float>(s);
  }
  wrap_loop(b, 0.5);
  normalize(b, 0.3);
  return b;
}

Buffer zad_breath() {
  Buffer b = silence(3.2);
  breath(b, 0.0, 1.4, 500.0, 911, 1.0);
  breath(b, 1.5, 1.6, 380.0, 912, 0.9);
  b = reverb(b, 0.25, 0.6);
  normalize(b, 0.5);
  fade_edges(b, 0.02, 0.2);
  return b;
}

Buffer zad_stretch() {
  Buffer b = silence(2.2);
  creak(b, 0.05, 0.35, 70.0, 0.4, 921, 0.8);
  creak(b, 0.5, 0.5, 55.0, -0.3, 922, 0.9);
  creak(b, 1.1, 0.25, 90.0, 0.6, 923, 0.6);
  breath(b, 1.3, 0.8, 420.0, 924, 0.5);
  b = reverb(b, 0.2, 0.5);
  normalize(b, 0.6);
  fade_edges(b, 0.01, 0.15);
  return b;
}

Buffer zad_rise() {
  Buffer b = silence(3.0);
  Noise cloth(931);
  Filter high(Filter::Mode::High);
  // This bound is not checked against b; it holds because 1.4 s is shorter than the 3 s buffer.
  for (size_t i = 0; i < samples(1.4); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double env = std::sin(PI * t / 1.4) * (0.6 + 0.4 * std::sin(2 * PI * 5.0 * t));
    b[i] += static_cast<float>(high.process(cloth.next(), 2500.0) * env * 0.5);
  }
  creak(b, 0.6, 0.6, 48.0, 0.2, 932, 0.7);
  breath(b, 1.3, 1.6, 360.0, 933, 1.0);
  b = reverb(b, 0.3, 0.7);
  normalize(b, 0.6);
  fade_edges(b, 0.01, 0.25);
  return b;
}

Buffer reveal_sting() {
  const double length = 2.2;
  Buffer b = silence(length);
  Oscillator a(Oscillator::Shape::Saw), c(Oscillator::Shape::Saw), d(Oscillator::Shape::Sine);
  Filter low(Filter::Mode::Low);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    // A squared rise reaches 1 at 1.9 s, then a linear drop hits zero within 30 ms and the max
    // holds it there. The envelope also opens the filter: at 0.95 s it is 0.25 and the cutoff 800
    // Hz.
    const double env = t < 1.9 ? std::pow(t / 1.9, 2.0) : std::max(0.0, 1.0 - (t - 1.9) / 0.03);
    double s = a.next(note_hz(45)) * 0.4 + c.next(note_hz(46)) * 0.4 + d.next(note_hz(33)) * 0.6;
    s = low.process(static_cast<float>(s), 200.0 + 2400.0 * env);
    b[i] = static_cast<float>(s * env);
  }
  normalize(b, 0.7);
  return b;
}

Buffer bed_creak() {
  Buffer b = silence(1.2);
  creak(b, 0.0, 0.5, 62.0, 0.5, 941, 1.0);
  creak(b, 0.45, 0.6, 58.0, -0.4, 942, 0.7);
  b = reverb(b, 0.2, 0.5);
  normalize(b, 0.55);
  fade_edges(b, 0.005, 0.1);
  return b;
}

Buffer night4_game_over_voice() {
  const double length = 2.6;
  Buffer b = silence(length);
  Oscillator voice(Oscillator::Shape::Saw);
  Filter formant(Filter::Mode::Band);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    // The pitch sinks from 110 Hz to 71.5 Hz by the end, with a 5 Hz vibrato of 2 percent on top.
    const double hz = 110.0 * (1.0 - 0.35 * t / length) * (1.0 + 0.02 * std::sin(2 * PI * 5.0 * t));
    const double env = Adsr{0.2, 0.3, 0.8, 0.8}.at(t, length - 0.8);
    b[i] = static_cast<float>(formant.process(voice.next(hz), 600.0 - 250.0 * t / length, 2.0) * env);
  }
  b = reverb(b, 0.35, 0.8);
  normalize(b, 0.6);
  fade_edges(b, 0.02, 0.3);
  return b;
}

}  // namespace zad::soundgen
