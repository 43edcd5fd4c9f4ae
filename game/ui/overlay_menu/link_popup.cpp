/*
 * Fills the popup's child nodes from its settings once, in _ready, and the address on each open.
 * Children are found by name and type, and one that is absent is skipped, so a layout may leave
 * parts out. The address is kept in _address as well as in the field, and the copy button reads
 * only _address.
 */
#include "game/ui/overlay_menu/link_popup.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"

namespace zad::game {

void LinkPopup::bind(ClassBuilder<LinkPopup>& b) {
  b.field("_title", &LinkPopup::_title);
  b.field("_description", &LinkPopup::_description);
  b.field("_ok_text", &LinkPopup::_ok_text);
  b.field("_copy_text", &LinkPopup::_copy_text);
  b.method("_on_copy_pressed", &LinkPopup::_on_copy_pressed);
  b.method("_on_ok_pressed", &LinkPopup::_on_ok_pressed);
}

LinkPopup::LinkPopup() { set_process_mode(ProcessMode::Always); }

void LinkPopup::_ready() {
  if (auto* label = dynamic_cast<Label*>(find_child("Title"))) label->set_text(_title);
  if (auto* label = dynamic_cast<Label*>(find_child("Description"))) label->set_text(_description);
  if (auto* field = dynamic_cast<LineEdit*>(find_child(ADDRESS))) field->set_editable(false);
  if (auto* copy = dynamic_cast<Button*>(find_child(COPY_BUTTON))) {
    copy->set_text(_copy_text);
    copy->pressed.connect(this, &LinkPopup::_on_copy_pressed);
  }
  if (auto* ok = dynamic_cast<Button*>(find_child(OK_BUTTON))) {
    ok->set_text(_ok_text);
    ok->pressed.connect(this, &LinkPopup::_on_ok_pressed);
  }
}

void LinkPopup::open(const std::string& url) {
  // Stored even when there is no address field, so copying still works.
  _address = url;
  if (auto* field = dynamic_cast<LineEdit*>(find_child(ADDRESS))) field->set_text(url);
  popup_centered();
  if (auto* ok = dynamic_cast<Control*>(find_child(OK_BUTTON))) ok->grab_focus();
}

void LinkPopup::_on_copy_pressed() {
  // Only a successful copy is logged; after a failed one the popup simply stays open.
  if (Platform::current().set_clipboard_text(_address)) log::info("Copied address: " + _address);
}

void LinkPopup::_on_ok_pressed() { hide(); }

}  // namespace zad::game
