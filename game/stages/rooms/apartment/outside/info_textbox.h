#pragma once
// InfoTextbox: a short text that appears over the outside scene when the player looks at
// something there. Its child Label shows _text (a translation key or plain text); its child
// AnimationPlayer's "show" brings the box in and takes it away again. show_text() is what the
// scene's objects call (by method name): it plays "show" unless it is already playing, so a click
// during the animation changes nothing. The box is part of the room's scene and lives with it.

#include <string>

#include "engine/ui/control.h"

namespace zad {
class AnimationPlayer;
class Label;
}  // namespace zad

namespace zad::game::outside {

class InfoTextbox : public Registered<InfoTextbox, Control> {
public:
  static constexpr const char* TYPE_NAME = "InfoTextbox";
  static void bind(ClassBuilder<InfoTextbox>& b);

  static constexpr const char* LABEL = "Label";
  static constexpr const char* ANIMATION_PLAYER = "AnimationPlayer";
  static constexpr const char* SHOW = "show";

  const std::string& get_text() const { return _text; }
  void set_text(std::string text);

  void show_text();

  void _ready() override;

private:
  Label* label() const;
  AnimationPlayer* animation_player() const;

  std::string _text;
};

}  // namespace zad::game::outside
