/*
 * Drives the engine's controls without a window and checks what they report and what they draw.
 * The input tests put a control into the fixture's tree, send mouse or key events, run frames, and
 * compare the signals gathered in a local list with an exact sequence, which fails on an extra
 * signal as well as on a missing one. The drawing tests hand a recording canvas to the draw call
 * and read back the rectangles and textures it kept. The theme and locale tests change the shared
 * source after the controls exist and check that the controls follow.
 */
#include <gtest/gtest.h>

#include "engine/i18n/translation_server.h"
#include "engine/input/key_names.h"
#include "engine/render/texture.h"
#include "engine/text/font_library.h"
#include "engine/text/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/check_button.h"
#include "engine/ui/gui_input.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/slider.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/style_box_texture.h"
#include "engine/ui/text_edit.h"
#include "engine/ui/theme.h"
#include "support/headless_tree.h"
#include "support/key_codes.h"
#include "support/log_capture.h"
#include "support/recording_canvas.h"

namespace zad {
namespace {

using namespace zad::testing;  // key codes

class ControlsTest : public testing::HeadlessTree {
protected:
  // Sends one key event per character, not per byte: utf8::next gives the index where the next
  // character starts, so the two bytes of "é" travel in one event. The key code is 0, so a control
  // has just the text to go by. No release is sent, and the single frame runs after the whole
  // text.
  void type(const std::string& text) {
    for (size_t i = 0; i < text.size(); i = utf8::next(text, i)) key(0, true, text.substr(i, utf8::next(text, i) - i));
    frames(1);
  }
  // Runs a frame after the press and another after the release, so the two never fall into the
  // same frame.
  void press_key(int code) {
    key(code, true);
    frames(1);
    key(code, false);
    frames(1);
  }
};

TEST_F(ControlsTest, SliderDragRaisesStartChangesAndEndWithWhetherTheValueMoved) {
  auto* s = add<HSlider>("volume");
  s->set_size({228, 28});  // grabber 28: 200 px of travel from x = 14
  s->set_max(100);
  s->set_step(1);
  std::vector<std::string> seen;
  s->drag_started.connect([&] { seen.push_back("start"); });
  s->value_changed.connect([&](double v) { seen.push_back(std::to_string(static_cast<int>(v))); });
  s->drag_ended.connect([&](bool changed) { seen.push_back(changed ? "end changed" : "end same"); });

  mouse_move({114, 14});
  // The value is the pointer's share of the travel: (114 - 14) / 200 is 0.5, which gives 50 on a
  // range up to 100. The move to 164 gives 150 / 200, so 75.
  mouse_button({114, 14}, true);  // jumps to 50
  mouse_move({164, 14});          // 75
  // Far outside the slider, yet the drag goes on, because the pressed control keeps the pointer
  // until the release.
  mouse_move({9000, 14});         // clamped to 100
  mouse_button({9000, 14}, false);
  frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"start", "50", "75", "100", "end changed"}));
  seen.clear();
  // A press that lands on the value already there changes nothing.
  mouse_button({214, 14}, true);
  // x = 214 is the end of the travel, (214 - 14) / 200 = 1, so the press asks for 100 again. No
  // value is reported, and the end of the drag carries false.
  mouse_button({214, 14}, false);
  frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"start", "end same"}));
  // Keys step it while focused; code that sets the shown value raises nothing.
  seen.clear();
  EXPECT_TRUE(s->has_focus());
  // One step down from 100, so 99 is reported; focus came from the mouse presses above.
  press_key(K_LEFT);
  s->set_value(99);
  // With a step of 1 this rounds to 99 before it is compared with the current value, so the list
  // keeps its single entry from the key press.
  s->set_value(99.2);  // snaps to 99
  EXPECT_EQ(seen, (std::vector<std::string>{"99"}));
}

