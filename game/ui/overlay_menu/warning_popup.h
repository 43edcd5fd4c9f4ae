#pragma once
// WarningPopup: a confirmation popup (overwrite, delete, unsaved changes) that calls its caller
// back by method name. Its texts are per-instance settings shown in the child nodes "Title",
// "Description", "OkButton" and "BackButton"; while open it remembers one caller and the two
// method names (a new open replaces them). Runs while the tree is paused.

#include <string>

#include "engine/ui/popup_panel.h"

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

  // Shows the popup centred, focused on OK. An empty back_func_name makes Back only hide.
  void open(Object* called_by, std::string ok_func_name, std::string back_func_name = "");
  void _on_ok_pressed();
  void _on_back_pressed();

  Object* caller() const { return _called_by.get(); }

  void _ready() override;

private:
  Weak<Object> _called_by;
  std::string _ok_func_name;
  std::string _back_func_name;
};

}  // namespace zad::game
