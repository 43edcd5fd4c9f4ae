#pragma once
// Sounds of the sheep counting: a soft hop over the fence, the wrong answer's dull bleat and the
// big sheep swelling up. Mono buffers made from scratch like the other effects.

#include "synth.h"

namespace zad::soundgen {

Buffer sheep_jump();   // a soft whoosh with a woolly thump as it lands
Buffer sheep_wrong();  // a short, deflating bleat with a low buzz
Buffer big_sheep();    // a rising, hollow swell that ends in a deep bleat

}  // namespace zad::soundgen
