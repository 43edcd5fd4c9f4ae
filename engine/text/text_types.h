#pragma once
// Registers the text module's classes and its font file formats (.ttf, .otf, .ttc) with the
// resource loader.

namespace zad {
void register_text_types();
}
