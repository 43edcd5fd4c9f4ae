#pragma once

namespace zad {

// Registers the resource classes and the loader formats of this module (".json" scenes and
// resource files, ".png" textures). Call once at start-up, after register_core_types().
void register_resource_types();

}  // namespace zad
