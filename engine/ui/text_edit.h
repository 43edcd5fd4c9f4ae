#pragma once
// TextEdit: a multi-line text field. Typed text goes in at the caret and replaces the selection,
// Return starts a new line, Backspace and Delete join lines at their ends, the arrows, Home and
// End move the caret (with Shift they extend the selection, Ctrl+Left / Ctrl+Right go by words,
// Ctrl+Home / Ctrl+End to the text's ends); Ctrl+A selects everything, Ctrl+C, Ctrl+X and Ctrl+V
// copy, cut and paste through the platform's clipboard. A click places the caret, a drag selects,
// a double click selects a word. Lines that do not fit scroll vertically to keep the caret in
// view; a line wider than the field is cut at its edge. text_changed is raised whenever the text
// really changes, typed or set from code. The placeholder (a translation key) shows while empty.

#include <string>
#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/control.h"

namespace zad {

class InputEventKey;

class TextEdit : public Registered<TextEdit, Control> {
public:
  static constexpr const char* TYPE_NAME = "TextEdit";
  static void bind(ClassBuilder<TextEdit>& b);

  TextEdit();

  std::string get_text() const;
  void set_text(std::string text);
  const std::string& get_placeholder() const { return _placeholder; }
  void set_placeholder(std::string key);
  bool editable = true;

  int get_line_count() const { return static_cast<int>(_lines.size()); }
  const std::string& get_line(int line) const;
  int get_caret_line() const { return _line; }
  int get_caret_column() const { return _column; }
  // Moves the caret from code (the selection is dropped).
  void set_caret(int line, int column);
  int get_first_visible_line() const { return _first_visible; }
  void insert_text_at_caret(std::string_view text);
  void clear() { set_text(""); }

  // The selection runs between the anchor and the caret; it is empty when they meet.
  bool has_selection() const { return _anchor_line != _line || _anchor_column != _column; }
  std::string get_selected_text() const;
  void select_all();
  void deselect();
  void delete_selection();
  void copy_selection() const;
  void cut_selection();
  void paste();

  Signal<> text_changed;
  Signal<> caret_changed;

  Vector2 _get_minimum_size() const override;
  void _gui_input(InputEvent& event) override;
  void _draw(Canvas& canvas) override;
  void _focus_changed() override { queue_redraw(); }
  void _resized() override { keep_caret_visible(); }

private:
  struct Spot {
    int line;
    int column;
    auto operator<=>(const Spot&) const = default;
  };
  Spot selection_from() const { return std::min(Spot{_anchor_line, _anchor_column}, Spot{_line, _column}); }
  Spot selection_to() const { return std::max(Spot{_anchor_line, _anchor_column}, Spot{_line, _column}); }
  // Moves the caret; the anchor stays when extending, else it follows.
  void move_caret(int line, int column, bool extend);
  // Removes the text between two spots without raising anything; the caret goes to `from`.
  void erase(Spot from, Spot to);
  Spot spot_at(Vector2 point) const;
  bool handle_shortcut(const InputEventKey& key);
  TextStyle style() const { return theme_text_style(); }
  Rect2 content_rect() const;
  double line_height() const;
  int visible_line_count() const;
  double x_of(int line, int column) const;
  void keep_caret_visible();
  void changed();

  std::vector<std::string> _lines{""};
  std::string _placeholder;
  int _line = 0;
  int _column = 0;
  int _anchor_line = 0;
  int _anchor_column = 0;
  bool _dragging = false;
  int _first_visible = 0;
};

}  // namespace zad
