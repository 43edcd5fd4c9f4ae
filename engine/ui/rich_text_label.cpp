/*
 * Turns a translation key and appended markup into styled spans held in a TextLayout, which wraps,
 * measures and draws them. Changes of text, markup mode, theme or language go through rebuild(),
 * while alignment and wrapping are passed straight to the layout. Revealing the text bit by bit
 * only changes the count given to the layout's draw(), so it asks for a redraw and nothing else.
 */
#include "engine/ui/rich_text_label.h"

#include <cmath>

#include "engine/text/rich_text_markup.h"

namespace zad {

void RichTextLabel::bind(ClassBuilder<RichTextLabel>& b) {
  b.property("text", &RichTextLabel::get_text, &RichTextLabel::set_text);
  b.property("bbcode_enabled", &RichTextLabel::get_bbcode_enabled, &RichTextLabel::set_bbcode_enabled);
  b.property("fit_content", &RichTextLabel::get_fit_content, &RichTextLabel::set_fit_content);
  b.property("horizontal_alignment", &RichTextLabel::get_horizontal_alignment,
             &RichTextLabel::set_horizontal_alignment);
  b.property("autowrap_mode", &RichTextLabel::get_autowrap_mode, &RichTextLabel::set_autowrap_mode);
  b.property("visible_characters", &RichTextLabel::get_visible_characters, &RichTextLabel::set_visible_characters);
  b.property("visible_ratio", &RichTextLabel::get_visible_ratio, &RichTextLabel::set_visible_ratio);
  b.method("append_text", &RichTextLabel::append_text, {"markup"});
  b.method("clear", &RichTextLabel::clear);
  b.method("get_parsed_text", &RichTextLabel::get_parsed_text);
  b.method("get_total_character_count", &RichTextLabel::get_total_character_count);
  b.method("get_line_count", &RichTextLabel::get_line_count);
  b.method("get_content_height", &RichTextLabel::get_content_height);
}

RichTextLabel::RichTextLabel() { rebuild(); }

void RichTextLabel::set_text(std::string text) {
  // The same text still has work to do after append_text(), because setting it drops what was
  // appended.
  if (text == _text && _appended.empty()) return;
  _text = std::move(text);
  _appended.clear();
  rebuild();
}

void RichTextLabel::append_text(std::string_view markup) {
  _appended += markup;
  // The whole string is parsed again, so markup may span the join between the text and an appended
  // piece.
  rebuild();
}

void RichTextLabel::clear() {
  _text.clear();
  _appended.clear();
  rebuild();
}

std::string RichTextLabel::get_parsed_text() const { return _layout.text(); }

void RichTextLabel::set_bbcode_enabled(bool enabled) {
  if (enabled == bbcode_enabled) return;
  bbcode_enabled = enabled;
  rebuild();
}

void RichTextLabel::set_fit_content(bool fit) {
  if (fit == _fit_content) return;
  _fit_content = fit;
  // The flag only affects the minimum size reported, so the spans and the layout stay as they are.
  update_minimum_size();
}

void RichTextLabel::set_horizontal_alignment(HorizontalAlignment a) {
  if (a == _h_align) return;
  _h_align = a;
  _layout.set_alignment(a);
  queue_redraw();
}

void RichTextLabel::set_autowrap_mode(AutowrapMode mode) {
  if (mode == _autowrap) return;
  _autowrap = mode;
  _layout.set_autowrap(mode);
  update_minimum_size();
  queue_redraw();
}

void RichTextLabel::rebuild() {
  const std::string shown = tr(_text) + _appended;
  // The style of each span: its bold/italic flags pick the theme's font for that style.
  const TextStyle normal{get_theme_font("normal_font"),
                         has_theme_font_size("normal_font_size") ? get_theme_font_size("normal_font_size")
                                                                 : get_theme_font_size("font_size"),
                         false, false};
  const Color color = get_theme_color("default_color");
  std::vector<TextSpan> spans;
  if (bbcode_enabled) {
    spans = RichTextMarkup::parse(shown, normal, color);
  } else if (!shown.empty()) {
    // With markup off the text is a single span, tags included as plain characters; an empty text
    // gives no span at all.
    spans.push_back({shown, normal, color});
  }
  struct StyleItem {
    bool bold, italic;
    const char* font;
    const char* size;
  };
  // One row for each flag combination but the plain one, which keeps the normal font and size.
  // Clearing a span's flags below cannot make a later row match, as no row has both false.
  const StyleItem items[] = {{true, false, "bold_font", "bold_font_size"},
                             {false, true, "italics_font", "italics_font_size"},
                             {true, true, "bold_italics_font", "bold_italics_font_size"}};
  for (auto& span : spans) {
    for (const auto& it : items) {
      if (span.style.bold != it.bold || span.style.italic != it.italic) continue;
      // A font given for the style is that style already; the normal font gets the flags.
      if (has_theme_font(it.font)) {
        span.style.font = get_theme_font(it.font);
        span.style.bold = span.style.italic = false;
      }
      // A size that already differs from the normal one, as a [font_size] tag can give, is kept
      // over the theme's size for the style.
      if (has_theme_font_size(it.size) && span.style.size == normal.size)
        span.style.size = get_theme_font_size(it.size);
    }
  }
  _layout.set_spans(std::move(spans));
  _layout.set_default_style(normal);
  _layout.set_alignment(_h_align);
  _layout.set_autowrap(_autowrap);
  _layout.set_line_spacing(get_theme_constant("line_separation"));
  // The width decides where lines break, so it is set before the minimum size is announced as
  // changed.
  _layout.set_width(get_size().x);
  update_minimum_size();
  queue_redraw();
}

void RichTextLabel::set_visible_characters(int count) {
  if (count == _visible_characters) return;
  _visible_characters = count;
  queue_redraw();
}

double RichTextLabel::get_visible_ratio() const {
  // A negative count means that all the text is shown.
  if (_visible_characters < 0) return 1.0;
  const size_t total = _layout.char_count();
  // An empty text counts as fully shown, and a count beyond the end is capped at 1.
  return total == 0 ? 1.0 : std::min(1.0, _visible_characters / static_cast<double>(total));
}

void RichTextLabel::set_visible_ratio(double ratio) {
  if (ratio >= 1.0) {
    // Stores -1 rather than the present length, so text added later is shown too.
    set_visible_characters(-1);
    return;
  }
  // Rounded down: half of 25 characters shows 12. A negative ratio shows none.
  set_visible_characters(
      static_cast<int>(std::floor(std::max(0.0, ratio) * static_cast<double>(_layout.char_count()))));
}

int RichTextLabel::get_total_character_count() { return static_cast<int>(_layout.char_count()); }
int RichTextLabel::get_line_count() { return static_cast<int>(_layout.line_count()); }
double RichTextLabel::get_content_height() { return _layout.size().y; }

Vector2 RichTextLabel::_get_minimum_size() const {
  if (!_fit_content) return {};
  if (_autowrap == AutowrapMode::Off) return _layout.size();
  // Wrapped text can adapt to its width, so just 1 pixel is asked for; reporting the laid-out
  // width would stop a parent from making the label narrower. The height is that of the text at
  // the layout's current width.
  return {1, _layout.size().y};
}

void RichTextLabel::_resized() {
  _layout.set_width(get_size().x);
  // Another width can give another number of lines, and with fit_content that changes the minimum
  // height.
  if (_fit_content) update_minimum_size();
}

// The theme's fonts, sizes and colour are resolved into the spans, so a new theme means building
// them again.
void RichTextLabel::_theme_changed() { rebuild(); }
void RichTextLabel::_translation_changed() { rebuild(); }

void RichTextLabel::_draw(Canvas& canvas) {
  // Drawing uses the present width, whatever width the layout was last given.
  _layout.set_width(get_size().x);
  _layout.draw(canvas, {0, 0}, {1, 1, 1, 1}, _visible_characters);
}

}  // namespace zad
