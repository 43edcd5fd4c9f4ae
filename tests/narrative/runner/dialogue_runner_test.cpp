/*
 * Plays short timeline scripts through a DialogueRunner in a headless tree and compares what comes
 * out with expected lines. A test registers its scripts, starts one, and the runner executes
 * events inside that call until a text, a choice list or a wait holds it. The fixture's signal
 * listeners append each output to one shared list in order of arrival, and taking that list
 * empties it, so a check sees what happened since the previous take. Input and time-based
 * behaviour need frames or seconds to be run on the tree, and script errors are checked through
 * the captured log.
 */
#include "narrative/runner/dialogue_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/input_event.h"
#include "support/headless_tree.h"
#include "support/log_capture.h"

namespace zad {
namespace {

// A service timelines call into, as the game's CustomNarrativeEvents would be.
class FakeEvents : public Registered<FakeEvents, Object> {
public:
  // Scripts don't use this name: they address the service by the name given to register_service,
  // which is "CustomNarrativeEvents" in the test that uses this class.
  static constexpr const char* TYPE_NAME = "FakeNarrativeEvents";
  static void bind(ClassBuilder<FakeEvents>& b) {
    b.method("change_room", &FakeEvents::change_room, {"room_id"});
    // The last list holds the value for an omitted argument, so a script's close_up() arrives here
    // as close_up("default").
    b.method("close_up", &FakeEvents::close_up, {"variation"}, {Value("default")});
  }
  void change_room(const std::string& room) { calls.push_back("change_room " + room); }
  void close_up(const std::string& variation) { calls.push_back("close_up " + variation); }
  std::vector<std::string> calls;
};

// Starting values that the tests count from, such as day 1 and relationship 0. A script can't
// create a variable with set, so whatever a test script assigns must already be listed here.
const char* VARIABLES = R"({
  "current_route": "zad",
  "ZADRoute": {"day": 1, "relationship": 0, "is_night": false, "ZAD_NAME": "", "counter": 0,
               "RoomDesign": {"temperature": ""}}
})";

