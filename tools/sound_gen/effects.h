#pragma once
// The game's sound effects, each a short mono buffer made from scratch.

#include "synth.h"

namespace zad::soundgen {

Buffer ui_click();
Buffer ui_soft_click();
Buffer door_open();
Buffer door_close();
Buffer door_rattle();
Buffer blink_whoosh();
Buffer static_noise();  // loops
Buffer typing_tick(int variant);
Buffer steam_puff();
Buffer horn();
Buffer pickup();

}  // namespace zad::soundgen
