/*
 * Connects the return button, when the panel has one, to a handler that hides the panel; the track
 * rows are not touched here.
 */
#include "game/ui/gallery/music_gallery.h"

#include "engine/ui/base_button.h"

namespace zad::game {

void MusicGallery::bind(ClassBuilder<MusicGallery>& b) {
  b.method("_on_return_pressed", &MusicGallery::_on_return_pressed);
}

void MusicGallery::_ready() {
  if (auto* back = dynamic_cast<BaseButton*>(find_child(RETURN_BUTTON, false))) {
    back->pressed.connect(this, &MusicGallery::_on_return_pressed);
  }
}

void MusicGallery::_on_return_pressed() { hide(); }

}  // namespace zad::game
