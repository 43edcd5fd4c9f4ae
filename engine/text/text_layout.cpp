/*
 * Layout runs in two stages. itemize() cuts the spans into tokens, whose pieces each have one span
 * and one face, and measures them; build() places the pieces on lines, splits words that are too
 * wide, then sets heights and alignment. Setters only store a changed value and set _dirty;
 * size(), lines(), char_count() and draw() go through ensure(), which rebuilds when needed. Pieces
 * hold byte offsets into _spans and not text, so the lines are valid only for the spans they were
 * built from. Widths and textures come from the FontLibrary's shared cache.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "engine/text/utf8.h"

namespace zad {
namespace {

constexpr int TAB_SPACES = 4;

std::shared_ptr<Font> family_of(const TextStyle& style) { return style.font ? style.font : Font::default_font(); }

FontStyle font_style(const TextStyle& style) { return make_font_style(style.bold, style.italic); }

int measure(const TextLayout::Piece& p, std::string_view text) {
  return FontLibrary::instance().cache().measure(*p.face, text, p.size, p.synth);
}

}  // namespace

// A unit of line breaking: a word (or a single Chinese character), a run of spaces or a line feed.
struct TextLayout::Token {
  enum class Kind { Word, Space, Newline } kind = Kind::Word;
  std::vector<Piece> pieces;
  int width = 0;
  size_t first_char = 0;
  // Counts only the characters that got a face.
  size_t chars = 0;
  bool closed = false;  // takes no more characters
};

void TextLayout::set_spans(std::vector<TextSpan> spans) {
  // Comparing first means a caller can set the same text every frame without causing a new layout.
  if (spans == _spans) return;
  _spans = std::move(spans);
  _dirty = true;
}

// Empty text gives no spans at all, so the default style is what carries the size for the height
// of the empty line.
void TextLayout::set_text(std::string_view text, const TextStyle& style, const Color& color) {
  std::vector<TextSpan> spans;
  if (!text.empty()) spans.push_back({std::string(text), style, color});
  set_default_style(style);
  set_spans(std::move(spans));
}

std::string TextLayout::text() const {
  std::string out;
  for (const auto& s : _spans) out += s.text;
  return out;
}

void TextLayout::set_width(double width) {
  if (width == _width) return;
  _width = width;
  _dirty = true;
}

void TextLayout::set_autowrap(AutowrapMode mode) {
  if (mode == _autowrap) return;
  _autowrap = mode;
  _dirty = true;
}

void TextLayout::set_alignment(HorizontalAlignment alignment) {
  if (alignment == _alignment) return;
  _alignment = alignment;
  _dirty = true;
}

void TextLayout::set_line_spacing(double spacing) {
  if (spacing == _line_spacing) return;
  _line_spacing = spacing;
  _dirty = true;
}

void TextLayout::set_default_style(const TextStyle& style) {
  if (style == _default_style) return;
  _default_style = style;
  _dirty = true;
}

Vector2 TextLayout::size() {
  ensure();
  return _size;
}

const std::vector<TextLayout::Line>& TextLayout::lines() {
  ensure();
  return _lines;
}

size_t TextLayout::char_count() {
  ensure();
  return _chars;
}

void TextLayout::ensure() {
  if (!_dirty) return;
  build();
  _dirty = false;
}

// Tokens run on across span borders: "[b]a[/b]b" is one word with two pieces, so a change of style
// does not allow a line break inside it.
std::vector<TextLayout::Token> TextLayout::itemize() const {
  std::vector<Token> tokens;
  size_t char_index = 0;
  auto start_token = [&](Token::Kind kind) {
    tokens.push_back({});
    tokens.back().kind = kind;
    tokens.back().first_char = char_index;
  };
  for (size_t si = 0; si < _spans.size(); ++si) {
    const TextSpan& span = _spans[si];
    auto family = family_of(span.style);
    // Without a family the span yields no pieces, and its characters are not counted.
    if (!family) continue;
    const FontStyle fs = font_style(span.style);
    const std::string& text = span.text;
    bool span_start = true;
    for (size_t i = 0; i < text.size();) {
      size_t len = 1;
      char32_t cp = utf8::decode(text, i, len);
      Token::Kind kind = cp == '\n'                  ? Token::Kind::Newline
                         : (cp == ' ' || cp == '\t') ? Token::Kind::Space
                                                     : Token::Kind::Word;
      // Line feeds, wide characters and (in arbitrary mode) every character stand alone.
      bool alone = kind == Token::Kind::Newline ||
                   (kind == Token::Kind::Word && (utf8::is_wide_break(cp) || _autowrap == AutowrapMode::Arbitrary));
      // `closed` keeps a character that stands alone from growing: a wide character between "ab"
      // and "c" gives three tokens, although all three are of kind Word.
      if (alone || tokens.empty() || tokens.back().closed || tokens.back().kind != kind) start_token(kind);
      Token& tok = tokens.back();
      tok.closed = alone;

      // Tabs and line feeds ask for the face of a plain space, so they do not depend on a glyph of
      // their own.
      Font::FaceChoice choice = family->face_for(kind == Token::Kind::Word ? cp : U' ', fs);
      // A character that no face covers gets no piece and no character index, so
      // visible_characters does not count it.
      if (!choice.face) {
        i += len;
        continue;
      }
      // The test on `end` fails after a skipped character, which keeps each piece one unbroken
      // range of bytes.
      bool extend = !tok.pieces.empty() && !span_start && tok.pieces.back().span == si &&
                    tok.pieces.back().face == choice.face && tok.pieces.back().synth == choice.synth &&
                    tok.pieces.back().end == i;
      if (!extend) {
        Piece p;
        p.span = si;
        p.begin = i;
        p.end = i;
        p.face = choice.face;
        p.synth = choice.synth;
        p.size = span.style.size;
        p.first_char = char_index;
        p.space = kind != Token::Kind::Word;
        tok.pieces.push_back(p);
      }
      tok.pieces.back().end = i + len;
      tok.pieces.back().chars += 1;
      tok.chars += 1;
      ++char_index;
      span_start = false;
      i += len;
    }
  }
  // Widths: words measure their pieces; spaces measure one space per face (tabs count four).
  for (auto& tok : tokens) {
    tok.width = 0;
    for (auto& p : tok.pieces) {
      std::string_view text = std::string_view(_spans[p.span].text).substr(p.begin, p.end - p.begin);
      if (tok.kind == Token::Kind::Word) {
        p.width = measure(p, text);
      } else if (tok.kind == Token::Kind::Space) {
        int space = measure(p, " ");
        int n = 0;
        for (char c : text) n += c == '\t' ? TAB_SPACES : 1;
        p.width = space * n;
      } else {
        p.width = 0;
      }
      tok.width += p.width;
    }
  }
  return tokens;
}

void TextLayout::build() {
  _lines.clear();
  std::vector<Token> tokens = itemize();
  const bool wrap = _autowrap != AutowrapMode::Off && _width > 0;
  const double max_w = _width;

  // There is at least one line even for empty text, so an empty label has a height.
  _lines.push_back({});
  double x = 0;
  // Only words set this. An indent alone does not count, so the wrap test below does not fire
  // before the first word of a line.
  bool has_word = false;
  bool soft = false;  // the current line began at a wrap, not after a line feed
  auto finish_line = [&](size_t next_char, bool wrapped) {
    Line& line = _lines.back();
    // Trailing spaces neither count for width nor for alignment.
    while (!line.pieces.empty() && line.pieces.back().space) line.pieces.pop_back();
    line.width = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width;
    // push_back may move the lines in memory, so `line` must not be used after this.
    _lines.push_back({});
    _lines.back().first_char = next_char;
    x = 0;
    has_word = false;
    soft = wrapped;
  };
  auto place = [&](Piece p) {
    p.x = x;
    x += p.width;
    _lines.back().pieces.push_back(p);
  };

  for (const Token& tok : tokens) {
    switch (tok.kind) {
      case Token::Kind::Newline:
        // The line feed counts as part of the line it ends: in "ab\ncd" it is character 2, and the
        // next line starts at 3.
        finish_line(tok.first_char + tok.chars, false);
        break;
      // Spaces are placed without a width check and may run past the edge; if the line ends there,
      // they are trimmed.
      case Token::Kind::Space:
        // Spaces that start a wrapped line are dropped; after a line feed they indent.
        if (soft && _lines.back().pieces.empty()) break;
        for (const Piece& p : tok.pieces) place(p);
        break;
      case Token::Kind::Word: {
        // With a width of 100, a word of 60, a space of 8 and a word of 50 make 118, so the second
        // word moves down and the first line ends up 60 wide.
        if (wrap && has_word && x + tok.width > max_w) finish_line(tok.first_char, true);
        if (!wrap || x + tok.width <= max_w) {
          for (const Piece& p : tok.pieces) place(p);
          has_word = true;
          break;
        }
        // A word wider than the line: break it between characters, at least one per line.
        for (const Piece& whole : tok.pieces) {
          const std::string_view text = _spans[whole.span].text;
          size_t i = whole.begin;
          size_t ci = whole.first_char;
          // Each round takes the longest part that fits. At 10 pixels a character and a width of
          // 25, "abcde" becomes "ab", "cd" and "e".
          while (i < whole.end) {
            size_t j = i;
            size_t n = 0;
            int w = 0;
            while (j < whole.end) {
              size_t nj = utf8::next(text, j);
              // Measures the part from i as one run, since it will be drawn as one; the widths of
              // single characters need not add up to the same number, for example with kerning.
              int cw = measure(whole, text.substr(i, nj - i));
              // The first character on an empty line is taken even if it is wider than the line.
              // Without that exception the loop would never move on.
              if (x + cw > max_w && (n > 0 || x > 0)) break;
              w = cw;
              j = nj;
              ++n;
            }
            // Not even one character fits after what is already on the line. The same character is
            // tried again on a new line, where x is 0 and it is bound to be taken.
            if (n == 0) {
              finish_line(ci, true);
              continue;
            }
            Piece part = whole;
            part.begin = i;
            part.end = j;
            part.width = w;
            part.first_char = ci;
            part.chars = n;
            place(part);
            has_word = true;
            i = j;
            ci += n;
            // The last part leaves its line open, so the next piece or word can follow it there.
            if (i < whole.end) finish_line(ci, true);
          }
        }
        break;
      }
    }
  }
  {
    // The last line never goes through finish_line(), which would add another one, so it is
    // trimmed and measured here.
    Line& line = _lines.back();
    while (!line.pieces.empty() && line.pieces.back().space) line.pieces.pop_back();
    line.width = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width;
  }

  // Vertical metrics per line: the largest face on it, else the style of the text around it.
  FontFace::Metrics fallback = style_metrics(_spans.empty() ? _default_style : _spans.front().style);
  double top = 0;
  double widest = 0;
  for (size_t li = 0; li < _lines.size(); ++li) {
    Line& line = _lines[li];
    int ascent = 0, descent = 0, skip = 0;
    for (const Piece& p : line.pieces) {
      FontFace::Metrics m = p.face->metrics(p.size, p.synth);
      ascent = std::max(ascent, m.ascent);
      descent = std::max(descent, m.descent);
      skip = std::max(skip, m.line_skip);
    }
    // Without these values a blank line would have no height and the lines below would move up.
    if (line.pieces.empty()) {
      ascent = fallback.ascent;
      descent = fallback.descent;
      skip = fallback.line_skip;
    }
    line.ascent = ascent;
    // Descent counts as a positive number here: ascent 20, descent 5 and skip 24 give a height of
    // 25, so glyphs do not reach into the next line.
    line.height = std::max(skip, ascent + descent);
    line.top = top;
    // Spacing goes between lines and not after the last: three lines of 30 with a spacing of 4
    // make 98.
    top += line.height + (li + 1 < _lines.size() ? _line_spacing : 0);
    widest = std::max(widest, line.width);
  }
  const double box = _width > 0 ? _width : widest;
  for (Line& line : _lines) {
    switch (_alignment) {
      case HorizontalAlignment::Left:
        line.x = 0;
        break;
      case HorizontalAlignment::Center:
        // Rounded down to a whole pixel: a line of 40 in a box of 101 starts at 30. A line wider
        // than the box gets a negative offset and sticks out on both sides.
        line.x = std::floor((box - line.width) / 2);
        break;
      case HorizontalAlignment::Right:
        line.x = box - line.width;
        break;
    }
  }
  _size = {widest, top};
  _chars = 0;
  // Counted from the tokens and not the placed pieces, because line feeds and trimmed spaces count
  // too.
  for (const Token& t : tokens) _chars += t.chars;
}

void TextLayout::draw(Canvas& canvas, Vector2 origin, const Color& modulate, long visible_characters) {
  ensure();
  TextCache& cache = FontLibrary::instance().cache();
  for (const Line& line : _lines) {
    for (const Piece& p : line.pieces) {
      if (p.space) continue;
      // Pieces are in text order, so the first one past the limit ends the drawing.
      if (visible_characters >= 0 && p.first_char >= static_cast<size_t>(visible_characters)) return;
      std::string_view text = std::string_view(_spans[p.span].text).substr(p.begin, p.end - p.begin);
      // With a limit of 7, a piece of 4 characters starting at 5 shows its first 2. Positions come
      // from the full layout, so text does not shift as more of it appears.
      if (visible_characters >= 0 && p.first_char + p.chars > static_cast<size_t>(visible_characters)) {
        text = text.substr(0, utf8::offset_of(text, static_cast<size_t>(visible_characters) - p.first_char));
      }
      auto tex = cache.render(*p.face, text, p.size, p.synth);
      if (!tex) continue;
      FontFace::Metrics m = p.face->metrics(p.size, p.synth);
      // Pieces on a line share one baseline: where the line's ascent is 30, a face with ascent 20
      // starts 10 pixels lower.
      Vector2 at{std::round(origin.x + line.x + p.x), std::round(origin.y + line.top + line.ascent - m.ascent)};
      canvas.draw_texture(*tex, Rect2(at, tex->size()), {}, _spans[p.span].color * modulate);
    }
  }
}

int TextLayout::text_width(std::string_view text, const TextStyle& style) {
  auto family = family_of(style);
  if (!family || text.empty()) return 0;
  const FontStyle fs = font_style(style);
  TextCache& cache = FontLibrary::instance().cache();
  // The whole advance, trailing spaces included: a caret after a space sits after it.
  int width = 0;
  size_t run_start = 0;
  // A run is a stretch of characters with the same face and synthetic style. It starts with no
  // face, and characters without a face add no width, as in itemize().
  Font::FaceChoice run{};
  auto flush = [&](size_t end) {
    if (run.face && end > run_start)
      width += cache.measure(*run.face, text.substr(run_start, end - run_start), style.size, run.synth);
  };
  for (size_t i = 0; i < text.size();) {
    size_t len = 1;
    char32_t cp = utf8::decode(text, i, len);
    if (cp == '\t') {
      flush(i);
      Font::FaceChoice space = family->face_for(U' ', fs);
      if (space.face) width += TAB_SPACES * cache.measure(*space.face, " ", style.size, space.synth);
      // Clearing the run makes the next covered character open a new one, so the tab is not
      // measured twice.
      run = {};
      i += len;
      run_start = i;
      continue;
    }
    Font::FaceChoice c = family->face_for(cp, fs);
    if (c.face != run.face || c.synth != run.synth) {
      flush(i);
      run = c;
      run_start = i;
    }
    i += len;
  }
  flush(text.size());
  return width;
}

FontFace::Metrics TextLayout::style_metrics(const TextStyle& style) {
  auto family = family_of(style);
  if (!family) return {};
  // Uses the style's main face only; fallback faces can still make an actual line taller, as
  // build() takes the largest on it.
  Font::FaceChoice c = family->primary(font_style(style));
  return c.face ? c.face->metrics(style.size, c.synth) : FontFace::Metrics{};
}

}  // namespace zad
