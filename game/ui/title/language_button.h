#pragma once
// LanguageButton: one choice of the first start's language select. It shows its text on its inner
// "Button", its flag in "Flag" and its frame in "Border" (TextureRects); hovering the inner button
// switches on its static noise (shader parameter "enabled", sound "StaticNoise"), leaving switches
// it off. Pressing raises change_language with its id and plays "Click". It lives with the title.

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace zad::game {

class LanguageButton : public Registered<LanguageButton, Control> {
public:
  static constexpr const char* TYPE_NAME = "language_button";
  static void bind(ClassBuilder<LanguageButton>& b);

  // Settings.
  std::string _language_id;
  std::string _language_text;
  std::string _flag_texture;
  std::string _border_texture;

  Signal<std::string> change_language;

  void set_hovered(bool hovered);

  void _ready() override;
};

}  // namespace zad::game
