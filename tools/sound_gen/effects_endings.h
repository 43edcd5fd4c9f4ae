#pragma once
// Sounds of the end of the demo: the breakout over the title (the thing in the pipes taps on the
// glass, slams through it, drips, and is zapped by the pipes' charge), the television static of
// the way back to the title, and the voice of the game-over overlay. Mono buffers made from
// scratch like the other effects.

#include "synth.h"

namespace zad::soundgen {

Buffer glass_tap();        // three small knocks of something soft on thick glass
Buffer glass_slam();       // a heavy blow and glass bursting and tinkling down (about 2 s)
Buffer slimy_loop();       // wet squelches and drips, loops without a seam (4 s)
Buffer charging();         // a rising electric whine over six seconds
Buffer zap();              // a loud crack and a buzzing decay
Buffer tv_static();        // a second of television static
Buffer game_over_voice();  // a low, drawn-out groan with a question at its end

}  // namespace zad::soundgen
