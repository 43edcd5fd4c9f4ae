/*
 * Drives the dialogue's visual styles and their layers: text box, choices, history, backgrounds,
 * filter and typing sounds. The fixture writes panel files and small sounds into the test content,
 * starts the services, attaches a layout to the runner and installs the styles on it. A typical
 * test then shows one style by itself, sets fields on a layer, calls apply and reads the result
 * from the nodes, while others play a short timeline. The fixture's layout and a style shown by
 * itself share one runner, so a test that needs a single listener has to detach the layout first.
 */
#include "game/ui/narrative/styles/dialogue_styles.h"

#include <gtest/gtest.h>

#include "engine/render/viewport.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui_input.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/theme.h"
#include "game/entities/zad/zad_textbox_position_marker_2d.h"
#include "game/services/events.h"
#include "game/stages/main_scene/apartment_filter.h"
#include "game/ui/narrative/styles/autoadvance_indicator.h"
#include "game/ui/narrative/styles/full_background_layers.h"
#include "game/ui/narrative/styles/history_item.h"
#include "game/ui/narrative/styles/narrative_common.h"
#include "game/ui/narrative/styles/overlay_filter.h"
#include "game/ui/narrative/styles/vn_choice_layer.h"
#include "game/ui/narrative/styles/vn_textbox_layer.h"
#include "game/ui/narrative/styles/zad_history_layer.h"
#include "game/ui/narrative/styles/zad_textbox_anchor.h"
#include "narrative/backgrounds/background_holder.h"
#include "narrative/layout/dialogue_layout.h"
#include "narrative/layout/layers/next_indicator.h"
#include "narrative/layout/layers/typing_sounds.h"
#include "narrative/layout/layout_style.h"
#include "narrative/runner/command_registry.h"
#include "narrative/runner/history_entry.h"
#include "support/log_capture.h"
#include "tests/game/game_test_tree.h"

