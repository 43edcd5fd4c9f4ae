#pragma once
// Registers the core node types with the class registry. Each layer has one such function, called
// once at start-up in layer order (engine first).

namespace zad {
void register_core_types();
}
