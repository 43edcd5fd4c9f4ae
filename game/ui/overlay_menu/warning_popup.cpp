/*
 * Puts a question to the player and routes the answer back to the object that asked. _ready fills
 * in the texts and connects the buttons, open stores the request, and each button handler hides
 * the popup before handing its callback to answer. The request stays stored after an answer, until
 * the next open replaces it.
 */
#include "game/ui/overlay_menu/warning_popup.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace zad::game {

void WarningPopup::bind(ClassBuilder<WarningPopup>& b) {
  b.field("_title", &WarningPopup::_title);
  b.field("_description", &WarningPopup::_description);
  b.field("_ok_text", &WarningPopup::_ok_text);
  b.field("_back_text", &WarningPopup::_back_text);
  b.method("_on_ok_pressed", &WarningPopup::_on_ok_pressed);
  b.method("_on_back_pressed", &WarningPopup::_on_back_pressed);
}

WarningPopup::WarningPopup() { set_process_mode(ProcessMode::Always); }

void WarningPopup::_ready() {
  if (auto* label = dynamic_cast<Label*>(find_child("Title"))) label->set_text(_title);
  if (auto* label = dynamic_cast<Label*>(find_child("Description"))) label->set_text(_description);
  if (auto* ok = dynamic_cast<Button*>(find_child(OK_BUTTON))) {
    ok->set_text(_ok_text);
    ok->pressed.connect(this, &WarningPopup::_on_ok_pressed);
  }
  if (auto* back = dynamic_cast<Button*>(find_child(BACK_BUTTON))) {
    back->set_text(_back_text);
    back->pressed.connect(this, &WarningPopup::_on_back_pressed);
    // A notice has nothing to go back from.
    back->set_visible(!_back_text.empty());
  }
}

void WarningPopup::open(ConfirmRequest request) {
  // A request still waiting here is overwritten, and neither of its callbacks is called.
  _request = std::move(request);
  popup_centered();
  if (auto* ok = dynamic_cast<Control*>(find_child(OK_BUTTON))) ok->grab_focus();
}

void WarningPopup::_on_ok_pressed() {
  log::info("Pressed OK");
  // Hidden before the callback runs: if the callback opens this popup again, a later hide would
  // close the new question.
  hide();
  answer(_request.on_ok);
}

void WarningPopup::_on_back_pressed() {
  log::info("Pressed Back");
  hide();
  answer(_request.on_back);
}

void WarningPopup::answer(std::function<void()> callback) const {
  // An empty callback is skipped, and so is one whose asker is gone, since it may refer to that
  // object.
  if (callback && _request.asked_by.get()) callback();
}

}  // namespace zad::game
