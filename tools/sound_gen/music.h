#pragma once
// The game's music loops: stereo buffers of an exact whole number of bars that loop without a
// seam (reverb tails are folded back onto the start).

#include "synth.h"

namespace zad::soundgen {

struct Stereo {
  Buffer left;
  Buffer right;
};

Stereo apartment_day();  // warm electric piano, soft bass and brushed hats, 90 BPM
Stereo title();          // slow minor pad with a sparse bell melody, 70 BPM
Stereo night();          // dark drone, slow pads and wind, 56 BPM
Stereo sheep();          // music-box lullaby in three, 100 BPM
Stereo breakout();       // pulsing low bass and a creeping pad for the breakout, 132 BPM

}  // namespace zad::soundgen
