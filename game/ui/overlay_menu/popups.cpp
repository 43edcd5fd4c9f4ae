/*
 * Connects game-wide popup requests to the popup nodes of the current screen. While the node is in
 * the tree, each signal connected in _enter_tree looks up its popup and opens it with the
 * request's data; _exit_tree removes the same connections. The node keeps no request itself: the
 * answers travel inside the ConfirmRequest to the popup.
 */
#include "game/ui/overlay_menu/popups.h"

#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/services.h"
#include "game/ui/overlay_menu/link_popup.h"
#include "game/ui/overlay_menu/warning_popup.h"

namespace zad::game {

void Popups::bind(ClassBuilder<Popups>& b) {
  b.field("_unsaved_warning", &Popups::_unsaved_warning);
  b.field("_delete_warning", &Popups::_delete_warning);
  b.field("_overwrite_warning", &Popups::_overwrite_warning);
  b.field("_load_failed_notice", &Popups::_load_failed_notice);
  b.field("_link_notice", &Popups::_link_notice);
  b.field("_privacy_policy", &Popups::_privacy_policy);
}

Popups::Popups() { set_process_mode(ProcessMode::Always); }

// These lookups run on each call and give null when the path leads to no popup of that type; the
// handlers below then drop the request, and neither answer runs.
WarningPopup* Popups::unsaved_warning() const { return get_node_as<WarningPopup>(_unsaved_warning); }
WarningPopup* Popups::delete_warning() const { return get_node_as<WarningPopup>(_delete_warning); }
WarningPopup* Popups::overwrite_warning() const { return get_node_as<WarningPopup>(_overwrite_warning); }
WarningPopup* Popups::load_failed_notice() const { return get_node_as<WarningPopup>(_load_failed_notice); }
LinkPopup* Popups::link_notice() const { return get_node_as<LinkPopup>(_link_notice); }
LinkPopup* Popups::privacy_policy() const { return get_node_as<LinkPopup>(_privacy_policy); }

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
  popup.show_link_notice.connect(this, [this](const std::string& url) {
    if (LinkPopup* p = link_notice()) p->open(url);
  });
  popup.show_privacy_policy.connect(this, [this](const std::string& url) {
    if (LinkPopup* p = privacy_policy()) p->open(url);
  });
  // The slot and error are ignored, since the notice is the same for every failure. The empty
  // request carries no answers, so closing the notice triggers nothing.
  file().load_failed.connect(this, [this](const std::string&, int) {
    if (WarningPopup* p = load_failed_notice()) p->open(ConfirmRequest{});
  });
}

// The signals belong to the services, not to this node, so each connection made on entering is
// removed here. A signal added to _enter_tree needs its disconnect here too, or entering the tree
// again would connect it twice.
void Popups::_exit_tree() {
  if (!has_game_services()) return;
  CustomPopupEvent& popup = events().popup;
  popup.show_unsaved_warning.disconnect(this);
  popup.show_delete_warning.disconnect(this);
  popup.show_overwrite_warning.disconnect(this);
  popup.show_link_notice.disconnect(this);
  popup.show_privacy_policy.disconnect(this);
  file().load_failed.disconnect(this);
}

}  // namespace zad::game
