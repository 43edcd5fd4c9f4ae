/*
 * Checks the way from bytes to drawn text: decoding UTF-8, choosing a font face for each
 * character, breaking spans into lines of pieces, and drawing those pieces through a cache of
 * rendered runs. The layout tests set the text and options first, then ask for lines(), and
 * changing an option afterwards must show in the next call. Expected widths are measured with the
 * same fonts, so they do not depend on fixed pixel numbers. The cache tests count render misses to
 * see whether a run was rendered again.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "engine/text/utf8.h"
#include "support/recording_canvas.h"

namespace zad {
namespace {

TEST(Utf8, DecodesValidAndReplacesInvalidOneByteAtATime) {
  struct Case {
    std::string text;
    std::vector<char32_t> expected;
  };
  const Case cases[] = {
      {"aЖ中😀", {U'a', U'Ж', U'中', U'😀'}},
      {"\xC0\x80x", {utf8::REPLACEMENT, utf8::REPLACEMENT, U'x'}},                  // overlong NUL
      {"\xE4\xB8", {utf8::REPLACEMENT, utf8::REPLACEMENT}},                         // cut short
      {"\xED\xA0\x80", {utf8::REPLACEMENT, utf8::REPLACEMENT, utf8::REPLACEMENT}},  // surrogate
  };
  for (const auto& c : cases) {
    std::vector<char32_t> got;
    // decode reports in len how many bytes it used, and the loop moves on by that. Invalid input
    // must therefore still yield a length of 1, or the loop would not end.
    for (size_t i = 0; i < c.text.size();) {
      size_t len = 0;
      got.push_back(utf8::decode(c.text, i, len));
      i += len;
    }
    EXPECT_EQ(got, c.expected) << c.text;
  }
  // The characters start at bytes 0, 1 and 3, and the string is 6 bytes long. The offsets below
  // are byte offsets; offset_of turns a character index into one and stops at the end for an index
  // that is too large.
  std::string s = "aЖ中";
  EXPECT_EQ(utf8::length(s), 3u);
  EXPECT_EQ(utf8::next(s, 1), 3u);
  EXPECT_EQ(utf8::prev(s, 6), 3u);
  EXPECT_EQ(utf8::prev(s, 3), 1u);
  EXPECT_EQ(utf8::offset_of(s, 2), 3u);
  EXPECT_EQ(utf8::offset_of(s, 9), s.size());
}

TEST(Font, DefaultFamilyPicksAFaceWithTheGlyph) {
  auto font = Font::default_font();
  ASSERT_TRUE(font);
  auto latin = font->face_for(U'A', FontStyle::Regular);
  ASSERT_TRUE(latin.face);
  // Cyrillic and accented letters must come from the same face as plain Latin, since a change of
  // face splits a line into separate pieces.
  for (char32_t cp : {U'Ж', U'ş', U'ğ', U'İ', U'ñ', U'ß'}) {
    EXPECT_EQ(font->face_for(cp, FontStyle::Regular).face, latin.face) << static_cast<uint32_t>(cp);
  }
  auto chinese = font->face_for(U'中', FontStyle::Regular);
  ASSERT_TRUE(chinese.face);
  EXPECT_NE(chinese.face, latin.face);
  EXPECT_TRUE(chinese.face->has_glyph(U'中'));
  // Bold has a face of its own for Latin, and fakes bold on the Chinese face.
  auto bold = font->face_for(U'A', FontStyle::Bold);
  EXPECT_NE(bold.face, latin.face);
  EXPECT_EQ(bold.synth, SynthStyle::None);
  auto bold_chinese = font->face_for(U'中', FontStyle::Bold);
  EXPECT_EQ(bold_chinese.face, chinese.face);
  EXPECT_EQ(bold_chinese.synth, SynthStyle::Bold);
}

// The file is already bold, so only the slant has to be faked for italic. A character it lacks is
// taken from the Chinese face.
TEST(Font, AFamilyFromOneFileSynthesisesStylesAndFallsBack) {
  auto family = FontLibrary::instance().family_from_file("fonts/DejaVuSans-Bold.ttf");
  ASSERT_TRUE(family);
  auto italic = family->face_for(U'A', FontStyle::Italic);
  EXPECT_EQ(italic.face->name(), "fonts/DejaVuSans-Bold.ttf");
  EXPECT_EQ(italic.synth, SynthStyle::Italic);
  EXPECT_EQ(family->face_for(U'中', FontStyle::Regular).face->name(), FontLibrary::CHINESE);
}

// Shares one 20-pixel regular style, measures text with it, and turns a layout back into plain
// strings, one for each line.
class TextLayoutTest : public ::testing::Test {
protected:
  TextStyle style{nullptr, 20, false, false};
  int w(std::string_view text) { return TextLayout::text_width(text, style); }
  std::vector<std::string> line_texts(TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines()) {
      std::string s;
      // begin and end are byte offsets into the text of the piece's own span, not into the whole
      // text, so the span has to be looked up for each piece.
      for (const auto& p : line.pieces) s += layout.spans()[p.span].text.substr(p.begin, p.end - p.begin);
      out.push_back(s);
    }
    return out;
  }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndDropsSpacesAtTheWrap) {
  TextLayout layout;
  layout.set_text("one two three", style);
  layout.set_autowrap(AutowrapMode::Word);
  // Two pixels of slack allow for rounding between whole-text and word-by-word measuring, yet
  // leave no room for a third word.
  layout.set_width(w("one two") + 2);
  EXPECT_EQ(line_texts(layout), (std::vector<std::string>{"one two", "three"}));
  // Words are measured one by one, so kerning across a space may cost a pixel.
  EXPECT_NEAR(layout.lines()[0].width, w("one two"), 1);
  EXPECT_EQ(layout.size().x, layout.lines()[0].width);
  // Without wrapping it is one line, as wide as the text.
  layout.set_autowrap(AutowrapMode::Off);
  EXPECT_EQ(line_texts(layout), (std::vector<std::string>{"one two three"}));
}

TEST_F(TextLayoutTest, LineFeedsBreakAndKeepIndentAndEmptyLinesHaveHeight) {
  TextLayout layout;
  layout.set_text("a\n\n  b", style);
  EXPECT_EQ(line_texts(layout), (std::vector<std::string>{"a", "", "  b"}));
  const auto& lines = layout.lines();
  EXPECT_GT(lines[1].height, 0);
  EXPECT_EQ(lines[1].top, lines[0].height);
  EXPECT_EQ(layout.size().y, lines[0].height + lines[1].height + lines[2].height);
  // Line feeds count as characters: three visible or blank ones on the last line, one on the
  // first, and two breaks.
  EXPECT_EQ(layout.char_count(), 6u);
}

TEST_F(TextLayoutTest, WordWiderThanTheLineBreaksBetweenCharacters) {
  TextLayout layout;
  layout.set_text("abcdefghij", style);
  layout.set_autowrap(AutowrapMode::Word);
  layout.set_width(w("abcd") + 1);
  auto lines = line_texts(layout);
  // How many characters fit depends on their widths, so the test asks for a minimum number of
  // lines and then checks that none is too wide and no character is lost.
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (const auto& l : lines) {
    EXPECT_LE(w(l), w("abcd") + 1) << l;
    joined += l;
  }
  EXPECT_EQ(joined, "abcdefghij");
  // A width narrower than one character still places one per line and ends.
  layout.set_width(1);
  EXPECT_EQ(layout.lines().size(), 10u);
}

// The text has no spaces, so the breaks must come between the characters themselves.
TEST_F(TextLayoutTest, ChineseWrapsBetweenCharactersWithTheChineseFace) {
  TextLayout layout;
  layout.set_text("中文中文中文", style);
  layout.set_autowrap(AutowrapMode::Word);
  layout.set_width(w("中文") + 1);
  EXPECT_EQ(line_texts(layout), (std::vector<std::string>{"中文", "中文", "中文"}));
  EXPECT_EQ(layout.lines()[0].pieces[0].face->name(), FontLibrary::CHINESE);
}

TEST_F(TextLayoutTest, MixedScriptsSplitIntoPiecesByFace) {
  TextLayout layout;
  layout.set_text("Hi中", style);
  const auto& pieces = layout.lines().at(0).pieces;
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_NE(pieces[0].face, pieces[1].face);
  // A piece's x is measured from the start of its line, so the second piece begins where the first
  // one ends.
  EXPECT_EQ(pieces[1].x, pieces[0].width);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
  TextLayout layout;
  layout.set_text("ab", style);
  layout.set_width(200);
  struct Case {
    HorizontalAlignment align;
    double x;
  };
  const double text_w = w("ab");
  // Centring rounds down to a whole pixel, hence the floor. The loop reuses one layout, so each
  // new alignment must replace the placement worked out for the last.
  for (const Case& c :
       {Case{HorizontalAlignment::Left, 0}, Case{HorizontalAlignment::Center, std::floor((200 - text_w) / 2)},
        Case{HorizontalAlignment::Right, 200 - text_w}}) {
    layout.set_alignment(c.align);
    EXPECT_EQ(layout.lines()[0].x, c.x);
  }
}

TEST_F(TextLayoutTest, DrawsEachWordInItsSpanColourAndStopsAtVisibleCharacters) {
  TextLayout layout;
  layout.set_spans({{"red ", style, {1, 0, 0}}, {"blue", style, {0, 0, 1}}});
  testing::RecordingCanvas canvas;
  layout.draw(canvas, {10, 20}, {1, 1, 1, 0.5});
  auto ops = canvas.textures();
  ASSERT_EQ(ops.size(), 2u);
  // The colour passed to draw multiplies the span's colour, so only the alpha changes here.
  EXPECT_EQ(ops[0].color, (Color{1, 0, 0, 0.5}));
  EXPECT_EQ(ops[1].color, (Color{0, 0, 1, 0.5}));
  EXPECT_EQ(ops[0].rect.position.x, 10);
  EXPECT_EQ(ops[1].rect.position.x, 10 + w("red "));
  EXPECT_GE(ops[0].rect.position.y, 20);

  canvas.clear();
  // The limit runs across spans: four characters go to the first and two are left for the second,
  // whose texture is therefore narrower than the full word.
  layout.draw(canvas, {0, 0}, {1, 1, 1, 1}, 6);  // "red " + "bl"
  ops = canvas.textures();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_LT(ops[1].texture->width(), w("blue"));
  canvas.clear();
  // A limit of 0 draws nothing at all; it does not mean that there is no limit.
  layout.draw(canvas, {0, 0}, {1, 1, 1, 1}, 0);
  EXPECT_TRUE(canvas.ops.empty());
}

TEST_F(TextLayoutTest, RunsAreRenderedOnceAndReusedFromTheCache) {
  TextLayout layout;
  layout.set_text("cached words here", style);
  testing::RecordingCanvas canvas;
  layout.draw(canvas, {});
  // Read after the first draw, because the cache is shared by the whole process and that draw may
  // have to fill it. The second layout has the same words in another order, so it finds them only
  // if words are cached one by one.
  uint64_t misses = FontLibrary::instance().cache().render_misses();
  layout.draw(canvas, {});
  TextLayout other;
  other.set_text("here cached", style);
  other.draw(canvas, {});
  EXPECT_EQ(FontLibrary::instance().cache().render_misses(), misses);
}

TEST(TextCache, EvictsLeastRecentlyUsedWithinItsPixelBudget) {
  auto face = FontLibrary::instance().face(FontLibrary::REGULAR);
  ASSERT_TRUE(face);
  auto one = face->render("W", 40);
  ASSERT_TRUE(one);
  const size_t px = static_cast<size_t>(one->width() * one->height());
  // Room for two and a half pictures the size of the W, so a third letter forces one out. The W is
  // measured by rendering it on the face directly, which leaves this cache untouched.
  TextCache cache(px * 2 + px / 2);
  auto a = cache.render(*face, "W", 40, SynthStyle::None);
  cache.render(*face, "M", 40, SynthStyle::None);
  // Without this use W would be the oldest entry, and adding O would push out W instead of M.
  cache.render(*face, "W", 40, SynthStyle::None);  // W is now the most recent
  cache.render(*face, "O", 40, SynthStyle::None);  // pushes M out
  EXPECT_EQ(cache.texture_count(), 2u);
  uint64_t misses = cache.render_misses();
  EXPECT_EQ(cache.render(*face, "W", 40, SynthStyle::None), a);
  EXPECT_EQ(cache.render_misses(), misses);
  // M has to be rendered again, which shows that it was the one evicted.
  cache.render(*face, "M", 40, SynthStyle::None);
  EXPECT_EQ(cache.render_misses(), misses + 1);
}

}  // namespace
}  // namespace zad
