/*
 * Tests the blink overlay together with the end-early panel it opens. A B key press goes through
 * the input map to the overlay, which plays the lid animation and the sound, starts the cooldown
 * and tells the on_blink listeners. While something is armed the overlay also counts, and the
 * fourth quick blink starts the armed timeline or asks the night-six question. The panel pauses
 * the tree, and its answer goes back to the caller by method name. add_overlay() must run before a
 * test touches blink or panel, which are null until then.
 */
#include "game/stages/main_scene/blink.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/audio/test_sounds.h"
#include "engine/core/timer.h"
#include "engine/input/key_names.h"
#include "engine/platform/platform.h"
#include "engine/resources/packed_scene.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/events.h"
#include "game/stages/main_scene/end_early.h"
#include "game/story_test_tree.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

// Holds the arming of the night-six skip in the story, so that it outlives the overlay: a new one
// reads it on entering.
constexpr const char* SKIP_VARIABLE = "ZADRoute.SceneState.night6_can_skip_night";

// The overlay and the panel as the game screen has them, with short, round timings: a 0.3 s
// cooldown and a 1 s quick-succession window.
constexpr const char* BLINK_SCENE = R"({"uid": "uid://blink", "root": {
  "name": "Blink", "type": "blink",
  "children": [
    {"name": "UpperLid", "type": "ColorRect", "properties": {"visible": false}},
    {"name": "BlinkButton", "type": "Button", "properties": {"size": [100, 100], "visible": false}},
    {"name": "AnimationPlayer", "type": "AnimationPlayer", "properties": {"animations": {
      "blink": {"length": 0.3, "tracks": [{"path": "UpperLid:visible", "interpolation": "nearest",
                                           "keys": [[0.0, true], [0.3, false]]}]},
      "blink_longer_dark": {"length": 1.0, "tracks": [{"path": "UpperLid:visible", "interpolation": "nearest",
                                                       "keys": [[0.0, true], [1.0, false]]}]}}}},
    {"name": "BlinkAgainTimer", "type": "Timer", "properties": {"wait_time": 0.3, "one_shot": true}},
    {"name": "BlinkALotTimer", "type": "Timer", "properties": {"wait_time": 1.0, "one_shot": true}},
    {"name": "BlinkSound", "type": "AudioStreamPlayer", "properties": {"stream": "blink.wav", "bus": "SFX"}}]}})";

constexpr const char* PANEL_SCENE = R"({"uid": "uid://end_early", "root": {
  "name": "EndEarlyPanel", "type": "end_early",
  "children": [
    {"name": "ZAD_SpeakingLabel", "type": "Label"},
    {"name": "YesButton", "type": "Button"},
    {"name": "NoButton", "type": "Button"}]}})";

// Whoever asks the end-early question, answered by method name.
struct Asker : Registered<Asker, Node> {
  static constexpr const char* TYPE_NAME = "BlinkTestAsker";
  // The panel calls its asker by a name given as text, so yes must be registered here to be found.
  static void bind(ClassBuilder<Asker>& b) { b.method("yes", &Asker::yes); }
  void yes() { paused_when_called = get_tree()->is_paused(), ++calls; }
  // Starts true so that the check for false passes only if yes() ran and found the tree running.
  bool paused_when_called = true;
  int calls = 0;
};

class BlinkTest : public testing::StoryTestTree {
protected:
  BlinkTest() {
    // A night on which blinking is allowed and the skip is not armed; tests switch off can_blink
    // or arm the skip from there.
    runner->variables().set_default_tree(*Value::parse(R"({
      "current_room_name": "", "current_route": "zad", "current_music": "", "current_music_mute": false,
      "quest_state": "",
      "ZADRoute": {"day": 6, "is_night": true, "can_blink": true, "flashlight_active": false,
                   "SceneState": {"night6_can_skip_night": false}, "TimelineConditions": {}}})"));
    // press_b() sends raw B keys, so without this action they would not reach the overlay as a
    // blink.
    tree.input_map().add_action("blink");
    InputEventKey b;
    b.keycode = key_from_name("B");
    b.pressed = true;
    tree.input_map().action_add_event("blink", b);
    const auto wav = testing::make_wav(0.5);
    write_content("blink.wav", std::string(wav.begin(), wav.end()));
    write_content("blink.json", BLINK_SCENE);
    write_content("end_early.json", PANEL_SCENE);
    add_story_timeline("fast", "Blinking fast.\n");
    add_story_timeline("once", "Blinked once.\n");
    add_story_timeline("zad_night6_skip", "Morning.\n");
    start_services();
    // Counts the blinks told to listeners; forced blinks are left out of it.
    events().player_action.on_blink.connect([this] { ++told; });
  }

