#include "music.h"

#include <cmath>
#include <vector>

namespace zad::soundgen {

namespace {

// --- instruments: each renders one note into a fresh mono buffer ---

// Electric piano: a sine carrier with a decaying sine modulator (bright attack, mellow tail).
Buffer e_piano(int midi, double length) {
  const double hz = note_hz(midi);
  Buffer b = silence(length + 0.6);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double index = 1.6 * std::exp(-t / 0.25) + 0.2;
    const double m = std::sin(2 * PI * hz * t) * index;
    const double env = percussive(t, 0.9, 0.004) * Adsr{0.001, 0.0, 1.0, 0.3}.at(t, length);
    b[i] = static_cast<float>((std::sin(2 * PI * hz * t + m) + 0.2 * std::sin(4 * PI * hz * t)) * env);
  }
  return b;
}

// Bell / music box: inharmonic FM with a long ring.
Buffer bell(int midi, double decay = 0.7) {
  const double hz = note_hz(midi);
  Buffer b = silence(decay * 4);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double m = std::sin(2 * PI * hz * 3.01 * t) * 1.4 * std::exp(-t / (decay * 0.3));
    b[i] = static_cast<float>(std::sin(2 * PI * hz * t + m) * percussive(t, decay, 0.002));
  }
  return b;
}

// Pad: three detuned saws through a slowly breathing low-pass, with slow attack and release.
Buffer pad(int midi, double length, double brightness, uint32_t seed) {
  const double hz = note_hz(midi);
  Buffer b = silence(length + 1.5);
  Oscillator s1(Oscillator::Shape::Saw, 0.0), s2(Oscillator::Shape::Saw, 0.33), s3(Oscillator::Shape::Saw, 0.71);
  Filter low(Filter::Mode::Low);
  const Adsr env{0.8, 0.5, 0.8, 1.2};
  const double wobble = 0.1 + 0.05 * (seed % 5);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double s = (s1.next(hz * 0.997) + s2.next(hz) + s3.next(hz * 1.004)) / 3.0;
    const double cutoff = hz * (1.5 + brightness * (1.0 + 0.5 * std::sin(2 * PI * wobble * t)));
    b[i] = static_cast<float>(low.process(static_cast<float>(s), cutoff, 0.8) * env.at(t, length));
  }
  return b;
}

// Round bass: a triangle with a touch of sine an octave up, plucked.
Buffer bass(int midi, double length) {
  const double hz = note_hz(midi);
  Buffer b = silence(length + 0.2);
  Oscillator tri(Oscillator::Shape::Triangle);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double env = percussive(t, 0.6, 0.006) * Adsr{0.001, 0.0, 1.0, 0.08}.at(t, length);
    b[i] = static_cast<float>((tri.next(hz) + 0.25 * std::sin(4 * PI * hz * t)) * env);
  }
  return b;
}

Buffer hat(uint32_t seed, double decay) {
  Buffer b = silence(0.12);
  Noise n(seed);
  Filter high(Filter::Mode::High);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    b[i] = static_cast<float>(high.process(n.next(), 7000.0) * percussive(t, decay, 0.001));
  }
  return b;
}

// Places a mono part in the stereo field with constant-power panning (-1 left .. 1 right).
void place(Stereo& out, const Buffer& part, double time, double gain, double pan) {
  const double angle = (pan + 1.0) * PI / 4.0;
  mix_into(out.left, part, time, gain * std::cos(angle));
  mix_into(out.right, part, time, gain * std::sin(angle));
}

Stereo finish(Stereo s, double loop_seconds, double wet, double room) {
  // Slightly different rooms per side give width.
  s.left = reverb(s.left, wet, room, 0.45);
  s.right = reverb(s.right, wet, room * 0.97, 0.5);
  wrap_loop(s.left, loop_seconds);
  wrap_loop(s.right, loop_seconds);
  soft_clip(s.left, 1.2);
  soft_clip(s.right, 1.2);
  remove_dc(s.left);
  remove_dc(s.right);
  float peak = 0.0f;
  for (const Buffer* b : {&s.left, &s.right}) {
    for (float v : *b) peak = std::max(peak, std::fabs(v));
  }
  const float g = peak > 0 ? 0.85f / peak : 1.0f;
  for (Buffer* b : {&s.left, &s.right}) {
    for (float& v : *b) v *= g;
  }
  return s;
}

struct Chord {
  int root;                // bass note (MIDI)
  std::vector<int> tones;  // voicing (MIDI)
};

}  // namespace