TEST_F(ControlsTest, RangeClampsSnapsAndSignalsOnlyRealChanges) {
  Range r;
  r.set_min(0);
  r.set_max(10);
  r.set_step(0.5);
  std::vector<double> seen;
  r.value_changed.connect([&](double v) { seen.push_back(v); });
  struct Case {
    double set, value;
  };
  // The cases run on one Range, so each starts from the value the previous one left. 3.3 is 6.6
  // steps of 0.5 and rounds to 7 steps, 3.5; 3.6 is 7.2 steps and rounds to the same 3.5, so it
  // raises no signal. -4 and 99 are clamped to the ends, and the final 10 is already there. That
  // leaves three signals for five calls.
  for (const Case& c : {Case{3.3, 3.5}, Case{3.6, 3.5}, Case{-4, 0}, Case{99, 10}, Case{10, 10}}) {
    r.set_value(c.set);
    EXPECT_EQ(r.get_value(), c.value) << c.set;
  }
  EXPECT_EQ(seen, (std::vector<double>{3.5, 0, 10}));
  // The value stands at 10 here, outside the new range 0 to 4, so it is pulled down to 4. The
  // ratio is then (4 - 0) / (4 - 0) = 1.
  r.set_max(4);  // the value follows the new end, and says so
  EXPECT_EQ(seen.back(), 4);
  EXPECT_DOUBLE_EQ(r.get_as_ratio(), 1.0);
}

TEST_F(ControlsTest, OnOffSwitchRaisesToggledOnlyWhenTheStateChanges) {
  auto* sw = add<CheckButton>("switch", "Sound");
  // Gives the switch a real area, so that the click at (5, 5) lands on it.
  sw->set_size(sw->get_combined_minimum_size());
  std::vector<bool> seen;
  sw->toggled.connect([&](bool on) { seen.push_back(on); });
  sw->set_pressed(false);  // already off
  sw->set_pressed(true);
  sw->set_pressed(true);
  // The switch is on at this point, so the click turns it off and adds the false at the end of the
  // list. The first and third calls from code added nothing.
  mouse_move({5, 5});
  mouse_button({5, 5}, true);
  mouse_button({5, 5}, false);
  frames(1);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(sw->is_pressed());
}

TEST_F(ControlsTest, TextsAreTranslatedAndRefreshWhenTheLocaleChanges) {
  testing::LogCapture logs;
  TranslationServer server;
  // The first column holds the keys and each further column one locale, named in the header row.
  // The English column is in use until set_locale is called.
  ASSERT_TRUE(server.load_csv("key,en,de\nMENU_OK,OK,Gut\nMENU_BACK,Back,Zurück\n", "ui.csv"));
  auto* box = add<VBoxContainer>("box");
  auto* label = box->add_child(std::make_unique<Label>("MENU_OK"));
  auto* button = box->add_child(std::make_unique<Button>("MENU_BACK"));
  auto* rich = box->add_child(std::make_unique<RichTextLabel>());
  rich->set_text("MENU_OK");
  auto* edit = box->add_child(std::make_unique<LineEdit>());
  edit->set_placeholder("MENU_BACK");
  auto* raw = box->add_child(std::make_unique<Label>());
  // Switched off before the text is set, so this label shows the key itself in both locales.
  raw->auto_translate = false;
  raw->set_text("MENU_OK");
  EXPECT_EQ(label->get_shown_text(), "OK");
  EXPECT_EQ(button->get_shown_text(), "Back");
  // Brings the layout up to date before the width is read; the same is done after the locale
  // changes, so the two widths are comparable.
  GuiInput::of(tree).flush_layout();
  const double english_width = button->get_combined_minimum_size().x;

  server.set_locale("de");
  // The control keeps the key as its text and translates it for showing. That is what lets it
  // switch locale without the text being set again.
  EXPECT_EQ(label->get_text(), "MENU_OK");
  EXPECT_EQ(label->get_shown_text(), "Gut");
  EXPECT_EQ(button->get_shown_text(), "Zurück");
  EXPECT_EQ(rich->get_parsed_text(), "Gut");
  EXPECT_EQ(raw->get_shown_text(), "MENU_OK");
  GuiInput::of(tree).flush_layout();
  EXPECT_GT(button->get_combined_minimum_size().x, english_width);  // the longer text needs more room
  // The placeholder shows translated; the typed text is never translated.
  testing::RecordingCanvas canvas;
  // Nothing has been typed, so the field draws its placeholder. Text reaches the canvas as a
  // texture, and the last one recorded is recognised by its width, which must equal that of the
  // German word in the field's own text style.
  edit->_draw(canvas);
  ASSERT_FALSE(canvas.textures().empty());
  EXPECT_EQ(canvas.textures().back().texture->width(), TextLayout::text_width("Zurück", edit->theme_text_style()));
}