  void add_overlay() {
    // The tree owns both nodes and the members only point at them; a test that wants a second pair
    // removes the first one beforehand, as calling this again overwrites the pointers.
    blink = root()->add_child(loader.load_as<PackedScene>("blink.json")->instantiate_as<Blink>());
    panel = root()->add_child(loader.load_as<PackedScene>("end_early.json")->instantiate_as<EndEarly>());
    frames(2);
  }
  // The B key, pressed and released; a repeat sends an echo press in between.
  void press_b(bool with_echo = false) {
    key(key_from_name("B"), true);
    frames(1);
    if (with_echo) {
      auto echo = std::make_unique<InputEventKey>();
      echo->keycode = key_from_name("B");
      echo->pressed = true;
      echo->echo = true;
      tree.push_input(std::move(echo));
      frames(1);
    }
    key(key_from_name("B"), false);
    frames(1);
  }
  // A blink and the wait for the cooldown, well inside the quick-succession window.
  void quick_blink() {
    // Three waits of 0.35 s already exceed the 1 s window before the fourth blink, so a run of
    // four counts only because each blink starts the window anew.
    press_b();
    seconds(0.35);
  }
  void end_story() {
    runner->end_timeline(true);
    frames(1);
  }
  // Both animations show the lid at their start and hide it at their last key, so its visibility
  // tells whether the eyes are shut.
  bool lids_shut() { return blink->get_node("UpperLid")->is_visible(); }
  std::string playing() {
    AnimationPlayer* p = blink->animation_player();
    return p->is_playing() ? p->get_current_animation() : std::string("none");
  }

  Blink* blink = nullptr;
  EndEarly* panel = nullptr;
  int told = 0;
};

TEST_F(BlinkTest, APlayerBlinkShutsTheLidsSoundsAndTellsTheListenersOnce) {
  add_overlay();
  testing::LogCapture log;
  press_b(true);
  EXPECT_EQ(playing(), "blink");
  EXPECT_TRUE(lids_shut());
  EXPECT_TRUE(blink->blink_sound()->is_playing());
  EXPECT_EQ(blink->blink_sound()->bus(), "SFX");
  EXPECT_EQ(told, 1) << "a key repeat is no second blink";
  EXPECT_EQ(log.count("Player Blinked..."), 1);
  seconds(0.4);
  EXPECT_FALSE(lids_shut());
}

TEST_F(BlinkTest, BlinksThatAreNotAllowedDoNothing) {
  add_overlay();
  // During the cooldown: ignored and not counted.
  blink->arm_blinking_fast_timeline("fast");
  press_b();
  seconds(0.1);
  press_b();
  EXPECT_EQ(told, 1);
  // Reads 1 and not 0 because arming turned the counting on; the second press, inside the
  // cooldown, added nothing.
  EXPECT_EQ(blink->_blink_counter, 1);
  // Lets the cooldown run out, so that the refusals below are due to can_blink alone.
  seconds(0.3);

  // Without the story's leave, neither the key nor the button blinks.
  runner->set_variable("ZADRoute.can_blink", Value(false));
  press_b();
  blink->player_blink();  // what the button's press runs
  EXPECT_EQ(told, 1);
  EXPECT_EQ(blink->_blink_counter, 1);
  EXPECT_EQ(playing(), "none");

  // Exactly true only: a number is no leave.
  runner->set_variable("ZADRoute.can_blink", Value(1));
  press_b();
  EXPECT_EQ(told, 1);
}

TEST_F(BlinkTest, AForcedBlinkPlaysEvenWhenBlinkingIsNotAllowedAndIsNeitherToldNorCounted) {
  add_overlay();
  // Armed so that a counter left at 0 proves the forced blink was skipped, not that counting was
  // off.
  blink->arm_blinking_fast_timeline("fast");
  runner->set_variable("ZADRoute.can_blink", Value(false));
  testing::LogCapture log;
  events().player_action.blink.emit();
  EXPECT_EQ(playing(), "blink_longer_dark");
  EXPECT_TRUE(blink->blink_sound()->is_playing());
  EXPECT_EQ(log.count("Player Blinked..."), 1);
  EXPECT_EQ(told, 0);
  EXPECT_EQ(blink->_blink_counter, 0);

  // Allowed again, a forced blink during the cooldown restarts it.
  runner->set_variable("ZADRoute.can_blink", Value(true));
  press_b();
  seconds(0.2);
  events().player_action.blink.emit();
  EXPECT_EQ(playing(), "blink_longer_dark");
  // About 0.4 s after the key press its own 0.3 s cooldown would be over; the forced blink at
  // about 0.2 s moved the end to about 0.5 s, which the next wait passes.
  seconds(0.2);
  EXPECT_FALSE(blink->is_blink_allowed()) << "the cooldown started again with the forced blink";
  seconds(0.15);
  EXPECT_TRUE(blink->is_blink_allowed());
}

