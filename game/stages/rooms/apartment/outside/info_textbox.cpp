/*
 * Holds the text itself and copies it to the child label, while showing the box is left entirely
 * to the child animation. Missing children are reported at setup but are not fatal, and
 * show_text() checks for the animation again before playing it.
 */
#include "game/stages/rooms/apartment/outside/info_textbox.h"

#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"

namespace zad::game::outside {

void InfoTextbox::bind(ClassBuilder<InfoTextbox>& b) {
  b.property("_text", &InfoTextbox::get_text, &InfoTextbox::set_text);
  b.method("show_text", &InfoTextbox::show_text);
}

void InfoTextbox::set_text(std::string text) {
  _text = std::move(text);
  // The text may be set before the node is ready; it is then only stored, and _ready() hands it to
  // the label.
  if (!is_ready()) return;
  if (Label* l = label()) l->set_text(_text);
}

void InfoTextbox::_ready() {
  Control::_ready();
  if (Label* l = label()) {
    l->set_text(_text);
  } else {
    log::warning("InfoTextbox '" + name() + "' has no " + LABEL + " to show its text in");
  }
  AnimationPlayer* player = animation_player();
  if (!player || !player->has_animation(SHOW)) {
    log::warning("InfoTextbox '" + name() + "' has no " + ANIMATION_PLAYER + " with the animation \"" + SHOW + "\"");
  }
}

void InfoTextbox::show_text() {
  AnimationPlayer* player = animation_player();
  if (!player || !player->has_animation(SHOW)) {
    log::warning("InfoTextbox '" + name() + "' cannot show its text: no \"" + SHOW + "\" animation");
    return;
  }
  // Starting again in mid-animation is avoided, so a second click neither restarts nor prolongs
  // the box.
  if (player->is_playing()) return;
  player->play(SHOW);
}

Label* InfoTextbox::label() const { return get_node_as<Label>(LABEL); }

AnimationPlayer* InfoTextbox::animation_player() const { return get_node_as<AnimationPlayer>(ANIMATION_PLAYER); }

}  // namespace zad::game::outside