TEST_F(ControlsTest, LineEditEditsAtTheCaretAndSignalsEachRealChange) {
  auto* edit = add<LineEdit>("name");
  edit->set_size({300, 50});
  edit->max_length = 5;
  std::vector<std::string> changes;
  std::string submitted;
  edit->text_changed.connect([&](const std::string& t) { changes.push_back(t); });
  edit->text_submitted.connect([&](const std::string& t) { submitted = t; });
  mouse_move({10, 10});
  mouse_button({10, 10}, true);
  mouse_button({10, 10}, false);
  frames(1);
  ASSERT_TRUE(edit->has_focus());
  // Trace, with | as the caret: "abc|", Left gives "ab|c", "é" gives "abé|c", Backspace "ab|c",
  // Home "|abc", Delete "|bc". Typing x, y and z gives "xyz|bc", which is five long, so 1234 is
  // refused. Left, Home and the refused digits raise no text_changed, which leaves nine entries.
  type("abc");
  press_key(K_LEFT);
  type("é");
  press_key(K_BACKSPACE);
  press_key(K_HOME);
  press_key(K_DELETE);
  type("xyz1234");  // only what fits max_length goes in
  press_key(K_RETURN);
  EXPECT_EQ(edit->get_text(), "xyzbc");
  EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "abc", "abéc", "abc", "bc", "xbc", "xybc", "xyzbc"}));
  EXPECT_EQ(submitted, "xyzbc");
  // The key presses behind typed text stay in the field; Escape goes on to the game.
  for (auto [name, handled] : {std::pair{"Space", true}, std::pair{"A", true}, std::pair{"Escape", false}}) {
    // These events are built by hand and delivered straight to the tree, so that their handled
    // flag can be read afterwards. They carry a key code but no text.
    InputEventKey k;
    k.keycode = key_from_name(name);
    k.pressed = true;
    tree.deliver_input(k);
    EXPECT_EQ(k.handled(), handled) << name;
  }
  changes.clear();
  // Setting the text from code does raise text_changed, but not when the new text equals the
  // current one.
  edit->set_text("xyzbc");  // what it shows already
  edit->set_text("new");
  EXPECT_EQ(changes, (std::vector<std::string>{"new"}));
}

TEST_F(ControlsTest, TextEditSplitsAndJoinsLines) {
  auto* edit = add<TextEdit>("notes");
  edit->set_size({400, 300});
  int changes = 0;
  edit->text_changed.connect([&] { ++changes; });
  // Takes focus from code, since keys go to the focused control and no click is made here.
  edit->grab_focus();
  type("ab");
  press_key(K_RETURN);
  type("cd");
  EXPECT_EQ(edit->get_text(), "ab\ncd");
  EXPECT_EQ(edit->get_caret_line(), 1);
  press_key(K_HOME);
  // At column 0 Backspace removes the line break. The caret stays at the seam, which is column 2,
  // just after "ab".
  press_key(K_BACKSPACE);  // joins with the line above
  EXPECT_EQ(edit->get_text(), "abcd");
  EXPECT_EQ(edit->get_caret_column(), 2);
  // Five changes from a, b, Return, c and d, and one from the join. Home moves the caret and does
  // not count.
  EXPECT_EQ(changes, 6);
  edit->set_text("abcd");
  EXPECT_EQ(changes, 6);
  edit->set_text("one\ntwo\nthree");
  EXPECT_EQ(edit->get_line_count(), 3);
  EXPECT_EQ(edit->get_line(2), "three");
}

