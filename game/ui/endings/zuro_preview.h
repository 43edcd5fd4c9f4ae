#pragma once
// ZuroPreview (script zuro_preview): the picture behind the preview timeline, the pipes under the
// building and what lives in them. Marks itself seen like every story picture, then follows the
// timeline's text signals: "glitch" shows "GlitchedImage", "closer_1" and "closer_2" hand the
// view to the close-up cameras "CloserCamera1" (priority 2) and "CloserCamera2" (priority 3).
// A background is drawn on the dialogue's layer, which no camera moves, so the picture ("View", a
// Node2D) is also eased over 1.5 seconds to the framing of the camera that took the view.

#include "game/ui/common/basic_narrative_background.h"

namespace zad::game {

class ZuroPreview : public Registered<ZuroPreview, BasicNarrativeBackground> {
public:
  static constexpr const char* TYPE_NAME = "zuro_preview";
  static void bind(ClassBuilder<ZuroPreview>& b);

  static constexpr const char* GLITCHED_IMAGE = "GlitchedImage";
  static constexpr const char* CLOSER_CAMERA_1 = "CloserCamera1";
  static constexpr const char* CLOSER_CAMERA_2 = "CloserCamera2";

  static constexpr const char* VIEW = "View";
  static constexpr double CLOSER_SECONDS = 1.5;

  void on_text_signal(const Value& argument);
  void _ready() override;

private:
  void move_closer(const char* camera_name, int priority);
};

}  // namespace zad::game
