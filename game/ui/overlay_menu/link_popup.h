#pragma once
// LinkPopup: shows an outside address in the game when no browser can be started for it, or
// when the game wants the player to read something here rather than on a web page (the privacy
// policy): a title, a description (a translation key; the policy's whole text for the privacy
// notice), the address in a read-only field, a Copy button that puts the address on the
// clipboard, and OK. Its texts are per-instance settings shown in the child nodes "Title",
// "Description", "Address", "CopyButton" and "OkButton". Runs while the tree is paused.

#include <string>

#include "engine/ui/popup_panel.h"

namespace zad::game {

class LinkPopup : public Registered<LinkPopup, PopupPanel> {
public:
  static constexpr const char* TYPE_NAME = "LinkPopup";
  static void bind(ClassBuilder<LinkPopup>& b);

  static constexpr const char* ADDRESS = "Address";
  static constexpr const char* COPY_BUTTON = "CopyButton";
  static constexpr const char* OK_BUTTON = "OkButton";

  LinkPopup();

  std::string _title;
  std::string _description;
  std::string _ok_text;
  std::string _copy_text;

  // Shows the popup centred with the address, focused on OK.
  void open(const std::string& url);
  const std::string& address() const { return _address; }
  void _on_copy_pressed();
  void _on_ok_pressed();

  void _ready() override;

private:
  std::string _address;
};

}  // namespace zad::game
