#pragma once
// Sounds of the story-driven room props: unpacking a room, the living room's clock and the pen on
// the office desk. Mono buffers made from scratch like the other effects.

#include "synth.h"

namespace zad::soundgen {

Buffer unpacking();    // cardboard shuffled, tape torn, things set down (about two seconds)
Buffer clock_tick();   // loops: one tick and one tock a second
Buffer pen_roll();     // a pen rolling across a wooden desk
Buffer pen_falling();  // the pen hitting the floor and bouncing

}  // namespace zad::soundgen
