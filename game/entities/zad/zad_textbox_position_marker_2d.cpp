/*
 * Binds the priority field by name and adds each marker to its group as soon as it is constructed.
 */
#include "game/entities/zad/zad_textbox_position_marker_2d.h"

namespace zad::game {

void ZADTextboxPositionMarker2D::bind(ClassBuilder<ZADTextboxPositionMarker2D>& b) {
  b.field("priority", &ZADTextboxPositionMarker2D::priority);
}

ZADTextboxPositionMarker2D::ZADTextboxPositionMarker2D() { add_to_group(GROUP); }

}  // namespace zad::game
