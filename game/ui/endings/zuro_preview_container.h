#pragma once
// ZuroPreviewContainer: the preview tile of the title. Once the demo is finished and until the
// preview has been watched it is active: it shows its "Shine" and "PreviewImage", crackles with
// static while the pointer is over it (its "Picture"'s static_noise parameter `enabled` and the
// "StaticNoise" sound) and a left press on the picture goes to the preview screen. Otherwise it
// stays inert and shows only its dark frame.
//
// Part of the title screen; lives with it.

#include <string>

#include "engine/ui/control.h"

namespace zad::game {

class ZuroPreviewContainer : public Registered<ZuroPreviewContainer, Control> {
public:
  static constexpr const char* TYPE_NAME = "zuro_preview_container";
  static void bind(ClassBuilder<ZuroPreviewContainer>& b);

  static constexpr const char* SHINE = "Shine";
  static constexpr const char* PREVIEW_IMAGE = "PreviewImage";
  static constexpr const char* PICTURE = "Picture";
  static constexpr const char* STATIC_NOISE = "StaticNoise";

  // Settings.
  std::string _preview_screen = "ui/zuro_preview/zuro_preview_scene";

  bool is_active = false;
  // Whether the static is on (the pointer is over the awake tile).
  bool is_crackling() const { return _crackling; }

  void _ready() override;
  void _gui_input(InputEvent& event) override;

protected:
  void _pointer_entered() override;
  void _pointer_exited() override;

private:
  void set_static(bool on);
  bool _crackling = false;
};

}  // namespace zad::game
