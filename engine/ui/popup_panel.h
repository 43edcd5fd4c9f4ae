#pragma once
// PopupPanel: a panel shown over everything else, centred on the screen (confirmation popups,
// warnings). It starts hidden; popup_centered() sizes it to fit its content, centres it in the
// viewport and shows it. While it is shown and exclusive, only its controls take input (a press
// outside it is swallowed, and closes it when hide_on_click_outside is set); the focus it took
// goes back where it was when it hides. It is placed against the viewport whatever its parent.

#include "engine/ui/panel_container.h"

namespace zad {

class PopupPanel : public Registered<PopupPanel, PanelContainer> {
public:
  static constexpr const char* TYPE_NAME = "PopupPanel";
  static void bind(ClassBuilder<PopupPanel>& b);

  PopupPanel();

  bool exclusive = true;
  bool hide_on_click_outside = false;
  // Darkens the screen behind the popup with the theme's "dim_color".
  bool dim_background = false;

  // Shows the popup at least `min_size` large, centred in the viewport.
  void popup_centered(Vector2 min_size = {});
  // Shows it at a rectangle in viewport pixels.
  void popup(const Rect2& rect);
  bool is_open() const { return is_visible_in_tree(); }

  Signal<> about_to_popup;
  Signal<> popup_hide;

  void _draw(Canvas& canvas) override;

private:
  void on_shown_or_hidden();
  Weak<Control> _previous_focus;
  bool _registered = false;
};

}  // namespace zad