TEST_F(BlinkTest, FourQuickBlinksStartTheBlinkingFastTimelineAndSlowOnesNever) {
  add_overlay();
  // Goes through the narrative events service rather than the overlay's own method, so the
  // hand-over between them is covered as well.
  custom_narrative_events().setup_blinking_fast_timeline("fast");
  // Spaced further apart than the window: the counter starts again each time.
  for (int i = 0; i < 5; ++i) {
    press_b();
    seconds(1.1);
  }
  EXPECT_EQ(current_timeline(), "none");

  for (int i = 0; i < 4; ++i) quick_blink();
  EXPECT_EQ(current_timeline(), "fast");
  // Starting the timeline uses up the arming: counting goes off and the name is emptied.
  EXPECT_FALSE(blink->_blink_checker_is_active);
  EXPECT_EQ(blink->_blinking_fast_timeline, "");

  // Until something arms it again, blinks are not counted.
  end_story();
  for (int i = 0; i < 4; ++i) quick_blink();
  EXPECT_EQ(blink->_blink_counter, 0);
  EXPECT_EQ(current_timeline(), "none");
}

TEST_F(BlinkTest, TheBlinkOnceTimelineStartsOnTheNextCountedBlinkAndAfterTheFastOneOnTheFourth) {
  add_overlay();
  std::vector<std::string> started;
  // Noted at each start, since two timelines can start within one blink and current_timeline()
  // afterwards would show only one of them.
  runner->timeline_started.connect([&] { started.push_back(current_timeline()); });

  custom_narrative_events().setup_blinking_fast_timeline("fast");
  custom_narrative_events().setup_blink_once_timeline("once");
  quick_blink();
  EXPECT_EQ(started, std::vector<std::string>{"once"});
  EXPECT_EQ(blink->_blink_once_timeline, "");

  // Armed again before the fourth blink: both start within that blink, the fast one first.
  end_story();
  quick_blink();
  quick_blink();
  // Three blinks are counted by now, one before end_story() and two after it, so the next one is
  // the fourth and also the first since this arming.
  custom_narrative_events().setup_blink_once_timeline("once");
  started.clear();
  quick_blink();
  EXPECT_EQ(started, (std::vector<std::string>{"fast", "once"}));
}

TEST_F(BlinkTest, ClearingForgetsTheTimelinesButLeavesTheNightSixSkipCounting) {
  add_overlay();
  custom_narrative_events().setup_blinking_fast_timeline("fast");
  custom_narrative_events().activate_night6_skip();
  quick_blink();
  // Only the timeline names go. Counting stays on because the skip still needs it, and the blink
  // already made still counts: 1 + 3 gives the fourth.
  custom_narrative_events()._clear_blinking_timelines();
  EXPECT_EQ(blink->_blinking_fast_timeline, "");
  EXPECT_TRUE(blink->_blink_checker_is_active);
  EXPECT_EQ(blink->_blink_counter, 1) << "the counter is left as it is";
  quick_blink();
  quick_blink();
  quick_blink();
  EXPECT_EQ(current_timeline(), "none");
  EXPECT_TRUE(panel->is_visible()) << "the fourth quick blink asks the night-six question";
}

TEST_F(BlinkTest, NightSixNoAsksAgainAfterFourMoreAndYesEndsTheNight) {
  add_overlay();
  custom_narrative_events().activate_night6_skip();
  EXPECT_TRUE(runner->variables().is_true(SKIP_VARIABLE));
  testing::LogCapture log;
  for (int i = 0; i < 4; ++i) quick_blink();
  ASSERT_TRUE(panel->is_visible());
  EXPECT_TRUE(tree.is_paused());
  EXPECT_EQ(panel->caller(), blink);
  EXPECT_EQ(log.count("Skip night question window opens..."), 1);

  // No: the game goes on (the cooldown with it), and four more quick blinks ask again.
  panel->_on_no_pressed();
  // The panel paused the tree on the fourth blink, so the wait inside quick_blink() did not move
  // the cooldown; it has to run out here before blinking works again.
  seconds(0.35);
  EXPECT_FALSE(panel->is_visible());
  EXPECT_FALSE(tree.is_paused());
  EXPECT_TRUE(blink->_blink_checker_is_active);
  EXPECT_TRUE(runner->variables().is_true(SKIP_VARIABLE));
  // No set the count back, so three blinks are not enough and the fourth asks.
  for (int i = 0; i < 3; ++i) quick_blink();
  EXPECT_FALSE(panel->is_visible());
  quick_blink();
  ASSERT_TRUE(panel->is_visible());

  // Yes: the skip is disarmed and the night ends.
  panel->_on_yes_pressed();
  EXPECT_FALSE(tree.is_paused());
  EXPECT_EQ(runner->get_variable(SKIP_VARIABLE), Value(false));
  EXPECT_FALSE(blink->_skip_night6_active);
  EXPECT_EQ(current_timeline(), "zad_night6_skip");
  end_story();
  for (int i = 0; i < 4; ++i) quick_blink();
  EXPECT_FALSE(panel->is_visible());
}