// Holds a runner with the variables and the one character above, plus the listeners that turn its
// signals into text lines. These are connected before a test adds its own listeners.
class DialogueRunnerTest : public testing::HeadlessTree {
protected:
  DialogueRunnerTest() {
    runner = add<DialogueRunner>("DialogueRunner");
    runner->variables().set_default_tree(*Value::parse(VARIABLES));
    // The display name is a template: the part after the bar is shown until ZAD_NAME is written,
    // and "Zed" replaces "ZAD" once a test writes it.
    runner->characters().load_json(R"({"zad": {"display_name": "{ZADRoute.ZAD_NAME|ZAD}", "color": "#b48cff"}})");
    // At speed 0 a text is complete as soon as it is shown, so one advance() moves on. With a
    // positive speed the first input would merely finish the reveal.
    runner->set_text_speed(0.0);
    frames(1);
    // Records the character's identifier, not its display name, which is why expected lines read
    // "zad: ..." while history entries say "ZAD".
    runner->text_shown.connect([this](const ShownText& t) {
      seen.push_back((t.character.empty() ? std::string() : t.character + ": ") + t.text);
    });
    runner->choices_offered.connect([this](const std::vector<OfferedChoice>& choices) {
      std::string line = "choices:";
      // Disabled choices stay in the list and keep their position, so an index passed to choose()
      // counts them too.
      for (const auto& c : choices) line += " [" + c.text + (c.disabled ? " (disabled)" : "") + "]";
      seen.push_back(line);
    });
    runner->text_signal.connect([this](const Value& v) { seen.push_back("signal " + v.as_text()); });
    // Reads the name back from the runner, so the new timeline must already be the current one
    // when this signal fires.
    runner->timeline_started.connect([this] { seen.push_back("started " + runner->current_timeline()->name()); });
    runner->timeline_ended.connect([this] { seen.push_back("ended"); });
  }

  // Registers the script under its name, which lets jumps, start() and saved states find it. Log
  // messages refer to it as name.timeline:line.
  std::shared_ptr<Timeline> timeline(const std::string& name, std::string_view source) {
    auto t = Timeline::from_source(name, source);
    runner->timelines().add(t);
    return t;
  }
  // Advances every text; stops at choices or when nothing waits for input.
  void advance_texts() {
    while (runner->advance()) {
    }
  }
  // Moves the lines out and leaves an empty list behind, so consecutive takes never report the
  // same line twice.
  std::vector<std::string> take() { return std::exchange(seen, {}); }

  testing::LogCapture logs;
  DialogueRunner* runner = nullptr;
  std::vector<std::string> seen;
};

using Lines = std::vector<std::string>;

TEST_F(DialogueRunnerTest, PlaysTextsChoicesAndBranches) {
  // With relationship 0 and day 1, "Smile" fails its plain condition and is left out, while "Ask
  // its name" fails one marked "else disabled" and is offered greyed. The offered indices are
  // therefore 0 Stay, 1 Ask its name, 2 Go. The colon after a condition is optional, as the if and
  // elif lines show.
  timeline("night", R"(
zad: stay or go?
- Stay
    set ZADRoute.relationship += 2
    zad: brave.
- [if ZADRoute.relationship > 5] Smile
    zad: hidden unless we like each other
- [if ZADRoute.day >= 3 else disabled] Ask its name
- Go
    set ZADRoute.relationship -= 1
if ZADRoute.relationship > 1:
    liked
elif ZADRoute.relationship == 0
    neutral
else
    disliked
done with {current_route}
)");
  ASSERT_TRUE(runner->start("night"));
  advance_texts();
  EXPECT_EQ(take(), (Lines{"started night", "zad: stay or go?", "choices: [Stay] [Ask its name (disabled)] [Go]"}));
  ASSERT_TRUE(runner->is_awaiting_choice());
  EXPECT_FALSE(runner->choose(1));  // disabled
  EXPECT_FALSE(runner->choose(3));  // out of range
  // A refused choice changes nothing: the same list is still waiting for a valid index.
  EXPECT_TRUE(runner->is_awaiting_choice());
  // Stay raises relationship from 0 to 2, and since 2 > 1 the first branch prints "liked" after
  // the choice's own text.
  ASSERT_TRUE(runner->choose(0));
  advance_texts();
  EXPECT_EQ(take(), (Lines{"zad: brave.", "liked", "done with zad", "ended"}));
  EXPECT_EQ(runner->get_variable("ZADRoute.relationship"), Value(2));
  EXPECT_FALSE(runner->is_running());

  // Again, through the last choice, which has no text of its own: 2 - 1 is not above 1.
  ASSERT_TRUE(runner->start("night"));
  advance_texts();
  // Drops the lines up to the choice list, which the first pass has already checked. Variables
  // outlive the end of a timeline, so this pass starts with relationship 2.
  take();
  ASSERT_TRUE(runner->choose(2));
  advance_texts();
  EXPECT_EQ(take(), (Lines{"disliked", "done with zad", "ended"}));
}

TEST_F(DialogueRunnerTest, ElseBranchAndEmptyChoiceBlocks) {
  // "Go" has no indented lines, so taking it continues right after the list. With relationship -3
  // both 0-based conditions fail and the else branch runs. No "ended" is expected because "no"
  // still waits for an advance.
  timeline("t", "- Go\nif ZADRoute.relationship > 0\n  yes\nelif ZADRoute.relationship == 0\n  zero\nelse\n  no\n");
  runner->variables().write("ZADRoute.relationship", -3);
  runner->start("t");
  ASSERT_TRUE(runner->choose(0));
  EXPECT_EQ(take(), (Lines{"started t", "choices: [Go]", "no"}));
}

TEST_F(DialogueRunnerTest, ChangesFromTimelinesNotifyAndBadOnesAreSkipped) {
  std::vector<Value> changes;
  runner->variables().variable_changed.connect([&](const Value& v) { changes.push_back(v); });
  timeline("t", R"(
set ZADRoute.relationship = ZADRoute.relationship
set ZADRoute.invented = 1
set ZADRoute.day = ZADRoute.day / 0
set ZADRoute.RoomDesign.temperature += "cold"
after
)");
  runner->start("t");
  // Two of the four sets count as changes. Assigning a variable its own value notifies as well, so
  // listeners can't take a notification as proof that the value differs.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], Value::dict({{"variable", "ZADRoute.relationship"}, {"value", 0}}));
  EXPECT_EQ(changes[1], Value::dict({{"variable", "ZADRoute.RoomDesign.temperature"}, {"value", "cold"}}));
  EXPECT_TRUE(logs.contains("ERROR: [Narrative] t.timeline:3: unknown variable 'ZADRoute.invented'"));
  EXPECT_TRUE(logs.contains("t.timeline:4: set ZADRoute.day: division by zero"));
  EXPECT_EQ(runner->get_variable("ZADRoute.day"), Value(1));
  EXPECT_EQ(runner->shown_text().text, "after");
}

TEST_F(DialogueRunnerTest, JumpsWithinAndAcrossTimelines) {
  // The counter goes 1, 2, 3 and the jump back is taken while it is below 3, hence "count 3". A
  // jump target may be a label of the same timeline, another timeline's name, or timeline:label.
  timeline("loop", R"(
label again
set ZADRoute.counter += 1
if ZADRoute.counter < 3
    jump again
count {ZADRoute.counter}
jump other:middle
never shown
)");
  timeline("other", "top of other\nlabel middle\nmiddle of other\njump last\n");
  timeline("last", "last one\n");
  runner->start("loop");
  advance_texts();
  // Moving to another timeline by a jump emits a start but no end for the one left behind; "ended"
  // comes once, after the last timeline runs out.
  EXPECT_EQ(take(), (Lines{"started loop", "count 3", "started other", "middle of other", "started last", "last one",
                           "ended"}));
}

TEST_F(DialogueRunnerTest, AJumpToNowhereEndsTheTimelineWithAnErrorLine) {
  // A bad jump is stricter than a bad set: it ends the timeline, so "after" is never shown,
  // because there is no sensible place to go on from.
  timeline("t", "before\njump nowhere\nafter\n");
  timeline("u", "jump t:missing\n");
  runner->start("t");
  advance_texts();
  EXPECT_EQ(take(), (Lines{"started t", "before", "ended"}));
  EXPECT_TRUE(logs.contains("t.timeline:2: jump to unknown label or timeline 'nowhere'"));
  runner->start("u");
  EXPECT_EQ(take(), (Lines{"started u", "ended"}));
  EXPECT_TRUE(logs.contains("jump to unknown label or timeline 't:missing'"));
}

TEST_F(DialogueRunnerTest, AnInterruptingTimelineReplacesAndTheSavedStateResumes) {
  timeline("story", "one\ntwo\nthree\n");
  timeline("warning", "careful!\n");
  runner->start("story");
  runner->advance();
  ASSERT_EQ(runner->current_event_index(), 1);
  runner->variables().write("ZADRoute.day", 4);
  // Taken while "two" is on screen, so it stores index 1 and day 4. Loading it shows "two" again
  // rather than going on to "three".
  const Value saved = runner->get_full_state();
  take();

  runner->variables().write("ZADRoute.day", 5);  // the saved copy does not follow
  // Once matters here: the resumed story also ends in this test, and a lasting listener would load
  // the same state again at that point and restart it.
  runner->timeline_ended.connect(
      runner, [&] { runner->load_full_state(saved); }, ConnectFlags::Once);
  runner->start("warning");
  EXPECT_EQ(take(), (Lines{"started warning", "careful!"}));  // no "ended" for the replaced timeline
  runner->advance();
  EXPECT_EQ(take(), (Lines{"ended", "started story", "two"}));
  EXPECT_EQ(runner->current_event_index(), 1);
  EXPECT_EQ(runner->get_variable("ZADRoute.day"), Value(4));
  advance_texts();
  EXPECT_EQ(take(), (Lines{"three", "ended"}));
}

TEST_F(DialogueRunnerTest, StateSavedDuringASignalResumesAfterIt) {
  // A listener that interrupts on a signal (as the creature's alert does) must not see the
  // signal again when the story resumes.
  timeline("story", "before\nsignal revert_crawl\nafter\n");
  timeline("alert", "go away!\n");
  Value saved;
  runner->text_signal.connect([&](const Value& v) {
    if (v != Value("revert_crawl")) return;
    // The runner has moved its index past the signal before telling listeners, so the state saved
    // here holds 2. Were it still 1, loading would emit the signal again and interrupt the story
    // without end.
    saved = runner->get_full_state();
    runner->timeline_ended.connect(
        runner, [&] { runner->load_full_state(saved); }, ConnectFlags::Once);
    runner->start("alert");
  });
  runner->start("story");
  advance_texts();
  EXPECT_EQ(take(), (Lines{"started story", "before", "signal revert_crawl", "started alert", "go away!", "ended",
                           "started story", "after", "ended"}));
  EXPECT_EQ(saved.as_dict().get("event_index"), Value(2));
}

TEST_F(DialogueRunnerTest, FullStateIsADeepCopyWithTheRequiredEntries) {
  // Join and background don't wait for input, so start() runs through both and stops at "hello",
  // event 2. The state keeps the image path alone, without the fade.
  timeline("t", "join zad left\nbackground rooms/bedroom fade 1\nhello\n");
  runner->set_manual_advance_temp_disabled(true);
  runner->start("t");
  const Value state = runner->get_full_state();
  const ValueDict& s = state.as_dict();
  EXPECT_EQ(s.get("timeline"), Value("t"));
  EXPECT_EQ(s.get("event_index"), Value(2));
  EXPECT_EQ(s.get("manual_advance"), Value::dict({{"enabled", true}, {"temp_disabled", true}}));
  EXPECT_EQ(s.get("variables"), runner->variables().tree());
  EXPECT_EQ(s.get("background"), Value("rooms/bedroom"));
  EXPECT_EQ(s.get("characters"), Value::dict({{"zad", "left"}}));
  // History is left out of a saved state unless it is asked for, as on the next line.
  EXPECT_FALSE(s.has("history"));
  runner->set_save_history_in_state(true);
  EXPECT_EQ(runner->get_full_state().as_dict().get("history").as_list().size(), 2u);  // joined + text

  runner->end_timeline(true);
  EXPECT_TRUE(runner->get_full_state().as_dict().get("timeline").is_null());
}

TEST_F(DialogueRunnerTest, LoadingAStateWithoutTimelineEndsTheRunningOne) {
  timeline("t", "hello\n");
  // Saved before anything runs, so it names no timeline. Loading it later is a valid request to be
  // idle and ends what is playing.
  const Value idle = runner->get_full_state();
  runner->start("t");
  take();
  EXPECT_TRUE(runner->load_full_state(idle));
  EXPECT_EQ(take(), (Lines{"ended"}));
  // A value that isn't a dictionary is refused with false, and so is a state naming an
  // unregistered timeline, which also logs an error.
  EXPECT_FALSE(runner->load_full_state(Value(3)));
  ValueDict unknown = idle.as_dict();
  unknown.set("timeline", "no_such_timeline");
  EXPECT_FALSE(runner->load_full_state(Value(unknown)));
  EXPECT_TRUE(logs.contains("Cannot resume timeline 'no_such_timeline'"));
}

TEST_F(DialogueRunnerTest, LoadingAnOldStatePatchesVariablesAndManualAdvance) {
  // Stored variables are laid over the default tree: day becomes 6 from the state, while
  // relationship, absent here, gets its default 0. This lets a save made with fewer variables
  // still load.
  Value old = *Value::parse(R"({"timeline": null, "variables": {"ZADRoute": {"day": 6}},
                                "manual_advance": {"enabled": false, "temp_disabled": true}})");
  ASSERT_TRUE(runner->load_full_state(old));
  EXPECT_EQ(runner->get_variable("ZADRoute.day"), Value(6));
  EXPECT_EQ(runner->get_variable("ZADRoute.relationship"), Value(0));  // from the default tree
  EXPECT_FALSE(runner->manual_advance_enabled());
  EXPECT_TRUE(runner->manual_advance_temp_disabled());
}

