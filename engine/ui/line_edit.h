#pragma once
// LineEdit: a one-line text field. Typed text goes in at the caret and replaces the selection;
// Backspace, Delete, Left, Right, Home and End edit and move (with Shift they extend the
// selection, with Ctrl they go by words); Ctrl+A selects everything, Ctrl+C, Ctrl+X and Ctrl+V
// copy, cut and paste through the platform's clipboard (a secret field copies nothing); Return
// submits. A click places the caret and takes the focus, a drag selects, a double click selects a
// word. The placeholder (a translation key) shows while the field is empty; the text itself is
// never translated. text_changed(text) is raised whenever the text really changes, typed or set
// from code; text_submitted(text) on Return. Text wider than the field scrolls to keep the caret
// in view. Styles "normal" ("read_only" when not editable) and "focus"; colours "font_color",
// "font_placeholder_color", "caret_color", "selection_color".

#include <string>

#include "engine/text/text_style.h"
#include "engine/ui/control.h"

namespace zad {

class InputEventKey;

class LineEdit : public Registered<LineEdit, Control> {
public:
  static constexpr const char* TYPE_NAME = "LineEdit";
  static void bind(ClassBuilder<LineEdit>& b);

  LineEdit();

  const std::string& get_text() const { return _text; }
  void set_text(std::string text);
  const std::string& get_placeholder() const { return _placeholder; }
  void set_placeholder(std::string key);
  // Characters, 0 for no limit.
  int max_length = 0;
  bool editable = true;
  bool secret = false;
  std::string secret_character = "*";
  void set_editable(bool e);
  bool is_editable() const { return editable; }

  // The caret as a character index (0 .. length). Moving it from code drops the selection.
  int get_caret_column() const { return _caret; }
  void set_caret_column(int column);
  // Inserts at the caret in place of the selection, as typing would (raises text_changed).
  void insert_text_at_caret(std::string_view text);
  void clear() { set_text(""); }

  // The selection runs between the anchor and the caret; it is empty when they meet.
  bool has_selection() const { return _anchor != _caret; }
  int get_selection_from() const { return std::min(_anchor, _caret); }
  int get_selection_to() const { return std::max(_anchor, _caret); }
  std::string get_selected_text() const;
  // Selects [from, to) with the caret at `to` (clamped to the text).
  void select(int from, int to);
  void select_all() { select(0, length()); }
  void deselect();
  // Removes the selected text (raises text_changed when there was some).
  void delete_selection();
  void copy_selection() const;
  void cut_selection();
  void paste();

  Signal<std::string> text_changed;
  Signal<std::string> text_submitted;

  Vector2 _get_minimum_size() const override;
  void _gui_input(InputEvent& event) override;
  void _draw(Canvas& canvas) override;
  void _translation_changed() override { queue_redraw(); }
  void _focus_changed() override { queue_redraw(); }

private:
  int length() const;
  std::string shown_text() const;
  TextStyle style() const { return theme_text_style(); }
  Rect2 content_rect() const;
  // x of a character index in the shown text, from the text's start.
  double x_of(int column) const;
  int column_at(double x) const;
  // Moves the caret; the anchor stays where it is when extending, else it follows.
  void move_caret(int column, bool extend);
  // Removes [from, to) without raising anything; the caret and anchor go to `from`.
  void erase(int from, int to);
  // Ctrl shortcuts; false when the key is none of them.
  bool handle_shortcut(const InputEventKey& key);
  void keep_caret_visible();
  void changed();

  std::string _text;
  std::string _placeholder;
  int _caret = 0;
  int _anchor = 0;
  bool _dragging = false;
  double _scroll = 0;
};

}  // namespace zad
