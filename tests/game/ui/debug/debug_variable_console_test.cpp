/*
 * Checks the debug overlay that lists the narrative variables as a tree and runs typed assignments
 * on them. The fixture builds the console's child nodes by hand; the tests then change variables
 * through the runner or the command line and read the dump label back. Key presses travel through
 * the input map and need frames, whereas commands and buttons are triggered by direct calls. The
 * platform's debug flag decides whether the console works at all.
 */
#include "game/ui/debug/debug_variable_console.h"

#include <gtest/gtest.h>

#include "engine/input/key_names.h"
#include "engine/platform/platform.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/scroll_container.h"
#include "game/game_test_tree.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

class DebugVariableConsoleTest : public testing::GameTestTree {
protected:
  DebugVariableConsoleTest() {
    // Debug is on for every test by default; a test for other builds clears it again before it
    // calls make_console.
    platform.set_debug(true);
    start_services();
    tree.input_map().add_action(DebugVariableConsole::TOGGLE_ACTION);
    InputEventKey f3;
    f3.keycode = key_from_name("F3");
    tree.input_map().action_add_event(DebugVariableConsole::TOGGLE_ACTION, f3);
  }
  // The console as its scene file builds it, shown or not by the scene.
  DebugVariableConsole* make_console(bool shown) {
    // The whole subtree is built before add_child, so the children are already in place when the
    // console enters the tree.
    auto made = std::make_unique<DebugVariableConsole>();
    made->set_name("VariableConsole");
    made->set_size({1920, 1080});
    made->set_visible(shown);
    auto* scroll = made->make_child<ScrollContainer>("DumpScroll");
    scroll->set_size({900, 300});
    // The dump is raw variable text, not a key to be looked up in the translations.
    scroll->make_child<Label>("DumpLabel")->auto_translate = false;
    auto* row = made->make_child<Control>("CommandPanel")->make_child<HBoxContainer>("Row");
    edit = row->make_child<LineEdit>("CommandEdit");
    edit->set_size({600, 50});
    row->make_child<Button>("ConfirmButton");
    made->make_child<Button>("HideButton");
    auto* console = root()->add_child(std::move(made));
    frames(1);
    return console;
  }
  std::string dump(DebugVariableConsole* c) const { return c->get_node_as<Label>("DumpScroll/DumpLabel")->get_text(); }
  // Press and release each get a frame of their own, so the same key can be sent again as a new
  // stroke, as the test that opens and closes with F3 does.
  void press(const char* name) {
    key(key_from_name(name), true);
    frames(1);
    key(key_from_name(name), false);
    frames(1);
  }

  Platform platform;
  // Set by make_console and owned by the console's node tree; null until then.
  LineEdit* edit = nullptr;
};

TEST_F(DebugVariableConsoleTest, TheDumpFollowsEveryChangeAndTheNotificationIsPrinted) {
  testing::LogCapture log;
  auto* console = make_console(true);
  EXPECT_TRUE(console->is_visible());
  EXPECT_EQ(dump(console), "[Narrative Variables]\n    `-- [ZADRoute]\n    `-- day = 1");
  runner->set_variable("ZADRoute.is_night", Value(true));
  // day is no longer the last entry of its folder, so its branch changes from `-- to |--.
  EXPECT_EQ(dump(console), "[Narrative Variables]\n    `-- [ZADRoute]\n    |-- day = 1\n    `-- is_night = true");
  EXPECT_TRUE(log.contains(R"({"variable": "ZADRoute.is_night", "value": true})"));
  // Setting a flag to false takes its line away.
  edit->set_text("is_night = false");
  EXPECT_TRUE(console->run_command());
  EXPECT_EQ(dump(console), "[Narrative Variables]\n    `-- [ZADRoute]\n    `-- day = 1");
}

