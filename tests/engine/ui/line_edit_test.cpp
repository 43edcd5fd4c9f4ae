#include "engine/ui/line_edit.h"

#include <gtest/gtest.h>

#include "engine/input/key_names.h"
#include "engine/platform/platform.h"
#include "engine/text/utf8.h"
#include "engine/ui/text_edit.h"
#include "engine/ui/text_editing.h"
#include "support/headless_tree.h"

namespace zad {
namespace {

// Editing keys of the one-line field: selection, clipboard shortcuts, word jumps.
class LineEditKeys : public testing::HeadlessTree {
protected:
  LineEditKeys() {
    edit = add<LineEdit>("field");
    edit->set_size({600, 50});
    edit->grab_focus();
    frames(1);
  }
  // Presses a chord ("Ctrl+Shift+Left") and releases it.
  void press(const char* chord) {
    InputEventKey k = key_chord_from_name(chord);
    ASSERT_NE(k.keycode, 0) << chord;
    k.pressed = true;
    tree.push_input(k.clone());
    k.pressed = false;
    tree.push_input(k.clone());
    frames(1);
  }
  void type(const std::string& text) {
    for (size_t i = 0; i < text.size(); i = utf8::next(text, i)) {
      auto e = std::make_unique<InputEventKey>();
      e->pressed = true;
      e->text = text.substr(i, utf8::next(text, i) - i);
      tree.push_input(std::move(e));
    }
    frames(1);
  }
  // The text with the selection in [] and the caret as |.
  std::string marked() const {
    std::string out;
    const int n = static_cast<int>(utf8::length(edit->get_text()));
    for (int c = 0; c <= n; ++c) {
      if (edit->has_selection() && c == edit->get_selection_from()) out += '[';
      if (c == edit->get_caret_column()) out += '|';
      if (edit->has_selection() && c == edit->get_selection_to()) out += ']';
      if (c < n) {
        const std::string& t = edit->get_text();
        const size_t b = utf8::offset_of(t, static_cast<size_t>(c));
        out += t.substr(b, utf8::next(t, b) - b);
      }
    }
    return out;
  }

