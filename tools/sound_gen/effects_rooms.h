#pragma once
// Sounds of going from one room to the next where there is no door to open: a few steps across
// the floor boards, and the soft turn of the head that leaves a close-up or looks up. Mono
// buffers made from scratch like the other effects.

#include "synth.h"

namespace zad::soundgen {

Buffer footsteps();   // three soft steps on a wooden floor, the last one lighter (about a second)
Buffer look_shift();  // a short breath of air with a low rustle of clothes (about half a second)

}  // namespace zad::soundgen
