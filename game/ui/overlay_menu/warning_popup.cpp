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

void WarningPopup::open(Object* called_by, std::string ok_func_name, std::string back_func_name) {
  _called_by = called_by;
  _ok_func_name = std::move(ok_func_name);
  _back_func_name = std::move(back_func_name);
  popup_centered();
  if (auto* ok = dynamic_cast<Control*>(find_child(OK_BUTTON))) ok->grab_focus();
}

void WarningPopup::_on_ok_pressed() {
  log::info("Pressed OK");
  hide();
  if (Object* caller = _called_by.get(); caller && !_ok_func_name.empty()) (void)caller->call(_ok_func_name);
}

void WarningPopup::_on_back_pressed() {
  log::info("Pressed Back");
  hide();
  if (Object* caller = _called_by.get(); caller && !_back_func_name.empty()) (void)caller->call(_back_func_name);
}

}  // namespace zad::game
