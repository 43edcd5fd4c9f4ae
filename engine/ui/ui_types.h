#pragma once
// Registers the user interface classes (controls, containers, themes, style boxes) so that scene
// files can name them.

namespace zad {
void register_ui_types();
}
