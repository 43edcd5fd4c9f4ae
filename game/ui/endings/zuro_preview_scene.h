#pragma once
// ZuroPreviewScene: the end-of-demo preview screen. Unlike the other screens it starts no music,
// no fade and no listening for screen changes: it plays "zuro_preview_1" once and, when the
// timeline ends, records the preview as watched and goes back to the title. A preview timeline
// that cannot start still records it, so the title does not offer a preview that never plays.
//
// It owns its scene's nodes and lives until the screen is swapped.

#include <string>

#include "game/stages/scene_manager.h"

namespace zad::game {

class ZuroPreviewScene : public Registered<ZuroPreviewScene, SceneManager> {
public:
  static constexpr const char* TYPE_NAME = "zuro_preview_scene";
  static void bind(ClassBuilder<ZuroPreviewScene>& b);

  // Settings.
  std::string _title_screen = "ui/title/title";

  void _ready() override;

private:
  void finish();
  bool _finished = false;
};

}  // namespace zad::game