namespace zad::game {
namespace {

// A tenth of a second of 16-bit mono silence.
std::string tiny_wav() {
  // 4410 samples at 44100 per second make the tenth of a second. At two bytes each, the data takes
  // 8820 bytes.
  const uint32_t samples = 4410, data = samples * 2;
  std::string w = "RIFF";
  // WAV fields are little-endian, so the low byte goes first. Shifting gives the same bytes
  // whatever the machine's own order.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](uint16_t v) {
    for (int i = 0; i < 2; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  // The RIFF size counts what follows it: 36 bytes of headers (4 for WAVE, 24 for the format
  // chunk, 8 for the data chunk's head) plus the samples, 8856 in all.
  u32(36 + data);
  w += "WAVEfmt ";
  // The format chunk is 16 bytes long: PCM, one channel, the sample rate, 88200 bytes per second
  // (44100 x 2), 2 bytes per sample frame and 16 bits per sample. The order of these calls is the
  // file's layout.
  u32(16);
  u16(1);
  u16(1);
  u32(44100);
  u32(88200);
  u16(2);
  u16(16);
  w += "data";
  u32(data);
  // Samples of 16 bits are signed, so zero bytes are silence.
  w.append(data, '\0');
  return w;
}

// The two panels differ in colour so that a test can tell which file a box was drawn from.
constexpr const char* PANEL = R"({"type": "flat", "bg_color": "#102030", "content_margin": [10, 8, 10, 8]})";
constexpr const char* NAME_PANEL = R"({"type": "flat", "bg_color": "#304050", "content_margin": [6, 4, 6, 4]})";

class DialogueStylesTest : public testing::GameTestTree {
protected:
  DialogueStylesTest() {
    // Both text box folders get the same pair of files, so narrator and creature styles can be
    // built alike. All content is written before the services start and the layout is attached.
    for (const char* folder : {"vn_textbox", "zad_textbox"}) {
      content.write(std::string("ui/narrative/styles/") + folder + "/vn_textbox_default_panel.json", PANEL);
      content.write(std::string("ui/narrative/styles/") + folder + "/vn_textbox_name_label_panel.json", NAME_PANEL);
    }
    content.write("sounds/voices/test/a.wav", tiny_wav());
    content.write("sounds/voices/test/b.wav", tiny_wav());
    // Sits among the sounds to show that a folder scan passes over files of other kinds.
    content.write("sounds/voices/test/notes.txt", "not a sound");
    start_services();
    layout = DialogueLayout::attach(*runner);
    install_dialogue_styles(*layout);
    frames(1);
  }

  // A style on its own, applied, in the tree (as the layout shows it).
  LayoutStyle* show(std::unique_ptr<LayoutStyle> style) {
    // The runner is set before the style enters the tree, and the layers are applied after it. The
    // tree owns the style from then on; the returned pointer is for looking at it.
    style->set_runner(runner);
    LayoutStyle* s = root()->add_child(std::move(style));
    s->apply_layers();
    frames(1);
    return s;
  }
  template <class T>
  T* in(LayoutStyle* style, const char* path) {
    // Gives null when the node is of another type, which is why callers assert on the result
    // before using it.
    return dynamic_cast<T*>(style->get_node(path));
  }

  // As a member it is ready before the fixture's constructor body runs, so messages from loading
  // the styles are caught too.
  testing::LogCapture logs;
  DialogueLayout* layout = nullptr;
};

// The text box's settings take effect when the style applies it; one row per setting.
TEST_F(DialogueStylesTest, TextBoxSettingsAreAppliedWhenTheStyleIs) {
  LayoutStyle* style = show(make_narrator_style());
  auto* box = in<VNTextboxLayer>(style, "TextBox");
  ASSERT_NE(box, nullptr);
  // A row changes a setting, the loop applies it, and the check reads the nodes. The rows work on
  // one box and nothing is reset between them, so a new row has to hold with all the earlier
  // settings in place.
  struct Row {
    const char* what;
    std::function<void()> set;
    std::function<bool()> holds;
  };
  const std::vector<Row> rows = {
      {"the panel from the folder's file", [] {},
       [&] {
         return dynamic_cast<const StyleBoxFlat*>(box->box()->get_theme_stylebox("panel").get())->bg_color ==
                Color::from_html("#102030");
       }},
      {"the box tint from bg_color", [&] { style->set_global_setting("bg_color", "#ff000080"); },
       [&] { return box->box()->get_self_modulate() == Color::from_html("#ff000080"); }},
      {"the custom tint",
       [&] {
         // The custom colour counts once the global one is switched off; the colour set in the row
         // before stays in the style but no longer shows.
         box->box_color_use_global = false;
         box->box_color_custom = Color(0, 1, 0, 1);
       },
       [&] { return box->box()->get_self_modulate() == Color(0, 1, 0, 1); }},
      {"a missing name panel falls back to the folder's", [&] { box->name_label_box_panel = "nowhere.json"; },
       [&] {
         // The plate is the label's parent, and its colour is that of the folder's own name panel
         // file.
         auto* p = dynamic_cast<PanelContainer*>(box->name_label()->parent());
         return dynamic_cast<const StyleBoxFlat*>(p->get_theme_stylebox("panel").get())->bg_color ==
                Color::from_html("#304050");
       }},
      {"the name plate on the right grows left", [&] { box->name_label_alignment = HorizontalAlignment::Right; },
       [&] {
         auto* p = dynamic_cast<Control*>(box->name_label()->parent());
         // Anchored at the right edge and growing towards the beginning, the plate gets longer to
         // the left, so a long name does not push it past the box.
         return p->get_anchor(Side::Left) == 1.0 && p->grow_horizontal == Control::GrowDirection::Begin;
       }},
      {"the name plate in the middle grows both ways", [&] { box->name_label_alignment = HorizontalAlignment::Center; },
       [&] {
         auto* p = dynamic_cast<Control*>(box->name_label()->parent());
         return p->get_anchor(Side::Left) == 0.5 && p->grow_horizontal == Control::GrowDirection::Both;
       }},
      {"the name plate offset",
       [&] {
         box->name_label_box_offset = {12, -5};
       },
       [&] {
         auto* p = dynamic_cast<Control*>(box->name_label()->parent());
         // The plate sits 40 above its anchor by itself, so an offset of -5 ends up as -45.
         return p->get_offset(Side::Left) == 12 && p->get_offset(Side::Top) == -45;
       }},
      {"the indicator blinks",
       [&] {
         box->next_indicator_animation = 1;
         box->next_indicator_show_on_autoadvance = true;
       },
       [&] {
         return box->next_indicator()->animation == NextIndicator::Animation::Blink &&
                box->next_indicator()->show_on_autoadvance;
       }},
      {"no indicator", [&] { box->next_indicator_enabled = false; },
       [&] { return !box->next_indicator()->is_visible(); }},
      {"no auto-advance bar", [&] { box->autoadvance_progressbar = false; },
       [&] { return !box->autoadvance_indicator()->enabled; }},
      {"typing sounds clamped to their ranges",
       [&] {
         // Out of range on purpose: 5000 letters become 999, and -200 dB becomes -80. Mode 1 is
         // Await.
         box->typing_sounds_every_nths_character = 5000;
         box->typing_sounds_volume = -200;
         box->typing_sounds_mode = 1;
         box->typing_sounds_enabled = false;
       },
       [&] {
         TypingSounds* t = box->typing_sounds();
         return t->every_nths_character == 999 && t->volume_db == -80 && t->mode == TypingSounds::Mode::Await &&
                !t->enabled;
       }},
      {"the box size and its place over the origin",
       [&] {
         box->box_size = {600, 100};
         box->box_margin_bottom = 20;
       },
       [&] {
         // Sizes settle during layout, so it is flushed before the rectangle is read.
         GuiInput::of(tree).flush_layout();
         const Rect2 r = box->box()->get_screen_rect();
         // The origin is the bottom centre of a 1920 by 1080 screen, (960, 1080). A box of 600 by
         // 100 with a margin of 20 therefore starts at (660, 960).
         return r.size == Vector2(600, 100) && r.position == Vector2(960 - 300, 1080 - 100 - 20);
       }},
  };
  for (const Row& row : rows) {
    row.set();
    box->apply();
    EXPECT_TRUE(row.holds()) << row.what;
  }
  // Falling back to the folder's name panel is silent, unlike the missing choice button further
  // down, which is logged as an error.
  EXPECT_TRUE(logs.contains("nowhere.json") == false);
}

// With the three animations at NONE, the runner is never told an animation runs; while
// auto-skip is on, new lines come without the new-text animation.
TEST_F(DialogueStylesTest, BoxAnimationsAtNoneAndAutoSkipPlayNothing) {
  layout->set_runner(nullptr);  // only this style's box shows the lines
  LayoutStyle* style = show(make_narrator_style());
  auto* box = in<VNTextboxLayer>(style, "TextBox");
  box->box_animation_in = TextBoxLayer::AnimationIn::None;
  box->box_animation_out = TextBoxLayer::AnimationOut::None;
  box->box_animation_new_text = TextBoxLayer::AnimationNewText::None;
  box->apply();
  int started = 0;
  // Counts the texts announced while an animation is running. It stays connected for the rest of
  // the test and must read zero after both lines.
  runner->about_to_show_text.connect(runner, [&](const Value&) { started += runner->is_animating() ? 1 : 0; });
  add_timeline("t", "one\ntwo\n");
  runner->start("t");
  EXPECT_FALSE(runner->is_animating());
  EXPECT_TRUE(box->is_box_shown());
  runner->advance();
  EXPECT_FALSE(runner->is_animating());
  runner->end_timeline();
  // Ending the timeline takes effect over the next frames, so the runner is checked after two of
  // them.
  frames(2);
  EXPECT_FALSE(runner->is_running());
  EXPECT_EQ(started, 0);

  // With a real new-text animation set, it can be nothing but auto-skip that keeps the box still.
  box->box_animation_new_text = TextBoxLayer::AnimationNewText::Wiggle;
  box->apply();
  runner->set_auto_skip_enabled(true);
  runner->start("t");
  frames(1);
  // Moves on to the second line, the one where a new-text animation would be due.
  runner->advance();
  EXPECT_FALSE(box->is_box_animating());
  runner->set_auto_skip_enabled(false);
  runner->end_timeline(true);
}

// maximum_choices buttons always, however many a timeline offers; a custom button scene that
// does not exist is named and the plain button stands in.
TEST_F(DialogueStylesTest, TheChoiceLayerMakesItsButtonsAndItsTheme) {
  LayoutStyle* style = show(make_creature_style());
  auto* choices = in<VNChoiceLayer>(style, "Choices");
  ASSERT_NE(choices, nullptr);
  EXPECT_EQ(choices->buttons().size(), 10u);
  choices->maximum_choices = 3;
  // The path leads nowhere, so the error is logged and plain buttons are made; the count must
  // still come out right.
  choices->choices_custom_button = "ui/nowhere_button.json";
  choices->boxes_fill_width = false;
  choices->apply();
  EXPECT_EQ(choices->buttons().size(), 3u);
  // Applying again replaces the ten buttons instead of adding to them, and the old ones are
  // already gone from the container when apply returns.
  EXPECT_EQ(choices->container()->child_count(), 3);
  EXPECT_TRUE(logs.contains("ERROR: [Narrative] Unable to load custom choice button from ui/nowhere_button.json"));
  // With filling switched off, the buttons shrink to their text and stand in the middle.
  EXPECT_EQ(choices->buttons()[0]->get_h_size_flags(), Control::SIZE_SHRINK_CENTER);
  EXPECT_EQ(choices->get_theme()->color("Button", "font_hover_color"), Color::from_html("#fff3da"));
  choices->maximum_choices = 10;
  choices->apply();
  add_timeline("ask", "- A\n- B\n");
  runner->start("ask");
  frames(1);
  // The two choices use two of the ten buttons. The other eight stay in place but hidden.
  EXPECT_EQ(choices->buttons().size(), 10u);
  int shown = 0;
  for (Button* b : choices->buttons()) shown += b->is_visible() ? 1 : 0;
  EXPECT_EQ(shown, 2);
  runner->end_timeline(true);
}

// The anchor follows the highest priority marker on screen, the next one when that leaves, and
// stays 500 from the sides.
TEST_F(DialogueStylesTest, TheCreaturesBoxFollowsTheBestMarkerWithinTheScreen) {
  LayoutStyle* style = show(make_creature_style());
  auto* anchor = in<ZADTextboxAnchor>(style, "Anchor");
  ASSERT_NE(anchor, nullptr);
  const Vector2 start = anchor->point();
  frames(1);
  EXPECT_EQ(anchor->point(), start);  // no marker: it stays

  auto* low = add<ZADTextboxPositionMarker2D>("Low");
  // The larger number wins, so the marker with priority 3 is followed although this one was added
  // first.
  low->priority = 1;
  low->position = {700, 600};
  auto* high = add<ZADTextboxPositionMarker2D>("High");
  high->priority = 3;
  high->position = {1000, 300};
  frames(1);
  EXPECT_EQ(anchor->point(), Vector2(1000, 300));
  root()->remove_child(high);
  frames(1);
  EXPECT_EQ(anchor->point(), Vector2(700, 600));
  // Clamped on both axes: x 10 is raised to 500, and y 2000 is lowered to the screen height of
  // 1080.
  low->position = {10, 2000};
  frames(1);
  EXPECT_EQ(anchor->point(), Vector2(500, 1080));
  // The right limit is 1920 - 500 = 1420, and a negative y becomes 0.
  EXPECT_EQ(ZADTextboxAnchor::clamp_to_screen({1900, -5}, {1920, 1080}), Vector2(1420, 0));

  // The text box hangs centred above the anchor.
  auto* box = in<VNTextboxLayer>(style, "Anchor/TextBox");
  // The anchor has just moved to (500, 1080), so the layout is flushed before the box is measured.
  // Its middle must be at 500 and its bottom edge one margin above the anchor.
  GuiInput::of(tree).flush_layout();
  const Rect2 r = box->box()->get_screen_rect();
  EXPECT_DOUBLE_EQ(r.position.x + r.size.x / 2.0, 500);
  EXPECT_DOUBLE_EQ(r.position.y + r.size.y, 1080 - box->box_margin_bottom);
}

// The rows of the history, including the choice list with a disabled choice.
TEST_F(DialogueStylesTest, HistoryRowsHaveTheirMarkup) {
  LayoutStyle* style = show(make_narrator_style());
  auto* history = in<ZADHistoryLayer>(style, "History");
  ASSERT_NE(history, nullptr);
  ZADHistoryLayer::Row row;
  ASSERT_TRUE(history->row_for(HistoryEntry::choice("C", {"A", "B#disabled", "C"}), row));
  // The chosen entry is bold. The "#disabled" ending is cut off and turned into brackets and
  // italics, with a plain dash instead of the arrow.
  EXPECT_EQ(row.text, "-> A\n-  [i](B)[/i]\n-> [b]C[/b]\n");
  // With this off, the choices not taken are left out and the chosen one gets a plain dash.
  history->show_all_choices = false;
  ASSERT_TRUE(history->row_for(HistoryEntry::choice("C", {"A", "B#disabled", "C"}), row));
  EXPECT_EQ(row.text, "- [b]C[/b]\n");
  ASSERT_TRUE(history->row_for(HistoryEntry::line("hello", "ZAD", "#b48cff"), row));
  EXPECT_EQ(row.text, "hello");
  EXPECT_EQ(row.name, "ZAD: ");
  EXPECT_EQ(row.name_color, Color::from_html("#b48cff"));
  history->show_name_colors = false;
  ASSERT_TRUE(history->row_for(HistoryEntry::line("hello", "ZAD", "#b48cff"), row));
  // Without name colours the name falls back to opaque black, whatever colour the entry carries.
  EXPECT_EQ(row.name_color, Color(0, 0, 0, 1));
  ASSERT_TRUE(history->row_for(HistoryEntry::line("narration"), row));
  // The same row object was used for ZAD just before, so an empty name shows that row_for clears
  // what an earlier entry left.
  EXPECT_EQ(row.name, "");
  ASSERT_TRUE(history->row_for(HistoryEntry::cast_change("ZAD joined"), row));
  EXPECT_EQ(row.text, "[i]ZAD joined");

  // Join and leave off: no empty rows in the open history.
  history->show_join_and_leave = false;
  // Four events of which two are spoken lines. The advance passes the leave and reaches "bye", so
  // the history holds all of them when it opens.
  add_timeline("t", "join zad\nzad: hi\nleave zad\nbye\n");
  runner->start("t");
  runner->advance();
  history->open_history();
  // Opening the history pauses the runner, and closing it must let the runner go on.
  EXPECT_TRUE(runner->is_paused());
  // An assertion, as the two rows are fetched by index right after it.
  ASSERT_EQ(history->entries()->child_count(), 2);
  auto* first = dynamic_cast<HistoryItem*>(history->entries()->child(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text_box()->get_text(), "hi");
  EXPECT_TRUE(first->name_label()->is_visible());
  auto* second = dynamic_cast<HistoryItem*>(history->entries()->child(1));
  // The narration has no speaker, so its name label is hidden rather than left empty.
  EXPECT_FALSE(second->name_label()->is_visible());
  history->close_history();
  EXPECT_FALSE(runner->is_paused());
  runner->end_timeline(true);
}

// "common" starts when the element enters with nothing playing, not over a timeline; the two
// text signals show and hide it.
TEST_F(DialogueStylesTest, NarrativeCommonStartsCommonOnlyWhenNothingPlays) {
  add_timeline("common", "common line\n");
  add_timeline("other", "other line\n");
  // Started before the element enters, so that entering finds the runner busy.
  runner->start("other");
  auto* common = add<NarrativeCommon>("Common");
  EXPECT_EQ(runner->current_timeline()->name(), "other");
  // The first element leaves before the timeline ends, so whatever starts "common" afterwards is
  // the second one entering.
  root()->remove_child(common);
  runner->end_timeline(true);
  auto* again = add<NarrativeCommon>("Again");
  ASSERT_TRUE(runner->is_running());
  EXPECT_EQ(runner->current_timeline()->name(), "common");
  runner->text_signal.emit(Value("show_zad_under_bed"));
  EXPECT_TRUE(again->is_visible());
  // A signal with another text leaves the visibility as it was.
  runner->text_signal.emit(Value("something_else"));
  EXPECT_TRUE(again->is_visible());
  runner->text_signal.emit(Value("hide_zad_under_bed"));
  EXPECT_FALSE(again->is_visible());
  runner->end_timeline(true);
}

// The dialogue's grade shows only where the game screen's own filter is, in its colours.
TEST_F(DialogueStylesTest, TheOverlayFilterCarriesTheRoomFiltersGrade) {
  LayoutStyle* style = show(make_narrator_style());
  auto* overlay = in<OverlayFilter>(style, "OverlayFilter");
  ASSERT_NE(overlay, nullptr);
  overlay->refresh();
  EXPECT_FALSE(overlay->filter()->is_visible());  // no game screen: the title stays as it is

  auto* room = add<ApartmentFilter>("ApartmentFilter");
  // An unusual colour, so equality below shows that it was copied from the room's filter and is
  // not a default.
  room->_warm_color = Color(1, 0.5, 0.25, 0.2);
  runner->set_variable("ZADRoute.RoomDesign.temperature", Value("warm"));
  overlay->refresh();
  EXPECT_TRUE(overlay->filter()->is_visible());
  EXPECT_EQ(overlay->filter()->_warm_color, room->_warm_color);
  // The grade and the blur have separate switches: the grade goes although the room's filter is
  // still there, and the blur shows without it.
  overlay->_temperature_overlay_active = false;
  overlay->blur_rgb_shift = true;
  overlay->refresh();
  EXPECT_FALSE(overlay->filter()->is_visible());
  EXPECT_TRUE(overlay->blur()->is_visible());
}

// A blip every n-th letter that is not ignored (several letters in one frame make one), none
// while skipping, one end sound per line; a speaker's own folder replaces the layer's.
TEST_F(DialogueStylesTest, TypingSoundsCountLettersAndKeepQuietWhileSkipping) {
  TypingSounds* sounds = add<TypingSounds>("Typing");
  sounds->set_runner(runner);
  // With 2, the first counted letter sounds and then every second one. Comma, space and
  // exclamation mark are passed over without moving the count.
  sounds->every_nths_character = 2;
  sounds->set_sounds_folder("sounds/voices/test");
  EXPECT_EQ(sounds->sounds().size(), 2u);  // the text file is no sound
  sounds->set_end_sound("sounds/voices/test/a.wav");
  sounds->begin_line("");
  const std::string line = "ab, cd!";  // a b c d make sounds: blips on a and c
  // Shows one more character per call, as typing does. The last flag tells that the line is
  // complete, which brings the end sound.
  for (size_t shown = 1; shown <= 7; ++shown) sounds->update(line, shown, shown == 7);
  EXPECT_EQ(sounds->played_count(), 3);  // a, c and the end
  sounds->update(line, 7, true);
  EXPECT_EQ(sounds->played_count(), 3);  // the end sound once

  add_timeline("t", "skipped\n");
  // Skipping silences the end sound as well. The count carries on from the first line, so it must
  // still be 3.
  runner->set_auto_skip_enabled(true);
  runner->start("t");
  sounds->begin_line("sounds/voices/nowhere");
  for (size_t shown = 1; shown <= 7; ++shown) sounds->update(line, shown, shown == 7);
  EXPECT_EQ(sounds->played_count(), 3);
  runner->set_auto_skip_enabled(false);
  runner->end_timeline(true);
}

// The narrator's backgrounds let clicks through from the first timeline end on (reset blocks
// again); the creature's a second after it enters when interactive, and a background leaving it
// tells the night modulation whether it is night.
TEST_F(DialogueStylesTest, FullBackgroundLayersFollowTheirPointerRules) {
  write_content("story/bg.json", R"({"uid": "uid://test_bg", "root": {"name": "Bg", "type": "NarrativeBackground"}})");
  LayoutStyle* narrator = show(make_narrator_style());
  auto* plain = in<NarratorFullBackgroundLayer>(narrator, "FullBackground");
  ASSERT_NE(plain, nullptr);
  // Pointer input is blocked at first; the end of any timeline opens it, and reset closes it
  // again.
  EXPECT_FALSE(plain->holder()->lets_pointer_through());
  add_timeline("t", "line\n");
  runner->start("t");
  runner->end_timeline(true);
  EXPECT_TRUE(plain->holder()->lets_pointer_through());
  plain->reset();
  EXPECT_FALSE(plain->holder()->lets_pointer_through());

  std::vector<bool> nights;
  events().modulate.modulate_night.connect(root(), [&](bool night) { nights.push_back(night); });
  auto style = make_creature_style();
  // Fetched before the style is shown, because the interactive flag has to be set by the time the
  // layer enters the tree and its second begins.
  auto* creature = dynamic_cast<CreatureFullBackgroundLayer*>(style->get_node("FullBackground"));
  ASSERT_NE(creature, nullptr);
  creature->_is_interactive = true;
  show(std::move(style));
  seconds(0.5);
  EXPECT_FALSE(creature->holder()->lets_pointer_through());
  // Half a second was too short; 0.5 + 0.6 makes 1.1 seconds, just past the limit.
  seconds(0.6);
  EXPECT_TRUE(creature->holder()->lets_pointer_through());
  // On failure the last logged message is printed. The check for an empty log comes first because
  // back() on an empty vector is undefined.
  ASSERT_TRUE(creature->holder()->show_background("story/bg.json")) << (logs.lines.empty() ? "" : logs.lines.back());
  // Written before the background is cleared, since the value is reported as the background
  // leaves. Exactly one report is expected.
  runner->variables().write("ZADRoute.is_night", Value(true));
  creature->holder()->clear_background();
  frames(2);
  EXPECT_EQ(nights, std::vector<bool>{true});
}

// The registry gets the style names without any layout being built. "default" is accepted next to
// the game's own two, and a misspelt "zed" is refused.
TEST(DialogueStyleNames, CheckKnowsTheGamesStyles) {
  CommandRegistry registry;
  register_dialogue_style_names(registry);
  EXPECT_TRUE(registry.knows_style("zad"));
  EXPECT_TRUE(registry.knows_style("narrator"));
  EXPECT_TRUE(registry.knows_style("default"));
  EXPECT_FALSE(registry.knows_style("zed"));
}

}  // namespace
}  // namespace zad::game
