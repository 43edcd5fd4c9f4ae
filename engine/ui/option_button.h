#pragma once
// OptionButton: a drop-down. The button shows the selected item's text (a translation key) with
// an arrow; pressing it (click, tap, or ui_accept while focused) opens a popup list of the items
// under the button (above it when the screen has no room below), with the selected item focused.
// In the list the pointer or ui_up / ui_down with ui_accept choose an item; ui_cancel, a press
// outside the list or pressing the button again close it unchanged. Choosing selects the item and
// raises item_selected(index) even when it was already selected, as a user's choice; select()
// from code raises nothing.
//
// Scene files give the items as "items": ["MOOD_WARM", "MOOD_COLD"] and the choice as "selected".
// Theme: the Button items, plus "arrow_color" and the constant "arrow_margin" (the arrow's
// distance from the right edge). The list's buttons are named "Item_<index>" for scripts.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace zad {

class PopupPanel;
class VBoxContainer;

class OptionButton : public Registered<OptionButton, Button> {
public:
  static constexpr const char* TYPE_NAME = "OptionButton";
  static void bind(ClassBuilder<OptionButton>& b);

  OptionButton();

  // An id of -1 takes the item's position.
  void add_item(std::string text, int id = -1);
  void clear();
  int get_item_count() const { return static_cast<int>(_items.size()); }
  std::string get_item_text(int index) const;
  void set_item_text(int index, std::string text);
  int get_item_id(int index) const;
  int get_item_index(int id) const;

  // -1 when nothing is selected.
  int get_selected() const { return _selected; }
  int get_selected_id() const { return get_item_id(_selected); }
  // Selects quietly; -1 (or a position out of range) clears the choice.
  void select(int index);

  void show_popup();
  void hide_popup();
  bool is_popup_open() const;
  PopupPanel* get_popup() const { return _popup; }

  Signal<int> item_selected;

  Value get_items_value() const;
  void set_items_value(Value items);

  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;

protected:
  void _pressed() override;

private:
  struct Item {
    std::string text;
    int id = 0;
  };

  void choose(int index);
  void rebuild_list();
  void refresh_text();
  double arrow_space() const;

  std::vector<Item> _items;
  int _selected = -1;
  PopupPanel* _popup = nullptr;
  VBoxContainer* _list = nullptr;
  uint64_t _closed_on_frame = UINT64_MAX;
  bool _press_closed_list = false;
};

}  // namespace zad
