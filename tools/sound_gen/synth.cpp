/*
 * Provides the building blocks that instruments run once per sample (noise, oscillators,
 * envelopes, filter) and the operations that work on a whole buffer. Noise, Oscillator and Filter
 * carry state from one call to the next, so each voice needs its own object and must be called
 * once per sample in order; the envelopes depend only on the time passed in. A finished part is
 * added to a track with mix_into, which may lengthen it. For a loop, reverb comes before
 * wrap_loop, because the fold needs the tail that reverb appends.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace zad::soundgen {

// Rounds to the nearest sample and treats negative times as zero: 0.05 s gives 2205.
size_t samples(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * RATE + 0.5); }

Buffer silence(double seconds) { return Buffer(samples(seconds), 0.0f); }

// Twelve semitones double the frequency, so note 81 is 880 Hz and note 57 is 220 Hz.
double note_hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A state of zero would stay zero for good, which is why the constructor turns seed 0 into 1.
float Noise::next() {
  // xorshift32
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return static_cast<float>(static_cast<double>(_state) / 2147483648.0 - 1.0);
}

namespace {
// Smooths the jump at phase 0 over one sample step on either side. It rises from 0 to 1 just
// before the wrap, then from -1 back to 0 just after it. Subtracted from the saw, it brings both
// sides of the jump to 0 instead of 1 and -1.
double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

float Oscillator::next(double hz) {
  const double dt = hz / RATE;
  double v = 0.0;
  switch (_shape) {
    case Shape::Sine:
      v = std::sin(2.0 * PI * _phase);
      break;
    case Shape::Saw:
      v = 2.0 * _phase - 1.0 - poly_blep(_phase, dt);
      break;
    case Shape::Square: {
      v = _phase < 0.5 ? 1.0 : -1.0;
      v += poly_blep(_phase, dt);
      // The square also falls at phase 0.5. Shifting by half a cycle moves that edge to 0, and the
      // minus sign turns the correction downwards.
      v -= poly_blep(std::fmod(_phase + 0.5, 1.0), dt);
      break;
    }
    case Shape::Triangle:
      // Harmonics fall off with the square of their number: aliasing stays far below hearing.
      v = 4.0 * std::fabs(_phase - 0.5) - 1.0;
      break;
  }
  _phase += dt;
  // One subtraction is enough as long as hz stays below RATE.
  if (_phase >= 1.0) _phase -= 1.0;
  return static_cast<float>(v);
}

// With attack or decay at 0 its branch is not entered, so there is no division by zero. Release
// has no such guard and must be above 0.
double Adsr::at(double t, double length) const {
  if (t < 0.0) return 0.0;
  auto held = [&](double x) {
    if (x < attack) return x / attack;
    if (x < attack + decay) return 1.0 - (1.0 - sustain) * (x - attack) / decay;
    return sustain;
  };
  if (t < length) return held(t);
  const double r = (t - length) / release;
  // Release starts from the level reached at `length`, so a note let go during its attack does not
  // jump. The square makes it drop quickly at first: halfway through, a quarter is left.
  return r >= 1.0 ? 0.0 : held(length) * (1.0 - r) * (1.0 - r);
}

double percussive(double t, double decay, double attack) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

float Filter::process(float in, double cutoff_hz, double resonance) {
  // Each sample runs two filter steps, so the coefficient is worked out for twice the sample rate.
  // The cutoff is capped at 9800 Hz.
  const double f = 2.0 * std::sin(PI * std::min(cutoff_hz, RATE / 4.5) / (2.0 * RATE));
  const double q = 1.0 / std::max(0.5, resonance);
  double high = 0.0;
  for (int i = 0; i < 2; ++i) {
    high = in - _low - q * _band;
    _band += f * high;
    _low += f * _band;
  }
  switch (_mode) {
    case Mode::Low:
      return static_cast<float>(_low);
    case Mode::Band:
      return static_cast<float>(_band);
    case Mode::High:
      return static_cast<float>(high);
  }
  return in;
}

// A note placed near the end makes dst longer; wrap_loop later folds that part back.
void mix_into(Buffer& dst, const Buffer& src, double offset, double gain) {
  const size_t start = samples(offset);
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += static_cast<float>(src[i] * gain);
}

Buffer reverb(const Buffer& in, double mix, double room, double damping) {
  const int comb_len[4] = {1557, 1617, 1491, 1422};
  const int ap_len[2] = {556, 441};
  const size_t tail = samples(2.5);
  Buffer out(in.size() + tail, 0.0f);
  std::vector<std::vector<float>> combs;
  std::vector<float> comb_store(4, 0.0f);
  for (int len : comb_len) combs.emplace_back(static_cast<size_t>(len), 0.0f);
  std::vector<std::vector<float>> aps;
  for (int len : ap_len) aps.emplace_back(static_cast<size_t>(len), 0.0f);
  std::vector<size_t> ci(4, 0), ai(2, 0);
  // Must stay below 1 or the echoes would not die away: room 0.8 gives 0.924, room 1 gives 0.98.
  const double feedback = 0.7 + 0.28 * room;
  for (size_t n = 0; n < out.size(); ++n) {
    const float x = n < in.size() ? in[n] : 0.0f;
    double wet = 0.0;
    for (size_t c = 0; c < 4; ++c) {
      float& cell = combs[c][ci[c]];
      const float y = cell;
      // A low-pass inside the feedback path, so high tones fade sooner than low ones with every
      // echo.
      comb_store[c] = static_cast<float>(y * (1.0 - damping) + comb_store[c] * damping);
      cell = static_cast<float>(x * 0.25 + comb_store[c] * feedback);
      wet += y;
      ci[c] = (ci[c] + 1) % combs[c].size();
    }
    for (size_t a = 0; a < 2; ++a) {
      float& cell = aps[a][ai[a]];
      const double buffered = cell;
      const double y = -wet + buffered;
      cell = static_cast<float>(wet + buffered * 0.5);
      wet = y;
      ai[a] = (ai[a] + 1) % aps[a].size();
    }
    out[n] = static_cast<float>(x * (1.0 - mix) + wet * mix);
  }
  // Drop the end of the tail once it is 60 dB below the loudest sample, fading the last bit.
  float peak = 0.0f;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  size_t last = out.size();
  while (last > in.size() && std::fabs(out[last - 1]) < peak * 1e-3f) --last;
  out.resize(last);
  // The fade covers only samples beyond the input's length. Without a tail it is 0 and the loop
  // below does not run.
  const size_t fade = std::min(samples(0.05), out.size() - std::min(out.size(), in.size()));
  for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  return out;
}

void normalize(Buffer& b, double peak) {
  float m = 0.0f;
  for (float s : b) m = std::max(m, std::fabs(s));
  if (m <= 0.0f) return;
  const float g = static_cast<float>(peak / m);
  for (float& s : b) s *= g;
}

void fade_edges(Buffer& b, double in_seconds, double out_seconds) {
  const size_t in_n = std::min(samples(in_seconds), b.size());
  for (size_t i = 0; i < in_n; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in_n);
  const size_t out_n = std::min(samples(out_seconds), b.size());
  for (size_t i = 0; i < out_n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out_n);
}

void wrap_loop(Buffer& b, double loop_seconds) {
  const size_t n = samples(loop_seconds);
  if (b.size() < n) b.resize(n, 0.0f);
  // The modulo lets a tail longer than the loop wrap more than once: with n = 100, sample 250
  // lands on 50. The loop must be at least one sample long.
  for (size_t i = n; i < b.size(); ++i) b[i % n] += b[i];
  b.resize(n);
}

void remove_dc(Buffer& b) {
  if (b.empty()) return;
  double sum = 0.0;
  for (float s : b) sum += s;
  const float mean = static_cast<float>(sum / static_cast<double>(b.size()));
  for (float& s : b) s -= mean;
}

// An input of 1 stays 1, but louder sums can end slightly above it, up to about 1.2 at drive 1.2.
// Scale the peak afterwards if that matters.
void soft_clip(Buffer& b, double drive) {
  for (float& s : b) s = static_cast<float>(std::tanh(s * drive) / std::tanh(drive));
}

}  // namespace zad::soundgen
