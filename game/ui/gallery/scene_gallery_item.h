#pragma once
// SceneGalleryItem: one entry of the scene gallery's list. Locked (its "LockedIcon", a grey
// gradient in "Details", a grey title) until "scenes/" + _scene_uid is in the unlock tree, or
// forced open by the debug unlock-all; unlocked it shows its own picture and, when selected, a
// green title. A left press on an unlocked entry asks for its scene (change_gallery_scene); a
// locked one ignores input. The unlock tree is re-read every time the entry becomes visible.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace zad {
class Texture;
}

namespace zad::game {

class SceneGalleryItem : public Registered<SceneGalleryItem, Control> {
public:
  static constexpr const char* TYPE_NAME = "SceneGalleryItem";
  static void bind(ClassBuilder<SceneGalleryItem>& b);

  static constexpr const char* TITLE = "Title";
  static constexpr const char* DETAILS = "Details";
  static constexpr const char* LOCKED_ICON = "LockedIcon";
  static constexpr const char* UNLOCK_PREFIX = "scenes/";
  static constexpr Color LOCKED_TITLE_COLOR{0.75, 0.75, 0.75, 1.0};
  static constexpr Color SELECTED_TITLE_COLOR{0.216, 1.0, 0.078, 1.0};

  // Settings.
  std::string _title_text;
  std::string _scene_uid;
  std::string _locked_image = "ui/gallery/assets/locked_gradient.png";

  Signal<std::string> change_gallery_scene;

  void set_selected(bool selected);
  void set_force_unlocked(bool forced);
  bool is_unlocked() const { return _unlocked; }
  bool is_selected() const { return _selected; }
  // The colour the title is drawn with now (the automation driver reads it).
  Color title_color() const;

  void sync();
  void _ready() override;
  void _visibility_changed() override;
  void _gui_input(InputEvent& event) override;

private:
  void apply();

  Color _base_title_color{1, 1, 1, 1};
  std::shared_ptr<Texture> _base_details;
  std::shared_ptr<Texture> _locked_texture;
  bool _set_up = false;
  bool _unlocked = false;
  bool _selected = false;
  bool _forced = false;
};

}  // namespace zad::game
