/*
 * Runs short automation scripts against a headless tree and checks what reaches the nodes, the log
 * and the exit code. The run() helper loads a script, then alternates driver.update() with
 * tree.step() until the driver is finished, so input sent by a command arrives in the frame that
 * follows the update. Small recorder nodes keep the events and notifications they receive.
 * Failures go to a sink as lines of the form file:line: message, and most checks on errors compare
 * that text. One driver serves several run() calls in a test, and its registered commands and its
 * place in the log carry over between them.
 */
#include "engine/automation/automation_driver.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene_tree_timer.h"
#include "engine/files/content_fs.h"
#include "engine/input/input_event.h"
#include "engine/input/key_names.h"
#include "engine/resources/resource_loader.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/color_rect.h"
#include "engine/ui/slider.h"
#include "support/headless_tree.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zad {
namespace {

// Records every input event a node sees, with the frame it arrived in.
class InputRecorder : public Registered<InputRecorder, Node> {
public:
  static constexpr const char* TYPE_NAME = "InputRecorder";
  struct Seen {
    uint64_t frame;
    std::string what;
  };
  // The frame is read at delivery, so a test can tell whether two events came in the same frame or
  // one after the other.
  void _input(InputEvent& event) override { seen.push_back({get_tree()->frame(), event.describe()}); }
  std::vector<Seen> seen;
};

struct Clicks : Registered<Clicks, Node> {
  static constexpr const char* TYPE_NAME = "ClicksTest";
  void _input(InputEvent& e) override {
    // Releases are left out, so one click leaves one entry.
    if (auto* b = e.as<InputEventMouseButton>(); b && b->pressed) at.push_back(b->position);
  }
  std::vector<Vector2> at;
};

// Turns key, touch and action events into short strings so that a whole sequence can be compared
// at once. A key becomes its code, + or - for pressed or released, then its text: a typed h with
// code 0 reads 0+h.
struct Keys : Registered<Keys, Node> {
  static constexpr const char* TYPE_NAME = "KeysTest";
  void _input(InputEvent& e) override {
    if (auto* k = e.as<InputEventKey>()) {
      keys.push_back(std::to_string(k->keycode) + (k->pressed ? "+" : "-") + k->text);
    } else if (auto* t = e.as<InputEventScreenTouch>()) {
      touches.push_back(std::string(t->pressed ? "down " : "up ") + std::to_string(t->index));
    } else if (auto* d = e.as<InputEventScreenDrag>()) {
      // A finger that moves arrives as a drag event, not as a touch, and what is kept is its
      // movement since the last position.
      drags.push_back(d->relative);
    } else if (auto* a = e.as<InputEventAction>()) {
      actions.push_back(a->action + (a->pressed ? "+" : "-"));
    }
  }
  std::vector<std::string> keys, touches, actions;
  std::vector<Vector2> drags;
};

struct Watch : Registered<Watch, Node> {
  static constexpr const char* TYPE_NAME = "WatchTest";
  void _notification(Notification what) override { seen.push_back(what); }
  std::vector<Notification> seen;
};

// The base class builds the tree before the driver is given it. The log capture is declared ahead
// of the driver, so it is already in place when the driver is constructed and is still there when
// the driver is destroyed.
class AutomationDriverTest : public testing::HeadlessTree {
protected:
  AutomationDriverTest() : driver(tree) {
    driver.set_failure_sink([this](std::string_view line) { failures.emplace_back(line); });
  }

  // Runs the script the way the application's loop does (the frame in which the script ends
  // still runs, delivering its last input); answers the exit code.
  int run(std::string_view script, int max_frames = 10000) {
    // Loading also starts over: after an earlier script has finished, the driver must count as
    // unfinished again or the loop below would not run at all.
    driver.load_text(script, "test.zs");
    for (int i = 0; i < max_frames && !driver.finished(); ++i) {
      // The update comes before the step so that the events a command sends are delivered within
      // the same turn of the loop. Swapping the two would shift the frame numbers that the timing
      // tests compare.
      driver.update();
      tree.step();
    }
    // -1 stands for a script that did not end within max_frames, which keeps a hanging script
    // apart from a failed one, whose code is 1.
    return driver.finished() ? driver.exit_code() : -1;
  }

