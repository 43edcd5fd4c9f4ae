#pragma once
// The typing voices of the dialogue: one short blip per few letters, a few variants each so a
// line does not sound like a machine gun.

#include "synth.h"

namespace zad::soundgen {

// The narrator: a soft, woody tap, like a pencil on a desk.
Buffer narrator_voice(int variant);
// ZAD: a low, wet grumble from under the bed.
Buffer zad_voice(int variant);

}  // namespace zad::soundgen
