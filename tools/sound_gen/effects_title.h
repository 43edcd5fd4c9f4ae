#pragma once
// Sounds of the title screen's first start: the old machine behind the menu waking up. Mono
// buffers made from scratch like the other effects.

#include "synth.h"

namespace zad::soundgen {

Buffer engine_start();     // a lever clunk, a motor winding up to a hum, relays and a hiss (about 4 s)
Buffer electric_charge();  // a short crackling zap of the pipes' charges

}  // namespace zad::soundgen