  Platform platform;  // its own clipboard: tests never touch the desktop's
  LineEdit* edit = nullptr;
};

TEST_F(LineEditKeys, KeysMoveSelectAndEditAsATableSays) {
  struct Case {
    const char* start;  // text; the caret goes to the end
    std::vector<const char*> keys;
    const char* expected;
  };
  const Case cases[] = {
      {"day = 3", {"Shift+Left", "Shift+Left"}, "day =[| 3]"},
      {"day = 3", {"Home", "Shift+End"}, "[day = 3|]"},
      {"day = 3", {"Ctrl+A"}, "[day = 3|]"},
      // Typing over a selection replaces it; Backspace and Delete remove it whole.
      {"day = 3", {"Ctrl+A", "Backspace"}, "|"},
      {"day = 3", {"Home", "Shift+Right", "Shift+Right", "Delete"}, "|y = 3"},
      // A plain arrow collapses the selection to the side it points to.
      {"day = 3", {"Ctrl+A", "Left"}, "|day = 3"},
      {"day = 3", {"Ctrl+A", "Right"}, "day = 3|"},
      // Words: back to a word's start, on to a word's end, over the separators between.
      {"ZADRoute.day = 3", {"Ctrl+Left"}, "ZADRoute.day = |3"},
      {"ZADRoute.day = 3", {"Ctrl+Left", "Ctrl+Left"}, "ZADRoute.|day = 3"},
      {"ZADRoute.day = 3", {"Home", "Ctrl+Right", "Ctrl+Right"}, "ZADRoute.day| = 3"},
      {"ZADRoute.day = 3", {"Ctrl+Shift+Left", "Ctrl+Shift+Left"}, "ZADRoute.[|day = 3]"},
      {"ZADRoute.day = 3", {"Ctrl+Backspace"}, "ZADRoute.day = |"},
      {"ZADRoute.day = 3", {"Home", "Ctrl+Delete"}, "|.day = 3"},
      {"über straße", {"Ctrl+Left"}, "über |straße"},
      // Nothing moves past the ends.
      {"ab", {"Home", "Left", "Ctrl+Left", "Shift+Home"}, "|ab"},
      {"ab", {"Right", "Ctrl+Right", "Shift+End"}, "ab|"},
  };
  for (const Case& c : cases) {
    edit->set_text(c.start);
    edit->set_caret_column(static_cast<int>(utf8::length(c.start)));
    for (const char* k : c.keys) press(k);
    EXPECT_EQ(marked(), c.expected) << c.start << " then " << ::testing::PrintToString(c.keys);
  }
}

TEST_F(LineEditKeys, CopyCutAndPasteGoThroughTheClipboard) {
  std::vector<std::string> changes;
  edit->text_changed.connect([&](const std::string& t) { changes.push_back(t); });
  type("quest_state");
  press("Ctrl+A");
  press("Ctrl+C");
  EXPECT_EQ(platform.clipboard_text(), "quest_state");
  press("End");
  type(" = ");
  press("Ctrl+V");
  EXPECT_EQ(marked(), "quest_state = quest_state|");
  press("Ctrl+Shift+Left");
  press("Ctrl+X");
  EXPECT_EQ(platform.clipboard_text(), "quest_state");
  EXPECT_EQ(marked(), "quest_state = |");
  // Pasted line breaks are dropped and the length limit holds.
  platform.set_clipboard_text("zad\n_bed\r\n");
  edit->max_length = 18;
  press("Ctrl+V");
  EXPECT_EQ(edit->get_text(), "quest_state = zad_");
  // Pasting over a selection replaces it; every step raised exactly one change.
  press("Ctrl+A");
  platform.set_clipboard_text("x");
  press("Ctrl+V");
  EXPECT_EQ(marked(), "x|");
  EXPECT_EQ(changes.size(), 11 + 3 + 1 + 1 + 1 + 1u);
  // Copying with nothing selected leaves the clipboard alone.
  press("Ctrl+C");
  EXPECT_EQ(platform.clipboard_text(), "x");
}

TEST_F(LineEditKeys, ASecretFieldNeverCopiesAndAReadOnlyOneNeverChanges) {
  edit->secret = true;
  type("hunter2 pass");
  platform.set_clipboard_text("before");
  press("Ctrl+A");
  press("Ctrl+C");
  press("Ctrl+X");
  EXPECT_EQ(platform.clipboard_text(), "before");
  EXPECT_EQ(edit->get_text(), "hunter2 pass");
  // Word jumps do not show where the words are.
  press("End");
  press("Ctrl+Left");
  EXPECT_EQ(edit->get_caret_column(), 0);

  edit->secret = false;
  edit->set_editable(false);
  press("Ctrl+A");
  press("Ctrl+V");
  press("Ctrl+X");
  press("Backspace");
  type("more");
  EXPECT_EQ(edit->get_text(), "hunter2 pass");
  press("Ctrl+C");  // reading is still allowed
  EXPECT_EQ(platform.clipboard_text(), "hunter2 pass");
}

TEST_F(LineEditKeys, TheMouseDragsASelectionAndADoubleClickTakesAWord) {
  edit->set_text("alpha beta gamma");
  const double left = 12;  // inside the style's left margin of 10
  mouse_move({left, 25});
  mouse_button({left, 25}, true);
  frames(1);
  mouse_move({590, 25});
  frames(1);
  mouse_button({590, 25}, false);
  frames(1);
  EXPECT_EQ(edit->get_selected_text(), "alpha beta gamma");
  // A drag that ends where it began selects nothing.
  mouse_button({left, 25}, true);
  mouse_button({left, 25}, false);
  frames(1);
  EXPECT_FALSE(edit->has_selection());
  auto dbl = std::make_unique<InputEventMouseButton>();
  dbl->position = {left + 1, 25};
  dbl->pressed = true;
  dbl->double_click = true;
  tree.push_input(std::move(dbl));
  mouse_button({left + 1, 25}, false);
  frames(1);
  EXPECT_EQ(edit->get_selected_text(), "alpha");
}

TEST_F(LineEditKeys, TheManyLineEditorSelectsAcrossLinesAndSharesTheShortcuts) {
  auto* notes = add<TextEdit>("notes");
  notes->set_position({0, 100});
  notes->set_size({600, 300});
  notes->grab_focus();
  notes->set_text("first line\nsecond\nthird one");
  notes->set_caret(0, 6);
  press("Shift+Down");
  EXPECT_EQ(notes->get_selected_text(), "line\nsecond");
  press("Shift+Right");  // over the line break
  EXPECT_EQ(notes->get_selected_text(), "line\nsecond\n");
  press("Shift+Left");
  press("Ctrl+C");
  EXPECT_EQ(platform.clipboard_text(), "line\nsecond");
  press("Ctrl+X");
  EXPECT_EQ(notes->get_text(), "first \nthird one");
  // Ctrl+End, then a word back; Ctrl+Home; the paste brings the lines back where the caret is.
  press("Ctrl+End");
  press("Ctrl+Left");
  EXPECT_EQ(std::pair(notes->get_caret_line(), notes->get_caret_column()), std::pair(1, 6));
  press("Ctrl+Home");
  press("Ctrl+V");
  EXPECT_EQ(notes->get_text(), "line\nsecondfirst \nthird one");
  EXPECT_EQ(std::pair(notes->get_caret_line(), notes->get_caret_column()), std::pair(1, 6));
  // Typing replaces a selection; Ctrl+A and Backspace empty the field; a plain arrow collapses.
  press("Shift+Home");
  type("2nd ");
  EXPECT_EQ(notes->get_text(), "line\n2nd first \nthird one");
  press("Ctrl+A");
  press("Left");
  EXPECT_FALSE(notes->has_selection());
  EXPECT_EQ(std::pair(notes->get_caret_line(), notes->get_caret_column()), std::pair(0, 0));
  press("Ctrl+A");
  press("Backspace");
  EXPECT_EQ(notes->get_text(), "");
}

TEST(TextEditingWords, RunsOfSeparatorsAndWordsAroundAColumn) {
  int from = -1;
  int to = -1;
  text_editing::word_around("a  bc", 1, from, to);
  EXPECT_EQ(std::pair(from, to), std::pair(1, 3));
  text_editing::word_around("a  bc", 9, from, to);
  EXPECT_EQ(std::pair(from, to), std::pair(3, 5));
  text_editing::word_around("", 0, from, to);
  EXPECT_EQ(std::pair(from, to), std::pair(0, 0));
  EXPECT_EQ(text_editing::word_start_before("  ", 2), 0);
  EXPECT_EQ(text_editing::word_end_after("a", 5), 1);
}

}  // namespace
}  // namespace zad