TEST_F(DialogueRunnerTest, ClearStateGoesBackToTheDefaultTree) {
  timeline("t", "join zad\nset ZADRoute.day = 7\nhello\n");
  runner->start("t");
  take();
  // Ends the running timeline with its signal, then leaves no history or joined characters behind.
  // Day returns from 7 to 1 because scripts write to a working copy and not to the defaults.
  runner->clear_state();
  EXPECT_EQ(take(), (Lines{"ended"}));
  EXPECT_EQ(runner->get_variable("ZADRoute.day"), Value(1));
  EXPECT_TRUE(runner->simple_history().empty());
  EXPECT_TRUE(runner->joined_characters().empty());
  EXPECT_EQ(runner->default_variables(), *Value::parse(VARIABLES));
}

TEST_F(DialogueRunnerTest, EventHandledAndTheTextsOwnFinishedNotification) {
  // An event key is the storage path followed directly by the event index, so "first", event 1,
  // becomes "story/keyed.timeline1".
  auto t = Timeline::from_file("keyed", "story/keyed.timeline", "keyed.timeline",
                               [] { return std::optional<std::string>("signal s\nfirst\nsecond\n"); });
  runner->timelines().add(t);
  std::vector<std::string> handled;
  std::vector<std::string> finished;
  runner->event_handled.connect([&](TimelineEvent* e, bool is_text) {
    // While this signal fires, the runner's index still points at the event being handled, which
    // is what makes the key lookup correct.
    handled.push_back(std::string(event_kind_name(e->kind)) + (is_text ? " text " : " ") +
                      runner->current_timeline()->event_key(runner->current_event_index()));
    // The seen-text step attaches its one-time reaction unless the event already has it.
    if (is_text && !e->text_finished.is_connected(runner)) {
      const std::string key = runner->current_timeline()->event_key(runner->current_event_index());
      // The key is captured by value because the reaction runs at a later advance, when this
      // handler's local is gone. The connection lives on the event itself, so without the check
      // above, replaying a line could attach it twice.
      e->text_finished.connect(
          runner, [&finished, key] { finished.push_back(key); }, ConnectFlags::Once);
    }
  });
  runner->start(t);
  EXPECT_EQ(handled, (Lines{"signal story/keyed.timeline0", "text text story/keyed.timeline1"}));
  EXPECT_TRUE(finished.empty());
  runner->advance();
  EXPECT_EQ(finished, (Lines{"story/keyed.timeline1"}));
  // Replaced while shown: the line never finished.
  timeline("other", "x\n");
  runner->start("other");
  EXPECT_EQ(finished, (Lines{"story/keyed.timeline1"}));
  EXPECT_EQ(t->first_text_event_index(), 1);
  EXPECT_TRUE(t->event(2)->text_finished.is_connected(runner));  // still waiting for its finish
}

