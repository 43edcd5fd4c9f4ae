#pragma once
// TextEdit: a multi-line text field. Typed text goes in at the caret, Return starts a new line,
// Backspace and Delete join lines at their ends, the arrows, Home and End move the caret; a click
// places it. Lines that do not fit scroll vertically to keep the caret in view; a line wider than
// the field is cut at its edge. text_changed is raised whenever the text really changes, typed or
// set from code. The placeholder (a translation key) shows while empty.

#include <string>
#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/control.h"

namespace zad {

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
  void set_caret(int line, int column);
  int get_first_visible_line() const { return _first_visible; }
  void insert_text_at_caret(std::string_view text);
  void clear() { set_text(""); }

  Signal<> text_changed;
  Signal<> caret_changed;

  Vector2 _get_minimum_size() const override;
  void _gui_input(InputEvent& event) override;
  void _draw(Canvas& canvas) override;
  void _focus_changed() override { queue_redraw(); }
  void _resized() override { keep_caret_visible(); }

private:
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
  int _first_visible = 0;
};

}  // namespace zad
