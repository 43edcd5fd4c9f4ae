/*
 * Opens and closes three sub-panels and keeps the gallery's own buttons out of their way. Opening
 * or closing only shows or hides a panel; its visibility_changed signal then drives
 * refresh_buttons, so no path has to update the buttons itself. The gallery's own visibility sets
 * the mute of the menu sound bus.
 */
#include "game/ui/gallery/gallery.h"

#include "engine/audio/audio_server.h"
#include "engine/ui/base_button.h"
#include "game/services/music.h"
#include "game/services/services.h"

namespace zad::game {

void Gallery::bind(ClassBuilder<Gallery>& b) {
  b.field("_return_music", &Gallery::_return_music);
  b.method("_on_unlocks_pressed", &Gallery::_on_unlocks_pressed);
  b.method("_on_scenes_pressed", &Gallery::_on_scenes_pressed);
  b.method("_on_music_pressed", &Gallery::_on_music_pressed);
  b.method("_on_exit_pressed", &Gallery::_on_exit_pressed);
}

void Gallery::_ready() {
  for (const char* name : {MUSIC_GALLERY, SCENE_GALLERY, UNLOCKS_GALLERY}) {
    if (Node* panel = find_child(name, false)) {
      // Hidden before the signal is connected, so this first hide does not call refresh_buttons.
      panel->hide();
      panel->visibility_changed.connect(this, [this] { refresh_buttons(); });
      // Every sub-panel closes with its own return button, also one without a script of its own.
      if (auto* back = dynamic_cast<BaseButton*>(panel->find_child(RETURN_BUTTON, false))) {
        // The weak reference lets the handler do nothing if the panel no longer exists.
        back->pressed.connect(this, [p = Weak<Node>(panel)] {
          if (Node* open = p.get()) open->hide();
        });
      }
    }
  }
  auto wire = [this](const char* name, void (Gallery::*action)()) {
    if (auto* button = dynamic_cast<BaseButton*>(find_child(name))) button->pressed.connect(this, action);
  };
  wire("UnlocksButton", &Gallery::_on_unlocks_pressed);
  wire("ScenesButton", &Gallery::_on_scenes_pressed);
  wire("MusicButton", &Gallery::_on_music_pressed);
  if (auto* back = dynamic_cast<BaseButton*>(find_child(RETURN_BUTTON, false))) {
    back->pressed.connect(this, &Gallery::_on_exit_pressed);
  }
}

void Gallery::open_sub_panel(const char* name) {
  if (Node* panel = find_child(name, false)) panel->show();
}

// Works the state out afresh from all three panels instead of toggling, so the order of signals
// does not matter. With only the music panel open, any_open is true and both Buttons and
// ReturnButton hide.
void Gallery::refresh_buttons() {
  bool any_open = false;
  for (const char* name : {MUSIC_GALLERY, SCENE_GALLERY, UNLOCKS_GALLERY}) {
    if (Node* panel = find_child(name, false); panel && panel->is_visible()) any_open = true;
  }
  for (const char* name : {BUTTONS, RETURN_BUTTON}) {
    if (Node* n = find_child(name, false)) n->set_visible(!any_open);
  }
}

void Gallery::_on_unlocks_pressed() { open_sub_panel(UNLOCKS_GALLERY); }
void Gallery::_on_scenes_pressed() { open_sub_panel(SCENE_GALLERY); }
void Gallery::_on_music_pressed() { open_sub_panel(MUSIC_GALLERY); }

void Gallery::_on_exit_pressed() {
  // An empty _return_music leaves the current music playing.
  if (has_game_services() && !_return_music.empty()) music().play_music(_return_music);
  // The title's own wiring of ReturnButton closes the panel.
  if (is_visible()) close();
}

void Gallery::_visibility_changed() {
  AudioServer* audio = AudioServer::current();
  if (!audio) return;
  // A negative index means there is no such bus, and then nothing is muted.
  const int bus = audio->get_bus_index(MENU_SOUND_BUS);
  if (bus >= 0) audio->set_bus_mute(bus, is_visible_in_tree());
}

}  // namespace zad::game