TEST_F(DialogueRunnerTest, DefaultActionComesFromUnhandledInput) {
  timeline("t", "one\ntwo\nthree\nfour\n");
  runner->start("t");
  // Sends a press and runs one frame, so the checks after it see the result.
  auto press = [this] {
    auto e = std::make_unique<InputEventAction>();
    e->action = DialogueRunner::DEFAULT_ACTION;
    e->pressed = true;
    tree.push_input(std::move(e));
    frames(1);
  };
  press();
  EXPECT_EQ(runner->shown_text().text, "two");

  bool panel_open = true;  // an open panel takes the input in the user-interface phase
  tree.set_gui_input_handler([&](InputEvent&) { return panel_open; });
  press();
  EXPECT_EQ(runner->shown_text().text, "two");
  panel_open = false;

  // Each of the three blocks is lifted before the next press is tried, so a press is held back by
  // just one of them at a time. One check afterwards covers all three, since a press that got
  // through would have changed the text.
  runner->set_manual_advance_temp_disabled(true);
  press();
  runner->set_manual_advance_temp_disabled(false);
  runner->set_manual_advance_enabled(false);
  press();
  runner->set_manual_advance_enabled(true);
  runner->set_paused(true);
  press();
  EXPECT_EQ(runner->shown_text().text, "two");
  runner->set_paused(false);

  // With a text speed the first press completes the text, the second moves on.
  runner->set_text_speed(1.0);
  // "two" was shown at speed 0 and is already complete, so this press moves on; the reveal begins
  // with "three".
  press();
  EXPECT_EQ(runner->shown_text().text, "three");
  EXPECT_TRUE(runner->is_revealing());
  press();
  EXPECT_FALSE(runner->is_revealing());
  EXPECT_EQ(runner->shown_text().text, "three");
  press();
  EXPECT_EQ(runner->shown_text().text, "four");
}

