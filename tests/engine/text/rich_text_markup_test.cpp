#include "engine/text/rich_text_markup.h"

#include <gtest/gtest.h>

namespace zad {
namespace {

// A compact description of a span: flags, colour as hex, text. "bi#ff0000:x" is bold italic red.
std::string describe(const TextSpan& s) {
  std::string out;
  if (s.style.bold) out += 'b';
  if (s.style.italic) out += 'i';
  if (s.color != Color(1, 1, 1)) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", s.color.r8(), s.color.g8(), s.color.b8());
    out += hex;
  }
  if (s.style.size != 20) out += "@" + std::to_string(s.style.size);
  return out + ":" + s.text;
}

std::vector<std::string> parse(std::string_view markup) {
  std::vector<std::string> out;
  for (const auto& s : RichTextMarkup::parse(markup, TextStyle{nullptr, 20, false, false}, Color(1, 1, 1))) {
    out.push_back(describe(s));
  }
  return out;
}

TEST(RichTextMarkup, ReadsTags) {
  struct Case {
    const char* markup;
    std::vector<std::string> spans;
  };
  const Case cases[] = {
      {"plain", {":plain"}},
      {"a [b]bold[/b] c", {":a ", "b:bold", ": c"}},
      {"[i]it[/i]", {"i:it"}},
      {"[b][i]both[/i] bold[/b]", {"bi:both", "b: bold"}},
      {"[color=#ff0000]red[/color]", {"#ff0000:red"}},
      {"[color=red]r[color=#00ff00]g[/color]r[/color]", {"#ff0000:r", "#00ff00:g", "#ff0000:r"}},
      {"[color=#0f0]short[/color]", {"#00ff00:short"}},
      {"[font_size=40]big[/font_size]", {"@40:big"}},
      // Tags left open run to the end (history entries end a line with an open [i]).
      {"[i]open", {"i:open"}},
      // Misnested closes close the latest tag of their own kind.
      {"[b][i]x[/b]y[/i]", {"bi:x", "i:y"}},
      // Empty tags leave nothing behind; neighbours with one look merge.
      {"wo[b][/b]rd", {":word"}},
      // Literal brackets.
      {"[lb]b[rb]", {":[b]"}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.markup), c.spans) << c.markup;
}

TEST(RichTextMarkup, KeepsWhatIsNotMarkupAsText) {
  struct Case {
    const char* markup;
    std::vector<std::string> spans;
  };
  const Case cases[] = {
      {"[/b]stray", {":[/b]stray"}},
      {"[u]x[/u]", {":[u]x[/u]"}},
      {"[color=nope]x[/color]", {":[color=nope]x[/color]"}},
      {"[color=#12345]x", {":[color=#12345]x"}},
      {"[font_size=big]x", {":[font_size=big]x"}},
      {"an [unclosed", {":an [unclosed"}},
      {"[[b]x[/b]]", {":[", "b:x", ":]"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.markup), c.spans) << c.markup;
}

TEST(RichTextMarkup, StripAndColours) {
  EXPECT_EQ(RichTextMarkup::strip("-> [b]Yes[/b] [i](no)[/i]"), "-> Yes (no)");
  auto c = RichTextMarkup::parse_color("#11223380");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->r8(), 0x11);
  EXPECT_EQ(c->a8(), 0x80);
  EXPECT_FALSE(RichTextMarkup::parse_color("#zzzzzz"));
  EXPECT_FALSE(RichTextMarkup::parse_color("ff0000"));
  EXPECT_TRUE(RichTextMarkup::parse_color("gray"));
}

}  // namespace
}  // namespace zad
