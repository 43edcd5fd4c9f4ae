#include "game/ui/title/language_button.h"

#include "engine/ui/button.h"

namespace zad::game {

void LanguageButton::bind(ClassBuilder<LanguageButton>& b) {
  b.field("_language_id", &LanguageButton::_language_id);
  b.field("_language_text", &LanguageButton::_language_text);
}

void LanguageButton::_ready() {
  auto* button = dynamic_cast<Button*>(find_child("Button"));
  if (!button) return;
  if (!_language_text.empty()) button->set_text(_language_text);
  button->pressed.connect(this, [this] { change_language.emit(_language_id); });
}

}  // namespace zad::game