TEST_F(DialogueRunnerTest, RevealFollowsTheTextSpeed) {
  runner->set_setting("text_letter_delay", 0.1);
  runner->set_text_speed(2.0);  // 0.2 s a letter
  // The tags don't count as letters: three letters at 0.2 s take 0.6 s, so 0.3 s is half way and
  // 0.65 s is past the end.
  timeline("t", "[b]abc[/b]\n");
  runner->start("t");
  EXPECT_DOUBLE_EQ(runner->reveal_progress(), 0.0);
  seconds(0.3);
  EXPECT_NEAR(runner->reveal_progress(), 0.5, 0.05);
  seconds(0.35);
  EXPECT_FALSE(runner->is_revealing());
  EXPECT_DOUBLE_EQ(runner->reveal_progress(), 1.0);
}

TEST_F(DialogueRunnerTest, AutoAdvanceCountsItsProgress) {
  runner->set_setting("autoadvance_delay", 1.0);
  runner->set_setting("autoadvance_per_letter", 0.0);
  timeline("t", "one\ntwo\n");
  // A negative progress means auto-advance is off; 0 is already a real value, the start of the
  // count.
  EXPECT_LT(runner->auto_advance_progress(), 0.0);
  runner->set_auto_advance_enabled(true);
  runner->start("t");
  EXPECT_DOUBLE_EQ(runner->auto_advance_progress(), 0.0);
  seconds(0.5);
  EXPECT_NEAR(runner->auto_advance_progress(), 0.5, 0.02);
  // Pausing freezes the count at 0.5 s instead of resetting it. After resuming, 0.5 + 0.6 = 1.1 s
  // passes the 1.0 s delay and "two" appears.
  runner->set_paused(true);
  seconds(2.0);
  EXPECT_EQ(runner->shown_text().text, "one");
  runner->set_paused(false);
  seconds(0.6);
  EXPECT_EQ(runner->shown_text().text, "two");
  runner->set_auto_advance_enabled(false);
  EXPECT_LT(runner->auto_advance_progress(), 0.0);
}

TEST_F(DialogueRunnerTest, AutoSkipCanBeLimitedToVisitedLines) {
  auto t = Timeline::from_file("t", "story/t.timeline", "t.timeline",
                               [] { return std::optional<std::string>("seen\nnew\n- stop here\n"); });
  runner->timelines().add(t);
  runner->set_auto_skip_enabled(true);
  runner->set_auto_skip_only_visited(true);
  // The runner asks this function by event key; here only event 0, "seen", counts as visited, so
  // skipping halts at "new".
  runner->set_visited_test([](const std::string& key) { return key == "story/t.timeline0"; });
  runner->start(t);
  seconds(0.5);
  EXPECT_EQ(runner->shown_text().text, "new");
  seconds(1.0);
  EXPECT_EQ(runner->shown_text().text, "new");  // not visited: no skipping
  runner->set_auto_skip_only_visited(false);
  seconds(0.5);
  EXPECT_TRUE(runner->is_awaiting_choice());  // choices always stop a skip
}