TEST_F(BlinkTest, TheNightSixSkipIsReArmedFromTheStoryOnEveryRoomLoadAndOnEntering) {
  add_overlay();
  custom_narrative_events().activate_night6_skip();
  // Disarming clears the story variable too; otherwise the next room load would arm the skip
  // again.
  custom_narrative_events().deactivate_night6_skip();
  EXPECT_FALSE(blink->_blink_checker_is_active);
  EXPECT_EQ(runner->get_variable(SKIP_VARIABLE), Value(false));

  // A loaded slot (or the story) holds the arming: the next room load takes it up.
  runner->variables().write(SKIP_VARIABLE, Value(true));
  events().room.on_load.emit();
  EXPECT_TRUE(blink->_skip_night6_active);
  EXPECT_TRUE(blink->_blink_checker_is_active);

  // A new game screen (a slot loaded from the title) re-arms on entering.
  root()->remove_child(blink);
  // remove_child() hands back ownership, and dropping the result destroys the node; blink and
  // panel must not be used until add_overlay() sets them again.
  root()->remove_child(panel);
  add_overlay();
  EXPECT_TRUE(blink->_skip_night6_active);
  for (int i = 0; i < 4; ++i) quick_blink();
  EXPECT_TRUE(panel->is_visible());
}

TEST_F(BlinkTest, TheButtonShowsOnMobileAndInDebugBuildsOnlyAndOnlyWhileABlinkIsAllowed) {
  Platform platform;
  struct Case {
    bool mobile, debug, shown;
  };
  // A desktop release build hides the button; mobile or debug alone is enough to show it.
  for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    platform.set_feature("mobile", c.mobile);
    platform.set_debug(c.debug);
    runner->set_variable("ZADRoute.can_blink", Value(true));
    add_overlay();
    Control* button = blink->blink_button();
    EXPECT_EQ(button->is_visible(), c.shown) << c.mobile << c.debug;
    if (c.shown) {
      dynamic_cast<BaseButton*>(button)->pressed.emit();
      frames(1);
      EXPECT_EQ(playing(), "blink");
      EXPECT_FALSE(button->is_visible()) << "hidden during the cooldown";
      seconds(0.35);
      EXPECT_TRUE(button->is_visible());
      runner->set_variable("ZADRoute.can_blink", Value(false));
      frames(1);
      EXPECT_FALSE(button->is_visible());
    }
    root()->remove_child(blink);
    root()->remove_child(panel);
  }
}

TEST_F(BlinkTest, ThePanelsLineDependsOnlyOnTheDay) {
  add_overlay();
  struct Case {
    int day;
    const char* key;
  };
  // Only days 4 and 6 have a line of their own; their neighbours 5 and 7 check that the general
  // one comes back.
  for (const Case c : {Case{1, "END_EARLY"}, Case{4, "END_EARLY_NIGHT_4"}, Case{5, "END_EARLY"},
                       Case{6, "END_EARLY_NIGHT_6"}, Case{7, "END_EARLY"}}) {
    runner->set_variable("ZADRoute.day", Value(c.day));
    events().specific.show_skip_night_choice.emit(blink, "_on_skip_night6_no_pressed", "");
    EXPECT_EQ(dynamic_cast<Label*>(panel->get_node("ZAD_SpeakingLabel"))->get_text(), c.key) << c.day;
    panel->_on_no_pressed();  // an empty method name only closes
    EXPECT_FALSE(panel->is_visible());
  }
}

TEST_F(BlinkTest, ThePanelWorksWhilePausedAndCallsBackAfterUnpausing) {
  add_overlay();
  // A night mechanic asks; its answer must find the game running again.
  Asker* asker = add<Asker>("Asker");
  // Pressing Yes calls the first name; no is not registered on Asker, so this test must not press
  // No.
  events().specific.show_skip_night_choice.emit(asker, "yes", "no");
  ASSERT_TRUE(tree.is_paused());
  frames(3);  // the panel runs while paused: its buttons answer by their pressed notification
  dynamic_cast<BaseButton*>(panel->get_node("YesButton"))->pressed.emit();
  EXPECT_EQ(asker->calls, 1);
  EXPECT_FALSE(asker->paused_when_called);
  // A second press of an already closed panel calls nobody.
  dynamic_cast<BaseButton*>(panel->get_node("YesButton"))->pressed.emit();
  EXPECT_EQ(asker->calls, 1);
}

}  // namespace
}  // namespace zad::game
