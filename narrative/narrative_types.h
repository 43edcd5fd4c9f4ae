#pragma once
// Registers the narrative layer's classes with the class registry (DialogueRunner, Timeline).
// Called once at start after register_core_types().

namespace zad {

void register_narrative_types();

}  // namespace zad
