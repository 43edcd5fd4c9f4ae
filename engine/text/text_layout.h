#pragma once
// TextLayout: lays out styled text into lines and draws it. It splits the spans into words,
// spaces and line feeds, picks a face per character by glyph coverage (the family's fallbacks),
// wraps the words to a width, aligns each line and draws each piece as a cached rendered run
// through the canvas. Labels, rich text, buttons and editors own one each. The layout is computed
// lazily on the first question after a change; drawing renders nothing new when nothing changed.
//
// Characters are counted in code points across all spans (line feeds included, as a typewriter
// effect counts them), which is what visible_characters limits.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font_face.h"
#include "engine/text/text_style.h"

namespace zad {

class Canvas;
class Font;

class TextLayout {
public:
  // One piece of one span drawn with one face, placed on a line.
  struct Piece {
    size_t span = 0;
    size_t begin = 0;  // bytes in the span's text
    size_t end = 0;
    const FontFace* face = nullptr;
    SynthStyle synth = SynthStyle::None;
    int size = 0;
    int width = 0;
    double x = 0;  // from the line's left edge
    size_t first_char = 0;
    size_t chars = 0;
    bool space = false;  // advances but draws nothing
  };
  struct Line {
    std::vector<Piece> pieces;
    double x = 0;  // alignment offset within the layout's box
    double top = 0;
    double width = 0;
    double height = 0;
    double ascent = 0;  // baseline below top
    size_t first_char = 0;
  };

  TextLayout() = default;

  void set_spans(std::vector<TextSpan> spans);
  void set_text(std::string_view text, const TextStyle& style, const Color& color = {1, 1, 1, 1});
  const std::vector<TextSpan>& spans() const { return _spans; }
  // The concatenated text of all spans.
  std::string text() const;

  // Width the lines wrap to and align in; 0 or less: no limit (no wrapping, aligned in the
  // widest line).
  void set_width(double width);
  double width() const { return _width; }
  void set_autowrap(AutowrapMode mode);
  void set_alignment(HorizontalAlignment alignment);
  // Extra pixels between lines.
  void set_line_spacing(double spacing);
  // Line metrics for text with no pieces (an empty label still has one line's height).
  void set_default_style(const TextStyle& style);

  // Width of the widest line and the height of all lines.
  Vector2 size();
  const std::vector<Line>& lines();
  size_t line_count() { return lines().size(); }
  size_t char_count();

  // Draws at `origin` (top-left of the layout's box). visible_characters < 0 draws everything.
  void draw(Canvas& canvas, Vector2 origin, const Color& modulate = {1, 1, 1, 1}, long visible_characters = -1);

  // Advance width of a single-line text in a style (editors place their caret with it).
  static int text_width(std::string_view text, const TextStyle& style);
  // Metrics of the style's primary face: ascent, descent, height, line skip.
  static FontFace::Metrics style_metrics(const TextStyle& style);

private:
  struct Token;
  void ensure();
  void build();
  std::vector<Token> itemize() const;

  std::vector<TextSpan> _spans;
  TextStyle _default_style;
  double _width = 0;
  AutowrapMode _autowrap = AutowrapMode::Off;
  HorizontalAlignment _alignment = HorizontalAlignment::Left;
  double _line_spacing = 0;

  bool _dirty = true;
  std::vector<Line> _lines;
  Vector2 _size;
  size_t _chars = 0;
};

}  // namespace zad
