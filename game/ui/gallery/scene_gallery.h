#pragma once
// SceneGallery (script scene_gallery): the full-screen scene gallery. Its list
// ("SceneSelectorPanel") holds a SceneGalleryItem per story background; choosing an unlocked one
// shows that scene full screen in "BackgroundHolder" (built once: choosing it again keeps it).
// While the pointer is away from the "HoverCatcher" the list and the "ReturnButton" slide 24
// pixels right and fade out over a second, leaving the scene alone on screen. The catcher is a
// region, not a control that takes the pointer: the entries above it keep their clicks, and the
// pointer is tested against it every frame. "UnlockAllButton"
// opens every entry for this panel's life, in debug builds only; nothing is saved. Opening the
// gallery hides every "GlitchyOverlay" of the screen behind it; closing it restores them.
//
// A sub-panel of the gallery menu; lives with the title screen.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/core/tween.h"
#include "engine/ui/control.h"

namespace zad::game {

class SceneGalleryItem;

class SceneGallery : public Registered<SceneGallery, Control> {
public:
  static constexpr const char* TYPE_NAME = "scene_gallery";
  static void bind(ClassBuilder<SceneGallery>& b);

  static constexpr const char* SCENE_SELECTOR_PANEL = "SceneSelectorPanel";
  static constexpr const char* RETURN_BUTTON = "ReturnButton";
  static constexpr const char* BACKGROUND_HOLDER = "BackgroundHolder";
  static constexpr const char* UNLOCK_ALL_BUTTON = "UnlockAllButton";
  static constexpr const char* HOVER_CATCHER = "HoverCatcher";
  static constexpr const char* GLITCHY_OVERLAY = "GlitchyOverlay";
  static constexpr double HOVER_TWEEN_TIME = 1.0;
  static constexpr double PANEL_OFFSET = 24.0;

  void change_gallery_scene(const std::string& scene_uid);
  void unlock_all();
  void hover_entered();
  void hover_exited();
  void _on_return_pressed();

  const std::string& current_scene_uid() const { return _current_uid; }
  bool is_unlock_all() const { return _unlock_all; }

  void _ready() override;
  void _process(double delta) override;
  void _visibility_changed() override;

private:
  void mark_selection(const std::string& uid);
  void run_hover_tween(bool in);
  void update_glitch_overlays();
  template <typename F>
  void each_item(F&& f);

  Color _panel_base_modulate{1, 1, 1, 1};
  Color _return_base_modulate{1, 1, 1, 1};
  double _panel_base_x = 0.0;
  std::shared_ptr<Tween> _hover_tween;
  bool _hovering = false;
  bool _set_up = false;
  std::string _current_uid;
  bool _unlock_all = false;
  std::unordered_map<const Node*, bool> _overlay_visibility;
};

}  // namespace zad::game