TEST_F(ControlsTest, RichTextUsesTheThemeFontsOfEachStyle) {
  auto theme = std::make_shared<Theme>();
  // Held in a variable so that the family found in the span can be compared with this very object.
  auto bold_family = FontLibrary::instance().family_from_file(FontLibrary::BOLD_ITALIC);
  theme->set_font("RichTextLabel", "bold_font", bold_family);
  theme->set_font_size("RichTextLabel", "normal_font_size", 20);
  theme->set_font_size("RichTextLabel", "italics_font_size", 30);
  theme->set_color("RichTextLabel", "default_color", {0, 1, 0});
  auto* rich = add<RichTextLabel>("rich");
  rich->set_theme(theme);
  rich->set_text("a [b]b[/b] [i]i[/i] [color=red]r[/color]");
  const auto& spans = rich->spans();
  // The tags split the text into runs of one style, and the plain spaces between them are runs of
  // their own. The indexes below therefore skip 2 and 4, which are spaces.
  ASSERT_EQ(spans.size(), 6u);  // "a ", b, " ", i, " ", r
  EXPECT_EQ(spans[0].style.size, 20);
  EXPECT_EQ(spans[0].color, (Color{0, 1, 0}));
  EXPECT_EQ(spans[1].style.font, bold_family);  // the style's own font, not faked bold
  EXPECT_FALSE(spans[1].style.bold);
  EXPECT_EQ(spans[3].style.size, 30);
  // The theme gives the italics a size but no font of its own, so the italic flag stays set,
  // unlike the bold flag of span 1.
  EXPECT_TRUE(spans[3].style.italic);
  EXPECT_EQ(spans[5].color, (Color{1, 0, 0}));
  // Tags do not count as characters: "a b i r" has seven, so three visible ones make 3 / 7.
  rich->set_visible_characters(3);
  EXPECT_DOUBLE_EQ(rich->get_visible_ratio(), 3.0 / 7.0);
}

TEST_F(ControlsTest, ThemeLookupGoesOverridesAncestorsTypeChainThenDefault) {
  auto outer = std::make_shared<Theme>();
  outer->set_color("Button", "font_color", {1, 0, 0});
  outer->set_color("Control", "accent", {0, 0, 1});
  auto* panel = add<Control>("panel");
  panel->set_theme(outer);
  auto* sw = panel->make_child<CheckButton>("sw");
  auto* plain = panel->make_child<Button>("b");
  // CheckButton -> Button: the ancestor's Button colour applies through the chain.
  EXPECT_EQ(sw->get_theme_color("font_color"), (Color{1, 0, 0}));
  // "accent" is set for Control alone, so the lookup has to climb from CheckButton through Button
  // to the base type.
  EXPECT_EQ(sw->get_theme_color("accent"), (Color{0, 0, 1}));
  plain->add_theme_color_override("font_color", {0, 1, 0});
  EXPECT_EQ(plain->get_theme_color("font_color"), (Color{0, 1, 0}));
  // The variation is named before the theme has any entry for it, so the colour added on the next
  // line must be found by a lookup made at the time of the call. The variation does not cut off
  // the Button entries, as the disabled colour below shows.
  plain->set_theme_type_variation("ChoiceButton");
  outer->set_color("ChoiceButton", "font_hover_color", {1, 1, 0});
  EXPECT_EQ(plain->get_theme_color("font_hover_color"), (Color{1, 1, 0}));
  // Unknown everywhere: the default theme, then white.
  EXPECT_EQ(plain->get_theme_color("font_disabled_color"),
            *Theme::default_theme()->color("Button", "font_disabled_color"));
  EXPECT_EQ(plain->get_theme_color("no_such_colour"), (Color{1, 1, 1}));
  // Changing the theme refreshes the controls using it.
  int changes = 0;
  // Connected after the colour changes above, so the count covers just the one font size change
  // that follows.
  sw->theme_changed.connect([&] { ++changes; });
  outer->set_font_size("Button", "font_size", 40);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(sw->get_theme_font_size(), 40);
}