Stereo apartment_day() {
  const double beat = 60.0 / 90.0;
  const double bar = beat * 4;
  // Cmaj7 - Am9 - Fmaj7 - G6, twice, the second time ending on Gsus.
  const std::vector<Chord> chords = {
      {36, {52, 55, 59, 64}}, {33, {55, 59, 60, 64}}, {29, {53, 57, 60, 64}}, {31, {50, 55, 59, 64}},
      {36, {52, 55, 59, 64}}, {33, {55, 59, 60, 64}}, {29, {53, 57, 60, 65}}, {31, {50, 55, 60, 62}},
  };
  const double loop = bar * static_cast<double>(chords.size());
  Stereo s{silence(loop), silence(loop)};
  for (size_t c = 0; c < chords.size(); ++c) {
    const double t0 = bar * static_cast<double>(c);
    const Chord& ch = chords[c];
    // Piano: on beat one, and an off-beat push on "2 and".
    for (double at : {0.0, beat * 1.5, beat * 3.0}) {
      const double len = at == 0.0 ? beat * 1.4 : beat * 0.9;
      for (size_t k = 0; k < ch.tones.size(); ++k) {
        const double strum = 0.012 * static_cast<double>(k);
        place(s, e_piano(ch.tones[k], len), t0 + at + strum, at == 0.0 ? 0.16 : 0.1,
              -0.3 + 0.2 * static_cast<double>(k));
      }
    }
    // Bass: root, fifth, root.
    place(s, bass(ch.root, beat * 1.8), t0, 0.45, 0.0);
    place(s, bass(ch.root + 7, beat * 0.9), t0 + beat * 2, 0.35, 0.0);
    place(s, bass(ch.root + 12, beat * 0.9), t0 + beat * 3, 0.3, 0.0);
    // Brushed hats on the eighths, accented on the off-beats.
    for (int e = 0; e < 8; ++e) {
      place(s, hat(static_cast<uint32_t>(100 + c * 8 + static_cast<size_t>(e)), e % 2 ? 0.03 : 0.015),
            t0 + beat * 0.5 * e, e % 2 ? 0.09 : 0.05, 0.45);
    }
  }
  // A short melody in the second half.
  const int melody[] = {67, 69, 71, 72, 71, 67, 64, 65, 67, 69, 67, 62};
  for (int i = 0; i < 12; ++i) place(s, bell(melody[i] + 12, 0.5), bar * 4 + beat * (1.0 + i * 1.25), 0.07, 0.35);
  return finish(std::move(s), loop, 0.22, 0.6);
}

Stereo title() {
  const double beat = 60.0 / 70.0;
  const double bar = beat * 4;
  // Am - F - C - E, twice.
  const std::vector<Chord> chords = {
      {33, {57, 60, 64, 69}}, {29, {57, 60, 65, 69}}, {36, {55, 60, 64, 67}}, {28, {56, 59, 64, 68}},
      {33, {57, 60, 64, 69}}, {29, {57, 60, 65, 72}}, {36, {55, 60, 64, 67}}, {28, {56, 59, 62, 68}},
  };
  const double loop = bar * static_cast<double>(chords.size());
  Stereo s{silence(loop), silence(loop)};
  for (size_t c = 0; c < chords.size(); ++c) {
    const double t0 = bar * static_cast<double>(c);
    for (size_t k = 0; k < chords[c].tones.size(); ++k) {
      place(s, pad(chords[c].tones[k], bar - 0.3, 0.6, static_cast<uint32_t>(c * 4 + k)), t0, 0.09, k % 2 ? 0.5 : -0.5);
    }
    place(s, pad(chords[c].root + 12, bar - 0.3, 0.2, static_cast<uint32_t>(c)), t0, 0.14, 0.0);
  }
  // Sparse bells: a question and an answer.
  const struct {
    double beat;
    int note;
  } bells[] = {{2, 76},  {3.5, 72},  {6, 74},  {7, 71},  {10, 72}, {11, 69}, {14, 68}, {15.5, 71},
               {18, 76}, {19.5, 79}, {22, 77}, {23, 76}, {26, 72}, {27, 71}, {30, 68}};
  for (const auto& b : bells) place(s, bell(b.note, 1.1), beat * b.beat, 0.11, 0.25);
  return finish(std::move(s), loop, 0.4, 0.85);
}

