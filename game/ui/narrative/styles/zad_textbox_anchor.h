#pragma once
// ZADTextboxAnchor: the point the creature's text box hangs from. Every frame it moves to the
// screen position of the winning ZADTextboxPositionMarker2D (through the view, so camera moves
// are followed), kept SIDE_MARGIN from the left and right edges and inside the top and bottom
// ones. Without any marker it stays where it was. A zero-size control: the layers inside it use
// it as their origin.

#include "engine/ui/control.h"

namespace zad::game {

class ZADTextboxPositionMarker2D;

class ZADTextboxAnchor : public Registered<ZADTextboxAnchor, Control> {
public:
  static constexpr const char* TYPE_NAME = "ZADTextboxAnchor";
  static constexpr double SIDE_MARGIN = 500.0;

  ZADTextboxAnchor();

  // The marker that wins now (null when there is none).
  ZADTextboxPositionMarker2D* winning_marker() const;
  // Where the anchor goes for a marker at `screen` (viewport pixels).
  static Vector2 clamp_to_screen(Vector2 screen, Vector2 viewport_size);
  void place_at(Vector2 point);
  Vector2 point() const;

  void _process(double delta) override;
};

}  // namespace zad::game
