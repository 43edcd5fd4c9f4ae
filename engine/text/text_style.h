#pragma once
// TextStyle and TextSpan: how a run of text looks (family, pixel size, bold, italic, colour), and a
// run of text with its look, the unit rich text and labels hand to TextLayout.

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace zad {

class Font;

struct TextStyle {
  std::shared_ptr<Font> font;  // null: the default family
  int size = 28;               // pixels
  bool bold = false;
  bool italic = false;
  bool operator==(const TextStyle&) const = default;
};

struct TextSpan {
  std::string text;
  TextStyle style;
  Color color{1, 1, 1, 1};
  bool operator==(const TextSpan&) const = default;
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };
// Off: lines break only at line feeds. Word: also at spaces and between Chinese characters, and
// inside a word that is wider than the line. Arbitrary: between any two characters.
enum class AutowrapMode { Off, Word, Arbitrary };

}  // namespace zad
