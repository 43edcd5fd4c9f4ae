#pragma once
// Sounds of the long night in bed: the room's near-silence, the creature's breath and its creaking
// stretch, the sheet it rises from, the sting of the reveal and the bed giving under its weight.

#include "synth.h"

namespace zad::soundgen {

Buffer night_ambience();          // a low room hum with far, slow air; loops
Buffer zad_breath();              // one slow, wet breath in and out
Buffer zad_stretch();             // joints creaking one after another
Buffer zad_rise();                // cloth sliding, then a long exhale
Buffer reveal_sting();            // a dissonant swell that stops dead
Buffer bed_creak();               // the frame of the bed taking weight
Buffer night4_game_over_voice();  // a low, pleased hum that falls away

}  // namespace zad::soundgen
