#pragma once
// LanguageButton: one choice of the first start's language select. It shows its text on its inner
// "Button" and raises change_language with its id when pressed. It lives with the title.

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

  Signal<std::string> change_language;

  void _ready() override;
};

}  // namespace zad::game