TEST_F(DebugVariableConsoleTest, AnErrorTurnsTheEditorRedUntilACommandSucceeds) {
  testing::LogCapture log;
  auto* console = make_console(true);
  const Color normal = edit->get_theme_color("font_color");
  edit->set_text("day");
  EXPECT_FALSE(console->run_command());
  EXPECT_TRUE(log.contains("[Debug] Expected '=' in command."));
  EXPECT_EQ(edit->get_theme_color("font_color"), DebugVariableConsole::ERROR_COLOR);
  EXPECT_EQ(edit->get_theme_color("caret_color"), DebugVariableConsole::ERROR_COLOR);
  // A failed command stays in the editor so it can be corrected; a successful one empties it, as
  // checked further down.
  EXPECT_EQ(edit->get_text(), "day");
  // This one has its '=' and still fails, so the error state does not depend on a missing sign
  // alone.
  edit->set_text("{nope} = 1");
  EXPECT_FALSE(console->run_command());
  EXPECT_TRUE(console->has_error());
  // Leading zeros do not turn the value into text: 007 is stored as the integer 7. The same
  // success also brings back the normal font colour.
  edit->set_text("day = 007");
  EXPECT_TRUE(console->run_command());
  EXPECT_FALSE(console->has_error());
  EXPECT_EQ(edit->get_theme_color("font_color"), normal);
  EXPECT_EQ(edit->get_text(), "");
  EXPECT_EQ(runner->get_variable("ZADRoute.day"), Value(7));
}

TEST_F(DebugVariableConsoleTest, F3OpensAndClosesAndPageKeysScrollALongDump) {
  auto* console = make_console(false);
  press("F3");
  ASSERT_TRUE(console->is_visible());
  // Opening moves the focus to the command line, and the page keys pressed later must still scroll
  // the dump.
  EXPECT_TRUE(edit->has_focus());
  // A long dump: a folder with many visible variables.
  ValueDict many;
  // Eighty lines cannot fit into the 300 pixels of the scroll area, so there is something to
  // scroll.
  for (int i = 0; i < 80; ++i) many.set("v" + std::to_string(i), Value(i + 1));
  Value vars = runner->variables().tree();
  vars.dict_mut().set("Many", Value(many));
  runner->variables().replace_tree(vars);
  // The tree was replaced as a whole instead of through the runner's set_variable, so the dump is
  // refreshed by hand.
  console->refresh_dump();
  frames(1);
  auto* scroll = console->get_node_as<ScrollContainer>("DumpScroll");
  EXPECT_GT(scroll->max_scroll().y, 0);
  press("PageDown");
  EXPECT_GT(scroll->get_scroll_vertical(), 0);
  // One page up undoes one page down and ends at exactly 0, the top of the dump.
  press("PageUp");
  EXPECT_EQ(scroll->get_scroll_vertical(), 0);
  press("F3");
  EXPECT_FALSE(console->is_visible());
}

TEST_F(DebugVariableConsoleTest, OutsideDebugBuildsItHidesListensToNothingAndTheShortcutDoesNothing) {
  // Cleared before the console is built, so it must hide itself although the scene asks for it to
  // be shown.
  platform.set_debug(false);
  testing::LogCapture log;
  auto* console = make_console(true);
  EXPECT_FALSE(console->is_visible());
  press("F3");
  EXPECT_FALSE(console->is_visible());
  runner->set_variable("ZADRoute.day", Value(2));
  // The label was never filled, not even with the starting variables, and the change to day leaves
  // it empty.
  EXPECT_EQ(dump(console), "");
  EXPECT_FALSE(log.contains("ZADRoute.day"));
}

TEST_F(DebugVariableConsoleTest, TheHideButtonTogglesTheCommandPanel) {
  auto* console = make_console(true);
  auto* panel = console->get_node_as<Control>("CommandPanel");
  // activate stands in for a click, so the button's place and size do not matter here. The second
  // call must bring the panel back.
  console->get_node_as<Button>("HideButton")->activate();
  EXPECT_FALSE(panel->is_visible());
  console->get_node_as<Button>("HideButton")->activate();
  EXPECT_TRUE(panel->is_visible());
}

}  // namespace
}  // namespace zad::game
