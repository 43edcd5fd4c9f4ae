#pragma once
// RichTextLabel: text with [b], [i], [color] (and [font_size]) markup, wrapped to the width (dialogue
// lines, history entries). The text is a translation key; the translation is what is parsed. The
// theme gives "normal_font", "bold_font", "italics_font", "bold_italics_font" (a style without its
// own font uses the normal font's bold or italic), their "*_font_size" (falling back to
// "normal_font_size", then "font_size") and "default_color". visible_characters reveals the text
// progressively; fit_content makes the minimum height follow the text.

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/control.h"

namespace zad {

class RichTextLabel : public Registered<RichTextLabel, Control> {
public:
  static constexpr const char* TYPE_NAME = "RichTextLabel";
  static void bind(ClassBuilder<RichTextLabel>& b);

  RichTextLabel();

  const std::string& get_text() const { return _text; }
  void set_text(std::string text);
  // Adds markup at the end (not translated: the caller passes shown text).
  void append_text(std::string_view markup);
  void clear();
  // The shown text without markup.
  std::string get_parsed_text() const;

  bool bbcode_enabled = true;
  void set_bbcode_enabled(bool enabled);
  bool get_bbcode_enabled() const { return bbcode_enabled; }
  bool get_fit_content() const { return _fit_content; }
  void set_fit_content(bool fit);
  HorizontalAlignment get_horizontal_alignment() const { return _h_align; }
  void set_horizontal_alignment(HorizontalAlignment a);
  AutowrapMode get_autowrap_mode() const { return _autowrap; }
  void set_autowrap_mode(AutowrapMode mode);

  int get_visible_characters() const { return _visible_characters; }
  void set_visible_characters(int count);
  double get_visible_ratio() const;
  void set_visible_ratio(double ratio);
  int get_total_character_count();
  int get_line_count();
  double get_content_height();

  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;
  void _resized() override;
  void _theme_changed() override;
  void _translation_changed() override;

  // The spans as laid out (for tests and effects).
  const std::vector<TextSpan>& spans() const { return _layout.spans(); }

private:
  void rebuild();

  std::string _text;
  std::string _appended;  // shown text added by append_text, after the translated text
  bool _fit_content = false;
  HorizontalAlignment _h_align = HorizontalAlignment::Left;
  AutowrapMode _autowrap = AutowrapMode::Word;
  int _visible_characters = -1;
  mutable TextLayout _layout;
};

}  // namespace zad
