/*
 * Reads the markup once from left to right, gathering plain text in a buffer and keeping a list of
 * open tags. A tag that changes the look first flushes the buffer into a span with the look in
 * force so far, then changes the list. The look is worked out afresh at each flush from the base
 * style and the open tags in order, so the latest open tag of a kind wins. strip() runs the same
 * parser and keeps only the text, so both agree on what counts as markup.
 */
#include "engine/text/rich_text_markup.h"

#include <charconv>

namespace zad {
namespace {

enum class TagKind { Bold, Italic, Color, FontSize };

struct OpenTag {
  TagKind kind;
  Color color;
  int size = 0;
};

// Gives 0 to 15, or -1 for any other character, which makes parse_color() refuse the whole colour.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  const char* name;
  Color color;
};
constexpr NamedColor NAMED_COLORS[] = {
    {"white", {1, 1, 1}},
    {"black", {0, 0, 0}},
    {"red", {1, 0, 0}},
    {"green", {0, 1, 0}},
    {"blue", {0, 0, 1}},
    {"yellow", {1, 1, 0}},
    {"cyan", {0, 1, 1}},
    {"magenta", {1, 0, 1}},
    {"gray", {0.745, 0.745, 0.745}},
    {"grey", {0.745, 0.745, 0.745}},
    {"darkgray", {0.663, 0.663, 0.663}},
    {"orange", {1, 0.647, 0}},
    {"purple", {0.627, 0.125, 0.941}},
    {"pink", {1, 0.753, 0.796}},
    {"brown", {0.647, 0.165, 0.165}},
    {"transparent", {1, 1, 1, 0}},
};

}  // namespace

std::optional<Color> RichTextMarkup::parse_color(std::string_view text) {
  if (!text.empty() && text.front() == '#') {
    std::string_view hex = text.substr(1);
    // The length check also keeps the loop below within the eight slots of d.
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int d[8];
    for (size_t i = 0; i < hex.size(); ++i) {
      d[i] = hex_digit(hex[i]);
      if (d[i] < 0) return std::nullopt;
    }
    // Multiplying by 17 doubles the digit: '8' gives 8 * 17 = 136, the same as "88".
    if (hex.size() == 3) return Color(d[0] * 17 / 255.0, d[1] * 17 / 255.0, d[2] * 17 / 255.0);
    // Joins two digits into one channel: "88" gives (8 * 16 + 8) / 255, about 0.533.
    auto byte = [&](int i) { return (d[2 * i] * 16 + d[2 * i + 1]) / 255.0; };
    return Color(byte(0), byte(1), byte(2), hex.size() == 8 ? byte(3) : 1.0);
  }
  // Names must match exactly, in lower case, while hex digits may be in either case.
  for (const auto& n : NAMED_COLORS) {
    if (text == n.name) return n.color;
  }
  return std::nullopt;
}

std::vector<TextSpan> RichTextMarkup::parse(std::string_view markup, const TextStyle& style, const Color& color) {
  std::vector<TextSpan> spans;
  std::vector<OpenTag> open;
  std::string pending;

  auto current_style = [&] {
    TextStyle s = style;
    Color c = color;
    for (const auto& t : open) {
      switch (t.kind) {
        case TagKind::Bold:
          s.bold = true;
          break;
        case TagKind::Italic:
          s.italic = true;
          break;
        case TagKind::Color:
          c = t.color;
          break;
        case TagKind::FontSize:
          s.size = t.size;
          break;
      }
    }
    return TextSpan{{}, s, c};
  };
  // Has to run before `open` changes, because the pending text takes its look from the tags open
  // at that moment.
  auto flush = [&] {
    if (pending.empty()) return;
    TextSpan span = current_style();
    span.text = std::move(pending);
    pending.clear();
    // Neighbours with one look merge, so "[b][/b]" leaves no empty break in a word.
    if (!spans.empty() && spans.back().style == span.style && spans.back().color == span.color) {
      spans.back().text += span.text;
    } else {
      spans.push_back(std::move(span));
    }
  };
  // Searches from the newest tag back and may remove one from the middle, so tags can cross: in
  // "[b]x[i]y[/b]z" the z is still italic but no longer bold.
  auto close = [&](TagKind kind) {
    for (size_t i = open.size(); i-- > 0;) {
      if (open[i].kind == kind) {
        flush();
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  };

  size_t i = 0;
  while (i < markup.size()) {
    char c = markup[i];
    if (c != '[') {
      pending += c;
      ++i;
      continue;
    }
    size_t end = markup.find(']', i + 1);
    // With no closing bracket ahead, no later tag can be complete either, so all the rest is text.
    if (end == std::string_view::npos) {
      pending += markup.substr(i);
      break;
    }
    std::string_view tag = markup.substr(i + 1, end - i - 1);
    bool ok = true;
    if (tag == "b") {
      flush();
      open.push_back({TagKind::Bold, {}, 0});
    } else if (tag == "i") {
      flush();
      open.push_back({TagKind::Italic, {}, 0});
    } else if (tag == "/b") {
      ok = close(TagKind::Bold);
    } else if (tag == "/i") {
      ok = close(TagKind::Italic);
    } else if (tag == "/color") {
      ok = close(TagKind::Color);
    } else if (tag == "/font_size") {
      ok = close(TagKind::FontSize);
    } else if (tag == "lb") {
      // The bracket goes straight to the output and is not scanned again, so "[lb]b]" shows as
      // "[b]".
      pending += '[';
    } else if (tag == "rb") {
      pending += ']';
    } else if (tag.rfind("color=", 0) == 0) {
      auto col = parse_color(tag.substr(6));
      if (col) {
        flush();
        open.push_back({TagKind::Color, *col, 0});
      } else {
        ok = false;
      }
    } else if (tag.rfind("font_size=", 0) == 0) {
      std::string_view num = tag.substr(10);
      int size = 0;
      auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), size);
      // from_chars stops at the first character that is not part of the number, so p must reach
      // the end: "40px" is refused.
      if (ec == std::errc() && p == num.data() + num.size() && size > 0) {
        flush();
        open.push_back({TagKind::FontSize, {}, size});
      } else {
        ok = false;
      }
    } else {
      ok = false;
    }
    // In "[x[b]" the first try sees the tag "x[b" and fails; going on just one character later
    // still finds "[b]".
    if (!ok) {
      // Not markup: keep the bracket as text and read on after it.
      pending += '[';
      ++i;
      continue;
    }
    i = end + 1;
  }
  flush();
  return spans;
}

std::string RichTextMarkup::strip(std::string_view markup) {
  std::string out;
  for (const auto& s : parse(markup, {}, {})) out += s.text;
  return out;
}

}  // namespace zad
