#include "game/ui/overlay_menu/popups.h"

#include "game/services/events.h"
#include "game/services/services.h"
#include "game/ui/overlay_menu/warning_popup.h"

namespace zad::game {

void Popups::bind(ClassBuilder<Popups>& b) {
  b.field("_unsaved_warning", &Popups::_unsaved_warning);
  b.field("_delete_warning", &Popups::_delete_warning);
  b.field("_overwrite_warning", &Popups::_overwrite_warning);
}

Popups::Popups() { set_process_mode(ProcessMode::Always); }

WarningPopup* Popups::unsaved_warning() const { return get_node_as<WarningPopup>(_unsaved_warning); }
WarningPopup* Popups::delete_warning() const { return get_node_as<WarningPopup>(_delete_warning); }
WarningPopup* Popups::overwrite_warning() const { return get_node_as<WarningPopup>(_overwrite_warning); }

void Popups::_enter_tree() {
  if (!has_game_services()) return;
  CustomPopupEvent& popup = events().popup;
  // Looked up at request time: the popups are children, added after this node enters.
  popup.show_unsaved_warning.connect(this, [this](const ConfirmRequest& request) {
    if (WarningPopup* p = unsaved_warning()) p->open(request);
  });
  popup.show_delete_warning.connect(this, [this](const ConfirmRequest& request) {
    if (WarningPopup* p = delete_warning()) p->open(request);
  });
  popup.show_overwrite_warning.connect(this, [this](const ConfirmRequest& request) {
    if (WarningPopup* p = overwrite_warning()) p->open(request);
  });
}

void Popups::_exit_tree() {
  if (!has_game_services()) return;
  CustomPopupEvent& popup = events().popup;
  popup.show_unsaved_warning.disconnect(this);
  popup.show_delete_warning.disconnect(this);
  popup.show_overwrite_warning.disconnect(this);
}

}  // namespace zad::game
