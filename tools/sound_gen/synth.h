#pragma once
// Small synthesis kit for the sound generator: oscillators, envelopes, filters, a room reverb and
// buffer helpers. Everything works on mono float buffers at one sample rate; values stay within
// -1..1 after normalize(). Deterministic: noise comes from a seeded generator, so every build
// writes the same files.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zad::soundgen {

constexpr int RATE = 44100;
constexpr double PI = 3.14159265358979323846;

using Buffer = std::vector<float>;

Buffer silence(double seconds);
size_t samples(double seconds);
double note_hz(int midi);  // 69 = A4 = 440 Hz

// Deterministic noise in -1..1.
class Noise {
public:
  explicit Noise(uint32_t seed = 1) : _state(seed ? seed : 1) {}
  float next();

private:
  uint32_t _state;
};

// Phase-accumulating oscillator; saw and square are band-limited (polyBLEP) so that high notes
// do not alias.
class Oscillator {
public:
  enum class Shape { Sine, Triangle, Saw, Square };
  explicit Oscillator(Shape shape, double phase = 0.0) : _shape(shape), _phase(phase) {}
  float next(double hz);

private:
  Shape _shape;
  double _phase;
};

// Attack, decay to sustain, release at `length`; the level at t seconds.
struct Adsr {
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
  double at(double t, double length) const;
};
// Exponential decay from 1 with the given time constant, with a short attack to avoid a click.
double percussive(double t, double decay, double attack = 0.002);

// State-variable filter (Chamberlin, oversampled twice): low, band or high pass.
class Filter {
public:
  enum class Mode { Low, Band, High };
  explicit Filter(Mode mode) : _mode(mode) {}
  float process(float in, double cutoff_hz, double resonance = 0.7);

private:
  Mode _mode;
  double _low = 0.0, _band = 0.0;
};

// Adds `src` into `dst` at `offset` seconds with a gain (growing dst when needed).
void mix_into(Buffer& dst, const Buffer& src, double offset, double gain = 1.0);
// A small room: four feedback combs and two all-passes, blended with the dry signal.
Buffer reverb(const Buffer& in, double mix, double room = 0.8, double damping = 0.4);
// Scales so the loudest sample is `peak`.
void normalize(Buffer& b, double peak = 0.89);
// Fades the first and last `seconds` to zero (no clicks at the ends of one-shot sounds).
void fade_edges(Buffer& b, double in_seconds, double out_seconds);
// Folds everything past `loop_seconds` (reverb tails, release) back onto the start, so the
// buffer loops without a seam, and cuts it to exactly that length.
void wrap_loop(Buffer& b, double loop_seconds);
// Removes a constant offset (keeps a loop seamless, unlike a filter).
void remove_dc(Buffer& b);
// Gentle saturation that keeps sums of voices from clipping hard.
void soft_clip(Buffer& b, double drive = 1.0);

}  // namespace zad::soundgen
