#pragma once
// Gallery (script gallery): the title's gallery panel, a Menu with three sub-panels over it: the
// story unlocks ("UnlocksGallery"), the scenes ("SceneGallery") and the music ("MusicGallery"),
// each opened by its button ("UnlocksButton", "ScenesButton", "MusicButton") and closed by its own
// return button. While a sub-panel is open the gallery's own buttons ("Buttons") step aside. Its
// "ReturnButton" (which the title wires to close it) also starts the gallery's return music.
// While the gallery is shown the "MenuSound" bus is muted, so the menu's own sounds do not play
// over the tracks.
//
// Part of the title screen; lives with it.

#include <string>

#include "game/ui/overlay_menu/menu.h"

namespace zad::game {

class Gallery : public Registered<Gallery, Menu> {
public:
  static constexpr const char* TYPE_NAME = "gallery";
  static void bind(ClassBuilder<Gallery>& b);

  static constexpr const char* MUSIC_GALLERY = "MusicGallery";
  static constexpr const char* SCENE_GALLERY = "SceneGallery";
  static constexpr const char* UNLOCKS_GALLERY = "UnlocksGallery";
  static constexpr const char* BUTTONS = "Buttons";
  static constexpr const char* RETURN_BUTTON = "ReturnButton";
  static constexpr const char* MENU_SOUND_BUS = "MenuSound";

  // Settings.
  std::string _return_music = "uid://music_title";

  void _on_unlocks_pressed();
  void _on_scenes_pressed();
  void _on_music_pressed();
  void _on_exit_pressed();

  void _ready() override;
  void _visibility_changed() override;

private:
  void open_sub_panel(const char* name);
  void refresh_buttons();
};

}  // namespace zad::game