TEST_F(DialogueRunnerTest, WaitsInGameTimeAndFreezesWhilePaused) {
  timeline("t", "wait 1.0\nafter\n");
  runner->start("t");
  EXPECT_EQ(runner->state(), RunnerState::Waiting);
  seconds(0.5);
  runner->set_paused(true);
  seconds(2.0);
  // The tree is paused before the runner is released, so no game time slips through between the
  // two. Either pause alone holds the wait, and the 4 s spent paused don't count: 0.5 + 0.6 s
  // finishes the 1.0 s wait.
  tree.set_paused(true);
  runner->set_paused(false);
  seconds(2.0);
  EXPECT_EQ(runner->state(), RunnerState::Waiting);
  tree.set_paused(false);
  seconds(0.6);
  EXPECT_EQ(runner->shown_text().text, "after");
}

TEST_F(DialogueRunnerTest, AReplacedWaitNeverContinues) {
  timeline("t", "wait 0.5\nfrom t\n");
  timeline("u", "from u\n");
  runner->start("t");
  runner->start("u");
  // Runs past the 0.5 s of the replaced wait, to show that its timer no longer drives anything.
  seconds(1.0);
  EXPECT_EQ(take(), (Lines{"started t", "started u", "from u"}));
}

TEST_F(DialogueRunnerTest, EndWithAnimationWaitsForTheLayout) {
  timeline("t", "hello\n");
  runner->start("t");
  take();
  // Stands in for a layout with a closing animation: calling animation_started() during this
  // signal makes the runner hold the ending until animation_finished().
  runner->ending_started.connect([this] { runner->animation_started(); });
  bool awaited = false;
  // Kept in a named variable because a lambda coroutine reaches its captures through the lambda
  // object, which must still exist when the coroutine resumes.
  auto waiter = [&]() -> Task {
    co_await runner->end_timeline();
    awaited = true;
  };
  waiter();
  frames(3);
  EXPECT_TRUE(runner->is_running());
  EXPECT_FALSE(awaited);
  runner->animation_finished();
  // No frame is run in between: animation_finished() completes the ending and resumes the waiter
  // before it returns.
  EXPECT_TRUE(awaited);
  EXPECT_EQ(take(), (Lines{"ended"}));

  runner->start("t");
  runner->end_timeline(true);  // without the animation it ends at once
  EXPECT_FALSE(runner->is_running());
}

TEST_F(DialogueRunnerTest, InMemoryTimelinesPlayOnceMarkedReady) {
  auto t = Timeline::in_memory("typed_line");
  t->add_event(TimelineEvent::make_text("zad", "a {literal} line"));
  EXPECT_FALSE(runner->has_timeline(t));
  // A timeline still being built is refused, so events can be added without a half-filled one
  // being played.
  EXPECT_FALSE(runner->start(t));
  t->mark_ready();
  EXPECT_TRUE(runner->has_timeline(t));
  // The spelled-out type selects the overload taking a timeline pointer; an empty pointer is
  // answered with false.
  EXPECT_FALSE(runner->has_timeline(std::shared_ptr<Timeline>()));
  std::vector<ShownText> shown;
  runner->text_shown.connect([&](const ShownText& s) { shown.push_back(s); });
  ASSERT_TRUE(runner->start(t));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "a {literal} line");
  EXPECT_EQ(shown[0].display_name, "ZAD");
  EXPECT_EQ(shown[0].color, "#b48cff");
  EXPECT_TRUE(t->event_key(0).empty());  // no storage path, no seen key
  // Known by name from now on, so a saved state can resume it.
  EXPECT_TRUE(runner->has_timeline("typed_line"));
  const Value state = runner->get_full_state();
  // Clearing the state leaves registered timelines alone, so the load that follows finds the same
  // object by its name.
  runner->clear_state();
  ASSERT_TRUE(runner->load_full_state(state));
  EXPECT_EQ(runner->current_timeline(), t);
}

TEST_F(DialogueRunnerTest, CharactersAreCreatedOnDemandAndDisplayNamesFollowVariables) {
  // "zuro" isn't in the fixture's character data. Its first line creates an entry that uses the
  // identifier as display name.
  timeline("t", "zad: one\nzuro: two\n");
  std::vector<ShownText> shown;
  runner->text_shown.connect([&](const ShownText& s) { shown.push_back(s); });
  runner->start("t");
  // Names are worked out each time a text is shown: the line already recorded keeps "ZAD", and the
  // next start gives "Zed".
  runner->variables().write("ZADRoute.ZAD_NAME", "Zed");
  runner->advance();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].display_name, "ZAD");
  EXPECT_EQ(shown[1].display_name, "zuro");
  EXPECT_TRUE(runner->characters().has("zuro"));
  runner->start("t");
  EXPECT_EQ(shown.back().display_name, "Zed");
}

