/*
 * Turns a set of child nodes into one language choice. _ready copies the settings into the
 * children and connects the inner button: both hover signals go through set_hovered, and a press
 * sends the id out. Children are looked up by name and a missing image or sound is skipped, but
 * without the inner button nothing is connected.
 */
#include "game/ui/title/language_button.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/value.h"
#include "engine/scene2d/texture_rect.h"
#include "engine/ui/button.h"

namespace zad::game {

namespace {
AudioStreamPlayer* sound(const Node& node, const char* name) {
  return dynamic_cast<AudioStreamPlayer*>(node.find_child(name));
}
}  // namespace

void LanguageButton::bind(ClassBuilder<LanguageButton>& b) {
  b.field("_language_id", &LanguageButton::_language_id);
  b.field("_language_text", &LanguageButton::_language_text);
  b.field("_flag_texture", &LanguageButton::_flag_texture);
  b.field("_border_texture", &LanguageButton::_border_texture);
}

void LanguageButton::_ready() {
  // Pairs each child's name with the address of its path setting; an empty path leaves the image
  // the scene gave.
  for (auto [name, path] : {std::pair{"Flag", &_flag_texture}, std::pair{"Border", &_border_texture}}) {
    if (auto* image = dynamic_cast<TextureRect*>(find_child(name)); image && !path->empty()) {
      image->set("texture", Value(*path));
    }
  }
  auto* button = dynamic_cast<Button*>(find_child("Button"));
  if (!button) return;
  // Language names are shown as they are, in their own language.
  button->auto_translate = false;
  if (!_language_text.empty()) button->set_text(_language_text);
  // Starts the shader in the same state that leaving the button sets, whatever the scene had.
  button->set_shader_parameter("enabled", Value(false));
  button->mouse_entered.connect(this, [this] { set_hovered(true); });
  button->mouse_exited.connect(this, [this] { set_hovered(false); });
  button->pressed.connect(this, [this] {
    if (AudioStreamPlayer* click = sound(*this, "Click")) click->play();
    // LanguageSelect compares this id exactly with its own list: "de" is found, while "DE" would
    // log an error and leave the locale unchanged.
    change_language.emit(_language_id);
  });
}

void LanguageButton::set_hovered(bool hovered) {
  if (auto* button = dynamic_cast<Button*>(find_child("Button")))
    button->set_shader_parameter("enabled", Value(hovered));
  if (AudioStreamPlayer* noise = sound(*this, "StaticNoise")) {
    if (hovered) {
      noise->play();
    } else {
      noise->stop();
    }
  }
}

}  // namespace zad::game