TEST_F(ControlsTest, ThemeAndOverridesReadFromDescriptions) {
  auto* b = add<Button>("b");
  // The description is grouped by kind of item, then by item name. The "type" of a style picks the
  // class to build, here a StyleBoxFlat, and the four margins keep their order, so index 3 holds
  // 4.
  b->set_theme_overrides_value(Value::parse(R"({"colors": {"font_color": "#ff0000"}, "constants": {"h_separation": 3},
      "styles": {"normal": {"type": "flat", "bg_color": "#102030", "corner_radius": 4, "content_margin": [1, 2, 3, 4]}}})")
                                   .value());
  EXPECT_EQ(b->get_theme_color("font_color"), (Color{1, 0, 0}));
  EXPECT_EQ(b->get_theme_constant("h_separation"), 3);
  auto normal = std::dynamic_pointer_cast<StyleBoxFlat>(b->get_theme_stylebox("normal"));
  ASSERT_TRUE(normal);
  // The green part is the middle pair of digits in "#102030".
  EXPECT_EQ(normal->bg_color.g8(), 0x20);
  EXPECT_EQ(normal->content_margin[3], 4);
  testing::LogCapture logs;
  Theme t;
  std::string error;
  // A number cannot be read as a colour, so reading fails and the message names the full path:
  // type, group, item.
  EXPECT_FALSE(t.read_items(Value::parse(R"({"Label": {"colors": {"font_color": 7}}})").value(), &error));
  EXPECT_EQ(error, "Label.colors.font_color: not a colour");
}

