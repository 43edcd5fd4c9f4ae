/*
 * Keeps the text box's point in the control's own offsets: place_at writes it there and point()
 * reads it back. Each frame _process takes the winning marker's canvas position, turns it into
 * viewport pixels, clamps it and places the anchor there.
 */
#include "game/ui/narrative/styles/zad_textbox_anchor.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/render/viewport.h"
#include "game/entities/zad/zad_textbox_position_marker_2d.h"

namespace zad::game {

ZADTextboxAnchor::ZADTextboxAnchor() {
  mouse_filter = MouseFilter::Ignore;
  // Until a marker says otherwise: the middle of the screen, a little low.
  place_at({Viewport::WIDTH / 2.0, Viewport::HEIGHT * 0.62});
}

ZADTextboxPositionMarker2D* ZADTextboxAnchor::winning_marker() const {
  SceneTree* tree = get_tree();
  if (!tree) return nullptr;
  ZADTextboxPositionMarker2D* best = nullptr;
  for (Node* n : tree->get_nodes_in_group(ZADTextboxPositionMarker2D::GROUP)) {
    auto* m = dynamic_cast<ZADTextboxPositionMarker2D*>(n);
    // The strict comparison keeps the first marker found on a tie: with priorities 1, 3, 3 the
    // second one wins.
    if (m && (!best || m->priority > best->priority)) best = m;
  }
  return best;
}

Vector2 ZADTextboxAnchor::clamp_to_screen(Vector2 screen, Vector2 size) {
  // At a width of 1920, x stays within 500 to 1420, so 100 becomes 500. At 800 the upper bound
  // would be 300; max lifts it to 500, because std::clamp needs a low bound no greater than the
  // high one.
  return {std::clamp(screen.x, SIDE_MARGIN, std::max(SIDE_MARGIN, size.x - SIDE_MARGIN)),
          std::clamp(screen.y, 0.0, size.y)};
}

void ZADTextboxAnchor::place_at(Vector2 point) {
  set_anchors_preset(LayoutPreset::TopLeft);
  // Opposite sides get the same offset, which keeps the size at zero.
  for (Side side : {Side::Left, Side::Right}) set_offset(side, point.x);
  for (Side side : {Side::Top, Side::Bottom}) set_offset(side, point.y);
}

Vector2 ZADTextboxAnchor::point() const { return {get_offset(Side::Left), get_offset(Side::Top)}; }

void ZADTextboxAnchor::_process(double) {
  ZADTextboxPositionMarker2D* marker = winning_marker();
  SceneTree* tree = get_tree();
  if (!marker || !tree) return;
  const Viewport& view = Viewport::of(*tree);
  const Vector2 screen = view.canvas_to_viewport(marker->get_global_transform().origin);
  place_at(clamp_to_screen(screen, view.size()));
}

}  // namespace zad::game
