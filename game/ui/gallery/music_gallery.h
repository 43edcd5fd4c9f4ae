#pragma once
// MusicGallery (script music_gallery): the panel with one music_track row per track of the
// soundtrack; its "ReturnButton" hides it.

#include "engine/ui/control.h"

namespace zad::game {

class MusicGallery : public Registered<MusicGallery, Control> {
public:
  static constexpr const char* TYPE_NAME = "music_gallery";
  static void bind(ClassBuilder<MusicGallery>& b);

  static constexpr const char* RETURN_BUTTON = "ReturnButton";

  void _on_return_pressed();
  void _ready() override;
};

}  // namespace zad::game
