/*
 * Keeps the items in a vector and builds a popup of toggle buttons from it at each opening, so the
 * vector is the truth and the list a copy. An item's press runs through choose(), which closes,
 * selects and raises the signal; a press on the button itself ends in _pressed(), which opens or
 * closes the list. The frame of the last closing, noted when the popup hides, tells a press that
 * just closed the list from one meant to open it.
 */
#include "engine/ui/option_button.h"

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/render/viewport.h"
#include "engine/ui/box_container.h"
#include "engine/ui/gui_input.h"
#include "engine/ui/popup_panel.h"

namespace zad {

void OptionButton::bind(ClassBuilder<OptionButton>& b) {
  b.property("items", &OptionButton::get_items_value, &OptionButton::set_items_value);
  b.property("selected", &OptionButton::get_selected, &OptionButton::select);
  b.method("add_item", &OptionButton::add_item, {"text", "id"}, {Value(-1)});
  b.method("clear", &OptionButton::clear);
  b.method("get_item_count", &OptionButton::get_item_count);
  b.method("get_item_text", &OptionButton::get_item_text, {"index"});
  b.method("get_selected_id", &OptionButton::get_selected_id);
  b.method("show_popup", &OptionButton::show_popup);
  b.method("hide_popup", &OptionButton::hide_popup);
  b.method("is_popup_open", &OptionButton::is_popup_open);
}

OptionButton::OptionButton() {
  focus_mode = FocusMode::All;
  set_alignment(HorizontalAlignment::Left);
  auto popup = std::make_unique<PopupPanel>();
  popup->set_name("Popup");
  popup->hide_on_click_outside = true;
  // The tree owns the popup and the list; these plain pointers are taken before ownership moves
  // and hold only while both stay children.
  _popup = popup.get();
  auto list = std::make_unique<VBoxContainer>();
  list->set_name("List");
  _list = list.get();
  _popup->add_child(std::move(list));
  add_child(std::move(popup));
  // A press on the button while the list is open closes the list (as an outside press) and must
  // not open it again on its release.
  _popup->popup_hide.connect(this, [this] {
    if (SceneTree* tree = get_tree()) _closed_on_frame = tree->frame();
  });
  button_down.connect(this, [this] {
    SceneTree* tree = get_tree();
    // If the list hid in frame 120 and this press comes in frame 120, the press closed it and its
    // release must do nothing. A press in frame 150 clears the flag and opens the list as usual.
    _press_closed_list = tree && _closed_on_frame == tree->frame();
  });
  // ui_cancel reaches the list's panel from the focused item.
  _popup->gui_input.connect(this, [this](InputEvent* e) {
    if (e->is_action_pressed("ui_cancel")) {
      hide_popup();
      // Marked as handled so the same cancel does not also act on what lies behind the list.
      e->set_handled();
    }
  });
}

void OptionButton::add_item(std::string text, int id) {
  // The count is read before the item goes in, so the third item gets id 2. Ids are not checked
  // for duplicates; get_item_index returns the first match.
  _items.push_back({std::move(text), id < 0 ? get_item_count() : id});
  if (_selected < 0) {
    _selected = 0;  // a list with items always shows one
    refresh_text();
  }
  update_minimum_size();
  // The open list's buttons hold copies of the texts, so they must be made again.
  if (is_popup_open()) rebuild_list();
}

void OptionButton::clear() {
  _items.clear();
  _selected = -1;
  hide_popup();
  refresh_text();
}

std::string OptionButton::get_item_text(int index) const {
  return index >= 0 && index < get_item_count() ? _items[static_cast<size_t>(index)].text : std::string();
}

void OptionButton::set_item_text(int index, std::string text) {
  if (index < 0 || index >= get_item_count()) return;
  _items[static_cast<size_t>(index)].text = std::move(text);
  if (index == _selected) refresh_text();
  update_minimum_size();
  if (is_popup_open()) rebuild_list();
}

int OptionButton::get_item_id(int index) const {
  return index >= 0 && index < get_item_count() ? _items[static_cast<size_t>(index)].id : -1;
}

int OptionButton::get_item_index(int id) const {
  for (int i = 0; i < get_item_count(); ++i) {
    if (_items[static_cast<size_t>(i)].id == id) return i;
  }
  return -1;
}

void OptionButton::select(int index) {
  // An index out of range becomes -1, for which get_item_text returns an empty string, so the
  // button's text is cleared too.
  _selected = index >= 0 && index < get_item_count() ? index : -1;
  refresh_text();
}

void OptionButton::refresh_text() { set_text(get_item_text(_selected)); }

Value OptionButton::get_items_value() const {
  ValueList texts;
  for (const Item& item : _items) texts.push_back(Value(item.text));
  return Value(std::move(texts));
}

void OptionButton::set_items_value(Value items) {
  const int keep = _selected;
  _items.clear();
  _selected = -1;
  if (items.is_list()) {
    for (const Value& v : items.as_list()) add_item(v.is_text() ? v.as_text() : v.to_text(false));
  }
  // The old position is kept, not the old item: choice 2 stays with three new items but is cleared
  // with two. This also overrides the first item, which add_item selected along the way.
  select(keep >= 0 ? keep : (_items.empty() ? -1 : 0));
}

bool OptionButton::is_popup_open() const { return _popup->is_open(); }

void OptionButton::_pressed() {
  // The flag counts for one release and is used up here.
  if (_press_closed_list) {
    _press_closed_list = false;
    return;
  }
  if (is_popup_open()) {
    hide_popup();
  } else {
    show_popup();
  }
}

// Each button remembers only its index, so a change to _items while the list is open must come
// back here.
void OptionButton::rebuild_list() {
  while (_list->child_count() > 0) _list->remove_child(_list->child(0));
  for (int i = 0; i < get_item_count(); ++i) {
    auto item = std::make_unique<Button>();
    item->auto_translate = auto_translate;  // before the text, which it decides how to show
    item->set_text(_items[static_cast<size_t>(i)].text);
    item->set_name("Item_" + std::to_string(i));
    item->set_alignment(HorizontalAlignment::Left);
    item->focus_mode = FocusMode::All;
    item->set_toggle_mode(true);
    // Shows the present choice as pressed without passing for a user's press.
    item->set_pressed_no_signal(i == _selected);
    Button* raw = item.get();
    // Choosing acts on the release; the list closes after the press has been handled.
    raw->pressed.connect(this, [this, i] { choose(i); });
    _list->add_child(std::move(item));
  }
}

// The order matters: the buttons must exist before layout is flushed, and layout must be current
// before the button's rectangle and the popup's needed size are read.
void OptionButton::show_popup() {
  if (!is_inside_tree() || _items.empty()) return;
  rebuild_list();
  if (SceneTree* tree = get_tree()) GuiInput::of(*tree).flush_layout();
  const Rect2 own = get_screen_rect();
  const Vector2 need = _popup->get_combined_minimum_size();
  const Vector2 size{std::max(need.x, own.size.x), need.y};
  // On a screen 720 high, a button from 680 to 710 with a list of 200 would reach 910, so the list
  // starts at 480. Without enough room above, it stays below.
  double y = own.end().y;
  // Above the button when the list would leave the screen below it.
  if (y + size.y > Viewport::HEIGHT && own.position.y - size.y >= 0) y = own.position.y - size.y;
  // The inner max keeps the upper bound from falling under 0, which std::clamp requires; a list
  // wider than the screen starts at the left edge.
  const double x = std::clamp(own.position.x, 0.0, std::max(0.0, Viewport::WIDTH - size.x));
  _popup->popup(Rect2({x, y}, size));
  // With no choice made, the first item takes the focus so that the keys have somewhere to start.
  const int focus = _selected >= 0 ? _selected : 0;
  if (static_cast<size_t>(focus) < _list->child_count()) {
    if (auto* item = dynamic_cast<Control*>(_list->child(static_cast<size_t>(focus)))) item->grab_focus();
  }
}

void OptionButton::hide_popup() { _popup->hide(); }

// Handlers of item_selected find the list closed and the new choice in place. Hiding keeps the
// item buttons alive, which matters because one of them is still raising its signal.
void OptionButton::choose(int index) {
  hide_popup();
  select(index);
  item_selected.emit(index);
}

// The arrow drawn in _draw is 12 wide, so 4 remain between it and the text.
double OptionButton::arrow_space() const { return get_theme_constant("arrow_margin") + 16; }

Vector2 OptionButton::_get_minimum_size() const {
  // Wide enough for its longest item, so the button does not jump with the choice.
  Vector2 m = Button::_get_minimum_size();
  const TextStyle st = theme_text_style();
  double widest = 0;
  for (const Item& item : _items)
    widest = std::max(widest, static_cast<double>(TextLayout::text_width(tr(item.text), st)));
  // The base size already counts the shown text, so only the difference is added: shown 40 and
  // widest 90 add 50.
  const double shown = static_cast<double>(TextLayout::text_width(get_shown_text(), st));
  m.x += std::max(0.0, widest - shown) + arrow_space();
  return m;
}

void OptionButton::_draw(Canvas& canvas) {
  Button::_draw(canvas);
  const Vector2 size = get_size();
  // The arrow's right corner sits at the margin; its tip is 6 further left and lower, so it points
  // down.
  const double right = size.x - get_theme_constant("arrow_margin");
  const double cy = std::floor(size.y / 2);
  canvas.draw_polygon({{right - 12, cy - 3}, {right, cy - 3}, {right - 6, cy + 4}}, get_theme_color("arrow_color"));
}

}  // namespace zad
