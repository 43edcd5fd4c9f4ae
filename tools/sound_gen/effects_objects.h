#pragma once
// Sounds of the apartment's special objects: taking the hammer from the tool box, the office wall
// giving way, and the sting when the player notices the odd middle window outside. Mono buffers
// made from scratch like the other effects.

#include "synth.h"

namespace zad::soundgen {

Buffer hammer_pickup();        // the steel head knocking the box's lid, a scrape, a hand closing
Buffer wall_break();           // a heavy blow, plaster cracking and bricks falling (about two seconds)
Buffer middle_window_sting();  // a low, uneasy swell with a high glassy note over it (about three seconds)

}  // namespace zad::soundgen
