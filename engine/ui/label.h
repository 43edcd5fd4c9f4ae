#pragma once
// Label: a text shown in the theme's font, size and "font_color", aligned horizontally and
// vertically in the rectangle, optionally wrapped to its width. The text is a translation key:
// what shows is its translation, refreshed when the locale changes. visible_characters limits how
// much shows (a typewriter effect), counting characters as TextLayout does.

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/control.h"

namespace zad {

class Label : public Registered<Label, Control> {
public:
  static constexpr const char* TYPE_NAME = "Label";
  static void bind(ClassBuilder<Label>& b);

  Label();
  explicit Label(std::string text);

  const std::string& get_text() const { return _text; }
  void set_text(std::string text);
  // The text as shown (translated).
  const std::string& get_shown_text() const { return _shown; }

  HorizontalAlignment get_horizontal_alignment() const { return _h_align; }
  void set_horizontal_alignment(HorizontalAlignment a);
  VerticalAlignment get_vertical_alignment() const { return _v_align; }
  void set_vertical_alignment(VerticalAlignment a);
  AutowrapMode get_autowrap_mode() const { return _autowrap; }
  void set_autowrap_mode(AutowrapMode mode);
  int get_visible_characters() const { return _visible_characters; }
  void set_visible_characters(int count);
  // 0..1 of the characters; 1 shows all.
  double get_visible_ratio() const;
  void set_visible_ratio(double ratio);
  int get_total_character_count();
  int get_line_count();

  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;
  void _resized() override;
  void _theme_changed() override;
  void _translation_changed() override;

private:
  void refresh();
  void apply_style();

  std::string _text;
  std::string _shown;
  HorizontalAlignment _h_align = HorizontalAlignment::Left;
  VerticalAlignment _v_align = VerticalAlignment::Top;
  AutowrapMode _autowrap = AutowrapMode::Off;
  int _visible_characters = -1;
  mutable TextLayout _layout;
};

}  // namespace zad
