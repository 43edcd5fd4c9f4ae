/*
 * Opens and closes a panel through its visibility: the popup functions place it and call show(),
 * and the signals connected in the constructor lead to on_shown_or_hidden(), which registers it
 * with GuiInput and remembers the focus, then undoes both on hiding. _registered pairs each
 * registration with one removal.
 */
#include "engine/ui/popup_panel.h"

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/viewport.h"
#include "engine/ui/gui_input.h"

namespace zad {

constexpr int POPUP_Z = 1000;

void PopupPanel::bind(ClassBuilder<PopupPanel>& b) {
  b.field("exclusive", &PopupPanel::exclusive);
  b.field("hide_on_click_outside", &PopupPanel::hide_on_click_outside);
  b.field("dim_background", &PopupPanel::dim_background);
  b.method("popup_centered", &PopupPanel::popup_centered, {"min_size"}, {to_value(Vector2{})});
  b.method("is_open", &PopupPanel::is_open);
}

PopupPanel::PopupPanel() {
  set_top_level(true);
  set_visible(false);
  z_index = POPUP_Z;
  z_as_relative = false;
  visibility_changed.connect(this, [this] { on_shown_or_hidden(); });
  // A popup made visible outside the tree can only be registered once it enters, so both signals
  // run the same handler.
  tree_entered.connect(this, [this] { on_shown_or_hidden(); });
  tree_exiting.connect(this, [this] {
    if (_registered && get_tree()) GuiInput::of(*get_tree()).remove_popup(this);
    _registered = false;
  });
}

void PopupPanel::popup_centered(Vector2 min_size) {
  about_to_popup.emit();
  // Handlers of about_to_popup may have changed the content, so pending layout is flushed before
  // the sizes are read.
  if (SceneTree* tree = get_tree()) GuiInput::of(*tree).flush_layout();
  const Vector2 m = get_combined_minimum_size();
  // The current size counts as well, so a popup that has grown does not shrink here when it is
  // opened again.
  const Vector2 size{std::max({min_size.x, m.x, get_size().x}), std::max({min_size.y, m.y, get_size().y})};
  const Vector2 at{std::floor((Viewport::WIDTH - size.x) / 2), std::floor((Viewport::HEIGHT - size.y) / 2)};
  fit_in_rect({at, size});
  show();
}

void PopupPanel::popup(const Rect2& rect) {
  about_to_popup.emit();
  fit_in_rect(rect);
  show();
}

void PopupPanel::on_shown_or_hidden() {
  SceneTree* tree = get_tree();
  if (!tree) return;
  GuiInput& gui = GuiInput::of(*tree);
  const bool open = is_visible_in_tree();
  if (open && !_registered) {
    _registered = true;
    // Held weakly, since the control may be freed while the popup is open.
    _previous_focus.reset(gui.focus_owner());
    gui.add_popup(this);
  } else if (!open && _registered) {
    _registered = false;
    gui.remove_popup(this);
    // Give the focus back if it was inside the popup.
    Control* focus = gui.focus_owner();
    // Focus that has meanwhile moved to a control outside the popup is left alone.
    if (!focus || is_ancestor_of(focus) || focus == this) {
      Control* back = _previous_focus.get();
      if (back && back->is_visible_in_tree()) {
        gui.set_focus(back);
      } else if (focus) {
        gui.release_focus();
      }
    }
    popup_hide.emit();
  }
}

void PopupPanel::_draw(Canvas& canvas) {
  if (dim_background) {
    // Drawing is relative to the popup, so for one at (300, 200) the screen starts at (-300,
    // -200).
    canvas.draw_rect(Rect2(-get_position(), {Viewport::WIDTH, Viewport::HEIGHT}), get_theme_color("dim_color"));
  }
  PanelContainer::_draw(canvas);
}

}  // namespace zad
