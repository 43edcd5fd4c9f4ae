#pragma once
// WcZoomIn (script wc_zoom_in): the toilet's close look. Its ZoomCamera child gets priority 3 on
// the text signal "zoom_in", so the camera rig moves the view to it, and priority 0 on
// "zoom_out", so the view goes back to the room's camera. Other arguments are ignored. Lives with
// the toilet.

#include "engine/core/signal.h"
#include "engine/scene2d/node2d.h"

namespace zad {
class Camera2D;
}

namespace zad::game::wc {

class WcZoomIn : public Registered<WcZoomIn, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "wc_zoom_in";

  static constexpr int ZOOMED_PRIORITY = 3;
  static constexpr int RESTING_PRIORITY = 0;

  void _enter_tree() override;
  void _exit_tree() override;

  Camera2D* zoom_camera() const;

private:
  void on_text_signal(const Value& argument);

  Connection _text_signal;
};

}  // namespace zad::game::wc