TEST_F(DialogueRunnerTest, CallsReachRegisteredServicesAndFailuresSkipTheEvent) {
  FakeEvents events;
  runner->register_service("CustomNarrativeEvents", &events);
  timeline("t", R"(
call CustomNarrativeEvents.change_room("apartment/kitchen/kitchen")
call CustomNarrativeEvents.close_up()
call CustomNarrativeEvents.close_up("angry")
call CustomNarrativeEvents.change_room(1)
call CustomNarrativeEvents.missing()
call Nobody.thing()
after
)");
  runner->start("t");
  EXPECT_EQ(events.calls, (Lines{"change_room apartment/kitchen/kitchen", "close_up default", "close_up angry"}));
  EXPECT_TRUE(logs.contains(
      "t.timeline:5: call CustomNarrativeEvents.change_room: change_room: argument 1 has the wrong type"));
  EXPECT_TRUE(logs.contains(
      "t.timeline:6: call CustomNarrativeEvents.missing: 'CustomNarrativeEvents' has no method 'missing'"));
  EXPECT_TRUE(logs.contains("t.timeline:7: call Nobody.thing: unknown service 'Nobody'"));
  EXPECT_EQ(runner->shown_text().text, "after");
}

TEST_F(DialogueRunnerTest, ACallThatEndsTheTimelineStopsIt) {
  // The game's change_room_and_stop_timeline ends the timeline from inside the call.
  timeline("t", "call Game.stop()\nnever\n");
  // The dispatcher decides what a call does, so no service named "Game" is needed. It ends the
  // timeline and still reports success, so the runner has to notice the ending after the call
  // returns instead of going on to "never".
  runner->set_call_dispatcher([this](const std::string&, const std::string&, const ValueList&) {
    runner->end_timeline(true);
    return CallResult::success();
  });
  runner->start("t");
  EXPECT_EQ(take(), (Lines{"started t", "ended"}));
}

TEST_F(DialogueRunnerTest, HistoryKeepsTextsCastAndChoices) {
  timeline("t", R"(
join zad
zad: pick
- A
- [if false else disabled] B
- C
leave zad
)");
  runner->start("t");
  runner->advance();
  // Index 2 is "C", because the disabled "B" occupies index 1. The history lists all three and
  // marks B with the suffix "#disabled".
  runner->choose(2);
  const std::vector<HistoryEntry>& entries = runner->simple_history();
  ValueList h;
  for (const HistoryEntry& e : entries) h.push_back(e.to_value());
  ASSERT_EQ(h.size(), 4u);
  EXPECT_EQ(h[0], Value::dict({{"event_type", "Character"}, {"text", "ZAD joined"}}));
  EXPECT_EQ(
      h[1],
      Value::dict({{"event_type", "Text"}, {"text", "pick"}, {"character", "ZAD"}, {"character_color", "#b48cff"}}));
  EXPECT_EQ(
      h[2],
      Value::dict({{"event_type", "Choice"}, {"text", "C"}, {"all_choices", Value::list({"A", "B#disabled", "C"})}}));
  EXPECT_EQ(h[3], Value::dict({{"event_type", "Character"}, {"text", "ZAD left"}}));

  // Cleared first, so that an empty history after the restart proves that the join and the text
  // were not recorded.
  runner->clear_simple_history();
  runner->set_simple_history_enabled(false);
  runner->start("t");
  EXPECT_TRUE(runner->simple_history().empty());
}

TEST_F(DialogueRunnerTest, NoTakableChoiceGoesOnAfterTheList) {
  // A is left out and B is disabled, so waiting would hang the story for good. The runner logs
  // this at the list's first line and continues below it.
  timeline("t", "- [if false] A\n- [if false else disabled] B\nafter\n");
  runner->start("t");
  EXPECT_EQ(runner->shown_text().text, "after");
  EXPECT_TRUE(logs.contains("t.timeline:1: no choice can be taken here"));
}

