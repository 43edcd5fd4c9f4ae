/*
 * Keeps the licence scroller hidden until the licences button is pressed; showing it is also what
 * restarts its list, through the scroller's own visibility callback.
 */
#include "game/ui/credits/credits.h"

#include "engine/ui/base_button.h"

namespace zad::game {

void Credits::bind(ClassBuilder<Credits>& b) { b.method("_on_licenses_pressed", &Credits::_on_licenses_pressed); }

void Credits::_ready() {
  if (Node* scroller = find_child(LICENSE_MANAGER)) scroller->hide();
  if (auto* button = dynamic_cast<BaseButton*>(find_child(LICENSES_BUTTON))) {
    button->pressed.connect(this, &Credits::_on_licenses_pressed);
  }
}

void Credits::_on_licenses_pressed() {
  if (Node* scroller = find_child(LICENSE_MANAGER)) scroller->show();
}

}  // namespace zad::game