TEST_F(ControlsTest, StyleBoxesDraw) {
  testing::RecordingCanvas canvas;
  StyleBoxFlat flat;
  flat.bg_color = {0.5, 0.5, 0.5};
  flat.set_border_width_all(2);
  // With square corners the box is made of plain rectangles. The border takes 2 from each side, so
  // the centre is 100 - 4 by 50 - 4 at (2, 2), and it is recorded last.
  flat.draw(canvas, {0, 0, 100, 50});
  ASSERT_EQ(canvas.rects().size(), 5u);  // four border strips and the centre
  EXPECT_EQ(canvas.rects().back().rect, Rect2(2, 2, 96, 46));
  // Rounded: one image of the box's size; the border is a ring around the centre, so an outline
  // alone leaves the middle empty, and the corners are cut off smoothly.
  canvas.clear();
  flat.border_color = {1, 0, 0};
  flat.set_corner_radius_all(10);
  flat.draw_center = false;
  flat.draw(canvas, {5, 5, 100, 50});
  auto ring = canvas.textures();
  ASSERT_EQ(ring.size(), 1u);
  EXPECT_EQ(ring[0].rect, Rect2(5, 5, 100, 50));
  // Pixel positions are relative to the image, not to the canvas, so the box's offset of (5, 5)
  // does not appear in them.
  const Texture& outline = *ring[0].texture;
  EXPECT_EQ(outline.pixel(50, 25).a, 0.0);               // the middle
  EXPECT_EQ(outline.pixel(50, 0), (Color{1, 0, 0, 1}));  // the top border
  EXPECT_EQ(outline.pixel(0, 0).a, 0.0);                 // outside the corner's curve
  // The corner's circle has its centre at (10, 10) and radius 10. This pixel spans (1, 4) to (2,
  // 5), whose distances from that centre are about 10.8 and 9.4, so the curve passes through it
  // and its alpha lies between 0 and 1.
  const double edge = outline.pixel(1, 4).a;             // on the curve: partly covered
  EXPECT_GT(edge, 0.0);
  EXPECT_LT(edge, 1.0);
  canvas.clear();
  flat.draw_center = true;
  flat.draw(canvas, {5, 5, 100, 50});
  ASSERT_EQ(canvas.textures().size(), 1u);
  EXPECT_NEAR(canvas.textures()[0].texture->pixel(50, 25).r, 0.5, 0.01);
  EXPECT_EQ(canvas.textures()[0].texture->pixel(50, 25).a, 1.0);
  // The same size and style again reuses the image; another size makes another.
  const Texture* first = canvas.textures()[0].texture;
  canvas.clear();
  // Drawn at another place but with the same size and style: the position must not be part of what
  // decides on a new image.
  flat.draw(canvas, {300, 300, 100, 50});
  EXPECT_EQ(canvas.textures()[0].texture, first);
  flat.draw(canvas, {0, 0, 120, 50});
  EXPECT_NE(canvas.textures()[1].texture, first);
  // The canvas is not cleared between these draws, so this one is index 2. A changed colour must
  // not bring back the image made for the old one, although the size matches.
  flat.bg_color = {0, 0, 1};
  flat.draw(canvas, {300, 300, 100, 50});
  EXPECT_EQ(canvas.textures()[2].texture->pixel(50, 25), (Color{0, 0, 1, 1}));

  StyleBoxTexture nine;
  nine.texture = Texture::filled(30, 30, {1, 1, 1});
  nine.texture_margin = {10, 10, 10, 10};
  canvas.clear();
  // Margins of 10 cut the 30 by 30 image into nine parts, recorded row by row: 0 is the top left
  // corner, 4 the centre and 8 the bottom right corner. The centre is 200 - 20 by 100 - 20, and
  // the last corner starts at (190, 90).
  nine.draw(canvas, {0, 0, 200, 100});
  auto parts = canvas.textures();
  ASSERT_EQ(parts.size(), 9u);
  EXPECT_EQ(parts[0].rect, Rect2(0, 0, 10, 10));     // corner at its size
  EXPECT_EQ(parts[4].rect, Rect2(10, 10, 180, 80));  // centre stretched
  EXPECT_EQ(parts[8].rect, Rect2(190, 90, 10, 10));
}

TEST_F(ControlsTest, ProgressBarAndButtonDrawTheirStateStyles) {
  auto* bar = add<ProgressBar>("bar");
  bar->set_size({200, 40});
  // A percentage would be drawn as text, which is a texture too, and would upset the count of two.
  bar->show_percentage = false;
  // A quarter of the bar's range, so the fill ends at 200 * 0.25 = 50.
  bar->set_value(25);
  testing::RecordingCanvas canvas;
  bar->_draw(canvas);
  // Background and a quarter-wide fill (flat styles with corners draw as images of their size).
  auto boxes = canvas.textures();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NEAR(boxes[1].rect.end().x, 50, 0.5);

  auto* b = add<Button>("b", "Hi");
  b->set_size({100, 60});
  auto hover = std::make_shared<StyleBoxFlat>();
  hover->bg_color = {1, 0, 1};
  b->add_theme_stylebox_override("hover", hover);
  // The button overlaps the bar here, but it was added later and so lies on top and gets the
  // hover.
  mouse_move({10, 10});
  frames(1);
  canvas.clear();
  b->_draw(canvas);
  ASSERT_FALSE(canvas.rects().empty());
  // The override has no rounded corners, so it is drawn as rectangles rather than as an image. The
  // button's text is the last texture, tinted with the hover colour.
  EXPECT_EQ(canvas.rects()[0].color, (Color{1, 0, 1}));
  EXPECT_EQ(canvas.textures().back().color, b->get_theme_color("font_hover_color"));
}

}  // namespace
}  // namespace zad