Stereo night() {
  const double beat = 60.0 / 56.0;
  const double bar = beat * 4;
  // Dm - Bb - Gm - A over a low D that never stops.
  const std::vector<Chord> chords = {
      {38, {50, 53, 57}}, {34, {50, 53, 58}}, {31, {50, 55, 58}}, {33, {49, 52, 57}},
      {38, {50, 53, 57}}, {34, {50, 53, 58}}, {31, {50, 55, 58}}, {33, {49, 52, 55}},
  };
  const double loop = bar * static_cast<double>(chords.size());
  Stereo s{silence(loop), silence(loop)};
  // Drone: two slowly beating sines on D1/D2, across the whole loop (whole cycles of the beat).
  Buffer drone = silence(loop);
  Noise wind_noise(7);
  Filter wind_band(Filter::Mode::Band);
  Buffer wind = silence(loop + 0.5);  // the overhang is cross-faded onto the start below
  // Whole numbers of cycles per loop, so the drone meets itself at the loop point.
  auto whole = [loop](double hz) { return std::round(hz * loop) / loop; };
  const double low_hz = whole(note_hz(26)), high_hz = whole(note_hz(38)) + 2.0 / loop;  // two slow beats
  for (size_t i = 0; i < drone.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    drone[i] = static_cast<float>((std::sin(2 * PI * low_hz * t) + 0.6 * std::sin(2 * PI * high_hz * t)) *
                                  (0.7 + 0.3 * std::sin(2 * PI * t / loop)));
  }
  for (size_t i = 0; i < wind.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double gust = 0.5 + 0.5 * std::sin(2 * PI * 3.0 * t / loop + 1.3);
    wind[i] = static_cast<float>(wind_band.process(wind_noise.next(), 300.0 + 500.0 * gust, 1.5) * gust);
  }
  const size_t loop_n = drone.size(), over = wind.size() - loop_n;
  for (size_t i = 0; i < over; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(over);
    wind[i] = wind[i] * w + wind[loop_n + i] * (1.0f - w);
  }
  wind.resize(loop_n);
  place(s, drone, 0.0, 0.25, 0.0);
  place(s, wind, 0.0, 0.12, 0.3);
  for (size_t c = 0; c < chords.size(); ++c) {
    const double t0 = bar * static_cast<double>(c);
    for (size_t k = 0; k < chords[c].tones.size(); ++k) {
      place(s, pad(chords[c].tones[k], bar, 0.3, static_cast<uint32_t>(40 + c * 3 + k)), t0, 0.08,
            -0.6 + 0.6 * static_cast<double>(k));
    }
  }
  // A distant, detuned bell now and then.
  for (double b : {5.0, 13.0, 21.5, 29.0}) place(s, bell(74, 1.6), beat * b, 0.05, -0.4);
  return finish(std::move(s), loop, 0.5, 0.92);
}

Stereo sheep() {
  const double beat = 60.0 / 100.0;
  const double bar = beat * 3;
  // F - Bb - C - F, F - Dm - Bb/C - F, in three.
  const std::vector<Chord> chords = {
      {41, {53, 57, 60}}, {46, {53, 58, 62}}, {48, {52, 55, 60}}, {41, {53, 57, 60}},
      {41, {53, 57, 60}}, {38, {53, 57, 62}}, {48, {53, 58, 60}}, {41, {53, 57, 60}},
  };
  const std::vector<int> tune = {
      72, 69, 72, 74, 72, 70, 72, 67, 64, 65, 0, 0,  // bars 1-4 (0 is a rest)
      72, 69, 72, 74, 77, 74, 72, 70, 67, 65, 0, 0,
  };
  const double loop = bar * static_cast<double>(chords.size());
  Stereo s{silence(loop), silence(loop)};
  for (size_t c = 0; c < chords.size(); ++c) {
    const double t0 = bar * static_cast<double>(c);
    place(s, bass(chords[c].root - 12, beat * 1.5), t0, 0.35, 0.0);
    // Oom-pah-pah on a soft piano.
    for (int b = 1; b < 3; ++b) {
      for (size_t k = 0; k < chords[c].tones.size(); ++k) {
        place(s, e_piano(chords[c].tones[k], beat * 0.6), t0 + beat * b, 0.07, -0.35);
      }
    }
  }
  // Music-box tune, one note per beat; the last beat of each four bars rests.
  const double step = loop / static_cast<double>(tune.size());
  for (size_t i = 0; i < tune.size(); ++i) {
    if (tune[i]) place(s, bell(tune[i] + 12, 0.6), step * static_cast<double>(i), 0.13, 0.35);
  }
  return finish(std::move(s), loop, 0.3, 0.7);
}

}  // namespace zad::soundgen

namespace zad::soundgen {

// The breakout over the title: a pulsing low saw bass in E minor at 132 BPM, a dissonant pad that
// creeps a semitone up and down, and a bell hit on every other bar.
Stereo breakout() {
  const double beat = 60.0 / 132.0;
  const double bar = beat * 4;
  const std::vector<int> roots = {28, 28, 29, 28, 28, 28, 31, 29};
  const double loop = bar * static_cast<double>(roots.size());
  Stereo s{silence(loop), silence(loop)};
  for (size_t b = 0; b < roots.size(); ++b) {
    const double t0 = bar * static_cast<double>(b);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const int midi = roots[b] + ((eighth % 4 == 3) ? 12 : 0);
      place(s, bass(midi, beat * 0.45), t0 + beat * 0.5 * eighth, 0.32, 0.0);
    }
    for (int k : {40, 43, 46}) {
      place(s, pad(k + static_cast<int>(roots[b] - 28), bar, 0.6, static_cast<uint32_t>(90 + b * 5 + k)), t0, 0.07,
            k == 43 ? 0.0 : (k == 40 ? -0.5 : 0.5));
    }
    if (b % 2 == 0) place(s, bell(76 + static_cast<int>(b % 4), 0.9), t0, 0.06, b % 4 == 0 ? -0.3 : 0.3);
    for (int q = 0; q < 4; ++q)
      place(s, hat(static_cast<uint32_t>(300 + b * 4 + q), 0.03), t0 + beat * q + beat * 0.5, 0.05, 0.2);
  }
  return finish(std::move(s), loop, 0.35, 0.8);
}

}  // namespace zad::soundgen
