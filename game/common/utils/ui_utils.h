#pragma once
// UiUtils: static user interface helpers: the mobile-platform test, mapping viewport pixels into
// an item's canvas, the click sound on every button of a subtree, and the pointer reset (the
// torch while the flashlight is on, else the project's default cursor). No state.

#include "engine/core/math.h"
#include "game/story/variable_paths.h"

namespace zad {
class CanvasItem;
class Node;
}  // namespace zad

namespace zad::game {

class UiUtils {
public:
  UiUtils() = delete;

  static constexpr const char* TORCH_CURSOR = "ui/common/assets/images/cursors/tool_torch.png";
  static constexpr const char* FLASHLIGHT_VARIABLE = variable_paths::FLASHLIGHT_ACTIVE;
  static constexpr const char* DEFAULT_CURSOR_SETTING = "default_cursor";

  static bool is_mobile_platform();
  // Viewport pixels -> the coordinates of the item's canvas (its canvas layer's, or the world's
  // through the camera). Without an item the position comes back unchanged.
  static Vector2 viewport_to_canvas_position(const CanvasItem* canvas_item, Vector2 viewport_position);
  // Connects every Button below `node` (node included) to the click sound of Sounds.
  static void register_button_sounds(Node* node);
  // Does nothing on mobile platforms.
  static void reset_mouse_cursor();
};

}  // namespace zad::game
