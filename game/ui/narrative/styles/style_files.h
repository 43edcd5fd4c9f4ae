#pragma once
// Panel styles of the dialogue layers live as small JSON files next to their layer, one style
// box description each ({"type": "flat", "bg_color": ..., "border_width": ...}, as themes write
// them). load_panel answers null for "" or a missing file, so a setting naming nothing keeps what
// the node had; a file that is there but broken logs an error naming it.

#include <memory>
#include <string>

namespace zad {
class StyleBox;
}

namespace zad::game {

std::shared_ptr<StyleBox> load_panel(const std::string& path);
bool content_exists(const std::string& path);

}  // namespace zad::game
