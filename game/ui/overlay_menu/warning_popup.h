#pragma once
// WarningPopup: a confirmation popup (overwrite, delete, unsaved changes) that answers the object
// that asked through the request's callbacks. Its texts are per-instance settings shown in the
// child nodes "Title", "Description", "OkButton" and "BackButton"; while open it remembers one
// request (a new open replaces it). Runs while the tree is paused.

#include <string>

#include "engine/ui/popup_panel.h"
#include "game/services/events.h"

namespace zad::game {

class WarningPopup : public Registered<WarningPopup, PopupPanel> {
public:
  static constexpr const char* TYPE_NAME = "WarningPopup";
  static void bind(ClassBuilder<WarningPopup>& b);

  static constexpr const char* OK_BUTTON = "OkButton";
  static constexpr const char* BACK_BUTTON = "BackButton";

  WarningPopup();

  std::string _title;
  std::string _description;
  std::string _ok_text;
  std::string _back_text;

  // Shows the popup centred, focused on OK. Without an on_back, Back only hides.
  void open(ConfirmRequest request);
  void _on_ok_pressed();
  void _on_back_pressed();

  Object* caller() const { return _request.asked_by.get(); }

  void _ready() override;

private:
  // A copy: the answer may open this popup again with a new request.
  void answer(std::function<void()> callback) const;

  ConfirmRequest _request;
};

}  // namespace zad::game
