#pragma once
// RichTextMarkup: reads the markup of rich text labels into styled spans.
//
//   [b]bold[/b]  [i]italic[/i]  [color=#ff8800]colour[/color]  [color=red]named[/color]
//   [font_size=40]big[/font_size]  [lb] and [rb] for literal brackets
//
// Tags nest; a closing tag closes the latest open tag of its kind, and tags left open run to the
// end of the text. Anything in brackets that is not one of these (an unknown tag, a bad colour, a
// closing tag with nothing open) stays in the text as written, so mistakes show on screen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace zad {

class RichTextMarkup {
public:
  // `style` and `color` are the look of text outside any tag.
  static std::vector<TextSpan> parse(std::string_view markup, const TextStyle& style, const Color& color);
  // The text with the markup taken out.
  static std::string strip(std::string_view markup);
  // "#rrggbb", "#rrggbbaa", "#rgb" or a colour name ("red", "white", "gray", ...).
  static std::optional<Color> parse_color(std::string_view text);
};

}  // namespace zad
