#pragma once
// Popups: the confirmation popups of a screen. It holds three WarningPopups (unsaved changes,
// delete a save, overwrite a save) and the notice of a save that failed to load at the node paths
// of its settings and opens the matching one on each Events.popup request, with the request's two
// answers. Present on every
// screen with an OverlayMenu; runs while the tree is paused.

#include <string>

#include "engine/core/node.h"

namespace zad::game {

class LinkPopup;
class WarningPopup;

class Popups : public Registered<Popups, Node> {
public:
  static constexpr const char* TYPE_NAME = "popups";
  static void bind(ClassBuilder<Popups>& b);

  Popups();

  std::string _unsaved_warning = "UnsavedWarning";
  std::string _delete_warning = "DeleteWarning";
  std::string _overwrite_warning = "OverwriteWarning";
  // Shown whenever a save slot fails to load; it only has an OK button.
  std::string _load_failed_notice = "LoadFailedNotice";
  // LinkPopups: an address no browser could open, and the privacy policy's text.
  std::string _link_notice = "LinkNotice";
  std::string _privacy_policy = "PrivacyPolicyNotice";

  WarningPopup* unsaved_warning() const;
  WarningPopup* delete_warning() const;
  WarningPopup* overwrite_warning() const;
  WarningPopup* load_failed_notice() const;
  LinkPopup* link_notice() const;
  LinkPopup* privacy_policy() const;

  void _enter_tree() override;
  void _exit_tree() override;
};

}  // namespace zad::game