  testing::LogCapture logs;
  AutomationDriver driver;
  std::vector<std::string> failures;
};

TEST_F(AutomationDriverTest, RunsToTheEndSkippingCommentsAndBlankLinesAndQuitsTheTree) {
  EXPECT_EQ(run("# a comment\n\n   \nframes 2\n  # indented comment\nwait 0.5\n"), 0);
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(tree.quit_requested());
  EXPECT_EQ(tree.exit_code(), 0);
  ASSERT_EQ(driver.lines().size(), 2u);
  EXPECT_EQ(driver.lines()[0].number, 4);
  EXPECT_EQ(driver.lines()[1].number, 6);
}

TEST_F(AutomationDriverTest, UnknownCommandFailsBeforeAnythingRuns) {
  auto* rec = add<InputRecorder>("rec");
  EXPECT_EQ(run("move 10 10\n\nfly 3\n"), 1);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "test.zs:3: unknown command 'fly'");
  EXPECT_TRUE(rec->seen.empty());
  EXPECT_EQ(tree.exit_code(), 1);
}

// Names are looked up at the first update, not by load_text(), so a command may be registered in
// between. A script whose commands all finish at once needs just one update and no tree step.
TEST_F(AutomationDriverTest, CommandsRegisteredAfterLoadingCount) {
  driver.load_text("ping\n", "late.zs");
  int calls = 0;
  driver.register_command("ping", [&](std::string_view, CommandContext&) {
    ++calls;
    return CommandResult::done();
  });
  driver.update();
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(driver.exit_code(), 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(AutomationDriverTest, WaitAndFramesFollowGameTime) {
  uint64_t at_mark = 0;
  driver.register_command("mark", [&](std::string_view, CommandContext& c) {
    at_mark = c.tree.frame();
    return CommandResult::done();
  });
  struct Case {
    const char* script;
    uint64_t frames;
  };
  // A second is 60 frames, and waits of zero let the next command run in the same update. A wait
  // of 0.01 s is shorter than a frame and still costs a whole one. The tree is never reset between
  // cases, which is why the counts are taken as differences from start.
  for (const Case& c : {Case{"wait 1\nmark\n", 60}, Case{"frames 5\nmark\n", 5}, Case{"frames 0\nwait 0\nmark\n", 0},
                        Case{"wait 0.01\nmark\n", 1}}) {
    uint64_t start = tree.frame();
    EXPECT_EQ(run(c.script), 0);
    EXPECT_EQ(at_mark - start, c.frames) << c.script;  // 1/60 s per frame
  }
}

TEST_F(AutomationDriverTest, RegisteredCommandsWaitOverFramesWithTheirState) {
  std::vector<int> seen_frames;
  driver.register_command("count", [&](std::string_view args, CommandContext& c) {
    // The state belongs to one run of one command and must be set on the first call, because the
    // cast below throws if it holds no int. The reference makes ++n change the stored value, so
    // the count survives to the next frame.
    if (c.first_call()) c.state = 0;
    int& n = std::any_cast<int&>(c.state);
    ++n;
    seen_frames.push_back(c.frames_waited);
    return n >= std::stoi(std::string(args)) ? CommandResult::done() : CommandResult::wait_more();
  });
  EXPECT_EQ(run("count 3\ncount 1\n"), 0);
  // count 3 is called with 0, 1 and 2 frames waited and ends on the third call. The following
  // count 1 starts again from 0, so neither the state nor the wait leaks from one command into the
  // next.
  EXPECT_EQ(seen_frames, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(AutomationDriverTest, FailureNamesFileLineAndMessage) {
  driver.register_command(
      "boom", [](std::string_view args, CommandContext&) { return CommandResult::fail("went " + std::string(args)); });
  EXPECT_EQ(run("frames 1\n\nboom off\nframes 1\n"), 1);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "test.zs:3: went off");
  EXPECT_EQ(driver.current_line(), 3);
}

TEST_F(AutomationDriverTest, BadArgumentsFail) {
  struct Case {
    const char* script;
    const char* message_part;
  };
  // Each script is a single line with a known command name, so it passes the check for unknown
  // names and fails when the command reads its arguments or acts on them. The second screenshot
  // case has a proper file name and fails because no screenshot hook is set here.
  const Case cases[] = {
      {"wait soon", "wait needs SECONDS"},
      {"frames -1", "frames needs N"},
      {"move 3", "move needs X Y"},
      {"click 1 2 middle", "left or right"},
      {"key NoSuchKey", "unknown key name 'NoSuchKey'"},
      {"touch press 0 1 1", "down, move or up"},
      {"expect-log ([", "bad regular expression"},
      {"expect-no-log never", "expect-no-log needs REGEX SECONDS"},
      {"window minimise", "window needs close"},
      {"screenshot shot.jpg", "FILE.png"},
      {"screenshot shot.png", "not available"},
      {"click-node Nobody Here", "no visible node 'Nobody Here'"},
  };
  for (const auto& c : cases) {
    // The sink only appends, so the list is emptied to let each case expect exactly one failure.
    failures.clear();
    EXPECT_EQ(run(c.script), 1) << c.script;
    ASSERT_EQ(failures.size(), 1u) << c.script;
    EXPECT_NE(failures[0].find("test.zs:1: "), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find(c.message_part), std::string::npos) << failures[0];
  }
}

TEST_F(AutomationDriverTest, ExpectLogMatchesOnlyLinesAfterThePreviousMatch) {
  log::info("ready one");
  log::info("ready two");
  // Both lines were printed before the script; each expect-log consumes one match.
  EXPECT_EQ(run("expect-log ^ready \\w+$ 0\nexpect-log ready two 0\n"), 0);
  // The log position outlives the script: both ready lines were used up by the first run, so a new
  // script that would match either of them times out after 0.1 s.
  EXPECT_EQ(run("expect-log ready 0.1\n"), 1);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "test.zs:1: no log line matched /ready/ within 0.1 s");
}

TEST_F(AutomationDriverTest, ExpectLogWaitsInGameTimeForALaterLine) {
  auto timer = tree.create_timer(2.0);
  timer->timeout.connect([] { log::warning("saved slot 1"); });
  uint64_t start = tree.frame();
  EXPECT_EQ(run("expect-log ^WARNING: saved slot \\d 3\n"), 0);
  // The timer fires after 2 s, or 120 frames, well within the 3 s the command allows. The small
  // margin covers the frames in which the line is printed and then noticed.
  EXPECT_GE(tree.frame() - start, 120u);
  EXPECT_LE(tree.frame() - start, 122u);
}

TEST_F(AutomationDriverTest, ExpectLogReadsATrailingNumberAsSecondsOnlyWhenItIsLast) {
  // "in 3 rooms" has a number inside the pattern: only the last word is the time.
  log::info("in 3 rooms");
  EXPECT_EQ(run("expect-log in 3 rooms 0\n"), 0);
}

TEST_F(AutomationDriverTest, ExpectNoLogWatchesForItsDuration) {
  auto timer = tree.create_timer(0.5);
  timer->timeout.connect([] { log::error("crash"); });
  // A quarter of a second is 15 frames and ends before the timer fires at 0.5 s, so this watch
  // passes. The next one lasts a second, which spans the moment the line is printed.
  EXPECT_EQ(run("expect-no-log crash 0.25\n"), 0);
  EXPECT_EQ(run("expect-no-log crash 1\n"), 1);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "test.zs:1: unexpected log line: ERROR: crash");
}

TEST_F(AutomationDriverTest, ClickPressesThenReleasesOnTheNextFrame) {
  auto* rec = add<InputRecorder>("rec");
  EXPECT_EQ(run("click 100 200\nclick 5 6 right\n"), 0);
  // motion + press, then the release a frame later; the next click starts in that frame too.
  ASSERT_EQ(rec->seen.size(), 6u);
  const uint64_t f = rec->seen[0].frame;
  // In order: motion, press and release of the first click, then the same three of the second. The
  // first release comes a frame after its press and shares that frame with the second motion and
  // press, so two clicks span three frames.
  const uint64_t expected[] = {f, f, f + 1, f + 1, f + 1, f + 2};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(rec->seen[i].frame, expected[i]) << rec->seen[i].what;
}

// Three nodes share the name. The first is hidden and the second lies far outside the view, so
// both are passed over although they come earlier in the tree.
TEST_F(AutomationDriverTest, ClickNodeFindsTheFirstVisibleNodeOnScreenInTreeOrder) {
  auto* clicks = add<Clicks>("clicks");
  auto* hidden = add<ColorRect>("Target");
  hidden->set_position({0, 0});
  hidden->set_size({10, 10});
  hidden->hide();
  auto* offscreen = add<ColorRect>("Target");
  offscreen->set_position({5000, 0});
  offscreen->set_size({10, 10});
  auto* layer = add<CanvasLayer>("ui");
  layer->offset = {100, 50};
  auto* target = layer->make_child<ColorRect>("Target");
  target->set_position({10, 20});
  target->set_size({40, 60});
  EXPECT_EQ(run("click-node Target\n"), 0);
  ASSERT_EQ(clicks->at.size(), 1u);
  // The click lands in the middle of the rectangle in screen coordinates: layer offset, plus
  // position, plus half the size, which gives 130 across and 100 down.
  EXPECT_EQ(clicks->at[0], (Vector2{100 + 10 + 20, 50 + 20 + 30}));
}

TEST_F(AutomationDriverTest, KeysTypedTextTouchesAndActionsBecomeEvents) {
  auto* k = add<Keys>("keys");
  EXPECT_EQ(run("key Return\ntype hé y\ntouch down 1 10 10\ntouch move 1 15 30\ntouch up 1 15 30\n"
                "tap jump\npress run\nrelease run\n"),
            0);
  const std::string ret = std::to_string(key_from_name("Return"));
  // The key command sends a press and a release, while type sends one press per character with
  // code 0 and the character as text. The é stays whole although it takes two bytes in UTF-8.
  EXPECT_EQ(k->keys, (std::vector<std::string>{ret + "+", ret + "-", "0+h", "0+é", "0+ ", "0+y"}));
  EXPECT_EQ(k->touches, (std::vector<std::string>{"down 1", "up 1"}));
  // The finger went down at 10, 10 and moved to 15, 30, so the movement is 5, 20. Lifting it at
  // the same place adds no drag.
  EXPECT_EQ(k->drags, (std::vector<Vector2>{{5, 20}}));
  EXPECT_EQ(k->actions, (std::vector<std::string>{"jump+", "jump-", "run+", "run-"}));
}

TEST_F(AutomationDriverTest, ExpectVisibleAndHidden) {
  auto* panel = add<Node>("Menu Panel");
  auto* inner = panel->make_child<Node>("Inner");
  // expect-hidden also passes when no node has the name at all. Names may contain spaces, as the
  // rest of the line is taken as the name.
  EXPECT_EQ(run("expect-visible Menu Panel\nexpect-visible Inner\nexpect-hidden Nobody\n"), 0);
  panel->hide();
  // Inner itself was not hidden; it counts as hidden because its parent is.
  EXPECT_EQ(run("expect-hidden Inner\n"), 0);
  EXPECT_EQ(run("expect-visible Inner\n"), 1);
  EXPECT_EQ(failures.back(), "test.zs:1: no node 'Inner' is visible");
  (void)inner;
}

TEST_F(AutomationDriverTest, DragSliderMovesTheRealControlWithItsDragSignals) {
  auto* layer = add<CanvasLayer>("ui");
  layer->offset = {300, 200};
  auto* slider = layer->make_child<HSlider>("Speed Slider");
  slider->set_position({20, 10});
  slider->set_size({500, 40});
  slider->set_max(10);
  slider->set_step(0.1);
  slider->set_value(9);
  int started = 0;
  std::vector<bool> ended;
  slider->drag_started.connect([&] { ++started; });
  slider->drag_ended.connect([&](bool changed) { ended.push_back(changed); });
  std::vector<double> values;
  slider->value_changed.connect([&](double v) { values.push_back(v); });

  // The name has spaces here too, so the arguments are read from the end: the last word is the
  // value and, for expect-property, the word before it is the property.
  EXPECT_EQ(run("drag-slider Speed Slider 2.5\nexpect-property Speed Slider value 2.5\n"), 0);
  EXPECT_NEAR(slider->get_value(), 2.5, 1e-9);
  EXPECT_EQ(started, 1);
  // There is a single entry for the whole drag, and true says that the value differs from the one
  // it started with, 9 against 2.5.
  EXPECT_EQ(ended, (std::vector<bool>{true}));
  ASSERT_FALSE(values.empty());
  EXPECT_NEAR(values.back(), 2.5, 1e-9);  // moved there while held, as a hand drags it

  EXPECT_EQ(run("drag-slider Speed Slider 11\n"), 1);
  EXPECT_EQ(failures.back(), "test.zs:1: drag-slider: 11 is outside Speed Slider's range 0 to 10");
  // The rectangle gets a size and a visible place, so the command finds it and fails over its type
  // rather than over a missing node.
  add<ColorRect>("Plain")->set_size({10, 10});
  EXPECT_EQ(run("drag-slider Plain 1\n"), 1);
  EXPECT_EQ(failures.back(), "test.zs:1: drag-slider: 'Plain' is not a slider");
  EXPECT_EQ(run("expect-property Speed Slider value 3\n"), 1);
  EXPECT_EQ(failures.back(), "test.zs:1: Speed Slider.value is 2.5, not 3");
  EXPECT_EQ(run("expect-property Speed Slider editable true\nexpect-property Nobody value 1\n"), 1);
  EXPECT_EQ(failures.back(), "test.zs:2: no node 'Nobody'");
}

TEST_F(AutomationDriverTest, WindowCommandsDeliverLifeCycleNotifications) {
  auto* w = add<Watch>("w");
  // Without this the close request would make the tree quit, as the next test shows; here only the
  // notifications are of interest.
  tree.set_auto_accept_quit(false);
  EXPECT_EQ(run("window focus-lost\nwindow focus-gained\nwindow background\nwindow foreground\n"
                "window go-back\nwindow close\nframes 3\n"),
            0);
  EXPECT_EQ(w->seen, (std::vector<Notification>{Notification::FocusOut, Notification::FocusIn,
                                                Notification::ApplicationPaused, Notification::ApplicationResumed,
                                                Notification::GoBackRequest, Notification::WindowCloseRequest}));
}

TEST_F(AutomationDriverTest, AcceptedCloseRequestQuitsTheTree) {
  driver.load_text("window close\nframes 10\n", "close.zs");
  driver.update();
  EXPECT_TRUE(tree.quit_requested());
  EXPECT_FALSE(driver.finished());
  // The application notices the quit before the script's end.
  driver.fail_now("the game quit before the script ended");
  EXPECT_EQ(failures.back(), "close.zs:2: the game quit before the script ended");
}

TEST_F(AutomationDriverTest, QuitEndsEarlyAsASuccessAndScreenshotsGoThroughTheHook) {
  std::vector<std::string> shots;
  driver.set_screenshot_hook([&](const std::string& path, std::string&) {
    shots.push_back(path);
    return true;
  });
  // Since names are checked first, this run takes no screenshot, which is why only one path is in
  // the list at the end.
  EXPECT_EQ(run("screenshot out/a b.png\nquit\nboom\n"), 1);  // unknown 'boom' is found first
  failures.clear();
  EXPECT_EQ(run("screenshot out/a b.png\nquit\nframes 100000\n"), 0);
  EXPECT_EQ(shots, (std::vector<std::string>{"out/a b.png"}));
  // The count covers both runs. A handful of frames shows that quit ended the script before the
  // long wait.
  EXPECT_LT(tree.frame(), 10u);
}

TEST_F(AutomationDriverTest, SceneCommandSwapsInASceneFile) {
  testing::TempDir dir;
  dir.write("screens/probe.json", R"({"uid": "uid://probe", "root": {"name": "Probe Screen", "type": "Node"}})");
  ContentFS fs;
  ASSERT_TRUE(fs.mount(dir.str()));
  ResourceLoader loader(&fs);
  // The scene command is given only a path, so the loader has to be made current before the script
  // runs.
  loader.make_current();
  tree.change_scene(std::make_unique<Node>());
  EXPECT_EQ(run("scene screens/probe.json\nframes 1\nexpect-visible Probe Screen\n"), 0);
  EXPECT_EQ(tree.current_scene()->name(), "Probe Screen");
  EXPECT_EQ(run("scene screens/none.json\n"), 1);
  EXPECT_NE(failures.back().find("test.zs:1: cannot load the scene screens/none.json"), std::string::npos);
}

}  // namespace
}  // namespace zad
