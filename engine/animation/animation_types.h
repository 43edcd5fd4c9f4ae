#pragma once

namespace zad {

// Registers Animation and AnimationPlayer. Call once at start-up, after register_core_types().
void register_animation_types();

}  // namespace zad
