#pragma once
// LineEdit: a one-line text field. Typed text goes in at the caret; Backspace, Delete, Left,
// Right, Home and End edit and move; Return submits. A click places the caret and takes the focus.
// The placeholder (a translation key) shows while the field is empty; the text itself is never
// translated. text_changed(text) is raised whenever the text really changes, typed or set from
// code; text_submitted(text) on Return. Text wider than the field scrolls to keep the caret in view.
// Styles "normal" ("read_only" when not editable) and "focus"; colours "font_color",
// "font_placeholder_color", "caret_color".

#include <string>

#include "engine/text/text_style.h"
#include "engine/ui/control.h"

namespace zad {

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

  // The caret as a character index (0 .. length).
  int get_caret_column() const { return _caret; }
  void set_caret_column(int column);
  // Inserts at the caret, as typing would (raises text_changed).
  void insert_text_at_caret(std::string_view text);
  void clear() { set_text(""); }

  Signal<std::string> text_changed;
  Signal<std::string> text_submitted;

  Vector2 _get_minimum_size() const override;
  void _gui_input(InputEvent& event) override;
  void _draw(Canvas& canvas) override;
  void _translation_changed() override { queue_redraw(); }
  void _focus_changed() override { queue_redraw(); }

private:
  std::string shown_text() const;
  TextStyle style() const { return theme_text_style(); }
  Rect2 content_rect() const;
  // x of a character index in the shown text, from the text's start.
  double x_of(int column) const;
  int column_at(double x) const;
  void keep_caret_visible();
  void changed();

  std::string _text;
  std::string _placeholder;
  int _caret = 0;
  double _scroll = 0;
};

}  // namespace zad