TEST_F(DialogueRunnerTest, ABrokenTimelineCannotStartButOthersCan) {
  timeline("broken", "fine\nset ZADRoute.day\n");
  timeline("fine", "fine\n");
  // A timeline with errors is still registered by name; start() is what refuses it, even though
  // its first line is valid.
  EXPECT_TRUE(runner->has_timeline("broken"));
  EXPECT_FALSE(runner->start("broken"));
  EXPECT_TRUE(logs.contains("ERROR: [Narrative] Timeline 'broken' cannot start: it has errors"));
  EXPECT_TRUE(logs.contains("ERROR: [Narrative] broken.timeline:2: set needs"));
  EXPECT_FALSE(runner->start("missing"));
  EXPECT_TRUE(logs.contains("Timeline 'missing' not found"));
  EXPECT_FALSE(runner->start("fine", "no_label"));
  EXPECT_TRUE(runner->start("fine"));
}

TEST_F(DialogueRunnerTest, StartingFromInsideTimelineEndedChainsWithoutRecursion) {
  timeline("a", "in a\n");
  timeline("b", "in b\n");
  // Connected for one firing, as otherwise the end of "b" would start "b" again.
  runner->timeline_ended.connect(
      runner, [this] { runner->start("b"); }, ConnectFlags::Once);
  runner->start("a");
  runner->advance();
  EXPECT_EQ(take(), (Lines{"started a", "in a", "ended", "started b", "in b"}));
}

TEST_F(DialogueRunnerTest, AnEndlessLoopWithoutWaitsIsStopped) {
  timeline("t", "label top\njump top\n");
  // Since start() runs events until one waits, this loop would never return without the event
  // limit, which ends the timeline and logs the reason.
  runner->start("t");
  EXPECT_FALSE(runner->is_running());
  EXPECT_TRUE(logs.contains("stopped after 100000 events"));
}

TEST_F(DialogueRunnerTest, SettingsResetToTheConfiguredDefaults) {
  // The fixture has already set a text speed, yet no such setting exists: runtime values are kept
  // apart from configured ones, and setting() returns the fallback passed to it.
  EXPECT_FALSE(runner->has_setting("text_speed"));
  EXPECT_EQ(runner->setting("text_speed", 3.0), Value(3.0));
  runner->configure(ValueDict{{"text_speed", 0.5}, {"autoadvance_enabled", true}, {"autoskip_only_visited", true}});
  runner->set_text_speed(7.0);
  runner->set_auto_skip_enabled(true);
  runner->set_manual_advance_temp_disabled(true);
  // Speed goes from 7.0 back to the configured 0.5. Auto-skip has no configured value and falls
  // back to off.
  runner->reset_runtime_settings();
  EXPECT_DOUBLE_EQ(runner->text_speed(), 0.5);
  EXPECT_TRUE(runner->auto_advance_enabled());
  EXPECT_FALSE(runner->auto_skip_enabled());
  EXPECT_TRUE(runner->auto_skip_only_visited());
  EXPECT_FALSE(runner->manual_advance_temp_disabled());
  runner->set_text_speed(-2.0);
  // A negative speed is raised to 0, which shows texts at once.
  EXPECT_DOUBLE_EQ(runner->text_speed(), 0.0);
}

TEST_F(DialogueRunnerTest, LoadsAStoryFolder) {
  const auto fixtures = std::filesystem::path(ZAD_SOURCE_DIR) / "tests" / "fixtures";
  ASSERT_TRUE(runner->load_story(StoryFiles::from_directory((fixtures / "story").string())));
  EXPECT_TRUE(runner->has_timeline("night_talk"));
  EXPECT_FALSE(runner->has_timeline("transcripts"));
  EXPECT_EQ(runner->get_variable("ZADRoute.TimelineConditions.night1_talked"), Value(false));
  EXPECT_EQ(runner->characters().find("zad")->color, "#b48cff");
  EXPECT_EQ(runner->find_timeline("morning")->storage_path(), "story/morning.timeline");
  // A folder without variables.json still loads its timelines, and says what is missing.
  EXPECT_FALSE(runner->load_story(StoryFiles::from_directory((fixtures / "story/transcripts").string())));
  EXPECT_TRUE(logs.contains("variables.json is missing"));
  // The failed load doesn't keep the variables of the story loaded before it.
  EXPECT_FALSE(runner->has_variable("ZADRoute"));
}

TEST_F(DialogueRunnerTest, CallableByNameThroughTheRegistry) {
  timeline("t", "hello\n");
  // Goes through the name-based binding instead of the C++ methods. The label argument of start
  // may be left out, and each result is wrapped in a Value.
  EXPECT_EQ(runner->call("start", {Value("t")}).value, Value(true));
  EXPECT_EQ(runner->call("set_variable", {Value("ZADRoute.day"), Value(2)}).value, Value(true));
  EXPECT_EQ(runner->call("get_variable", {Value("ZADRoute.day")}).value, Value(2));
  EXPECT_TRUE(runner->set("text_speed", 2.5));
  EXPECT_DOUBLE_EQ(runner->text_speed(), 2.5);
}

}  // namespace
}  // namespace zad
