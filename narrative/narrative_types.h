#pragma once
// Registers the narrative layer's classes with the class registry (the runner, timelines, the save
// store and seen history, layout styles and layers, backgrounds and portraits).
// Called once at start after register_core_types().

namespace zad {

void register_narrative_types();

}  // namespace zad
