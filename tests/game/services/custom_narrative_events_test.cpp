/*
 * Checks the commands that dialogue timelines call by name, following each call to its effects:
 * raised signals, log lines, saved progress, analytics events and changed variables. The fixture
 * starts the services on a night 6 variable tree and connects recorders that append signal names
 * and arguments to one shared list, which tests clear before a step they want to see alone. The
 * ending tests depend on the order of commands: finishing an ending records it and marks it as
 * new, and game_ending then chooses the screen. Two tests without the fixture cover ending ids and
 * the argument check for timelines.
 */
#include "game/services/custom_narrative_events.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/files/value_file.h"
#include "game/common/custom_resources/progress_store.h"
#include "game/game_test_tree.h"
#include "game/services/analytics.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "narrative/runner/command_registry.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

// One raised signal: its name and its arguments.
using Raised = std::pair<std::string, ValueList>;

class CustomNarrativeEventsTest : public testing::GameTestTree {
protected:
  // The variables are set before the services start, and the recorders connect last because the
  // signals belong to the services. Anything raised during startup or the first frame is therefore
  // not in the list.
  CustomNarrativeEventsTest() {
    runner->variables().set_default_tree(*Value::parse(R"({
      "current_room_name": "",
      "ZADRoute": {
        "day": 6, "is_night": true, "relationship": 0, "zad_choices_counter": 0,
        "Night6InteractedObjects": {"bed": "", "wardrobe": "", "desk": "", "window": ""}
      }
    })"));
    start_services();
    frames(1);
    listen_to_everything();
  }

  template <class... A>
  void record(const std::string& name, Signal<A...>& signal) {
    // Turns a typed signal into a generic entry: one that carries a string and a bool, raised with
    // peek and false, is stored as its name with two values. The name is captured by copy because
    // the connection outlives this call.
    signal.connect([this, name](A... args) { raised.emplace_back(name, ValueList{to_value(args)...}); });
  }

  // Every signal a command may raise, so that a command raising anything else shows.
  void listen_to_everything() {
    // A signal left out here goes unseen, so a new one has to be added for the exact comparisons
    // to notice it. The names are plain labels, and they must match the ones in the tests'
    // expected lists.
    CustomNarrativeEvents& c = custom_narrative_events();
    record("from_bed_modular.shadow_spawn_in", c.from_bed_modular.shadow_spawn_in);
    record("from_bed_modular.shadow_hide", c.from_bed_modular.shadow_hide);
    record("from_bed_modular.zad_spawn_in", c.from_bed_modular.zad_spawn_in);
    record("from_bed_modular.zad_head_spawn_in", c.from_bed_modular.zad_head_spawn_in);
    record("from_bed_modular.zad_hide_and_appear", c.from_bed_modular.zad_hide_and_appear);
    record("from_bed_modular.zad_stretch", c.from_bed_modular.zad_stretch);
    record("from_bed_modular.zad_unstretch", c.from_bed_modular.zad_unstretch);
    record("from_bed_modular.zad_show_close_up", c.from_bed_modular.zad_show_close_up);
    record("from_bed_modular.zad_hide_close_up", c.from_bed_modular.zad_hide_close_up);
    record("explore_zad.tuck_in", c.explore_zad.tuck_in);
    record("explore_zad.annoyed", c.explore_zad.annoyed);
    record("explore_zad.head_tilt", c.explore_zad.head_tilt);
    record("explore_zad.get_pulled_in_eye", c.explore_zad.get_pulled_in_eye);
    record("explore_zad.change_animation_speed", c.explore_zad.change_animation_speed);
    record("explore_zad.start_staring_contest", c.explore_zad.start_staring_contest);
    record("explore_zad.end_staring_contest", c.explore_zad.end_staring_contest);
    record("zad_in_rooms.zad_in_room_change_animation", c.zad_in_rooms.zad_in_room_change_animation);
    record("room.unpack", c.room.unpack);
    record("room.attach_sticky_notes_to_zad", c.room.attach_sticky_notes_to_zad);
    record("room.open_bedroom_window", c.room.open_bedroom_window);
    record("room.close_bedroom_window", c.room.close_bedroom_window);
    record("room.force_bedroom_window_opening", c.room.force_bedroom_window_opening);
    record("room.activate_flashlight", c.room.activate_flashlight);
    record("room.deactivate_flashlight", c.room.deactivate_flashlight);
    record("background.pen_roll", c.background.pen_roll);
    record("setup.blinking_fast_timeline", c.setup.blinking_fast_timeline);
    record("setup.blink_once_timeline", c.setup.blink_once_timeline);
    record("setup.clear_blinking_timelines", c.setup.clear_blinking_timelines);
    record("setup.activate_night6_skip", c.setup.activate_night6_skip);
    record("setup.deactivate_night6_skip", c.setup.deactivate_night6_skip);
    record("game.game_over", c.game.game_over);

    // The prefix "Events." keeps signals of the shared bus apart from the service's own, since
    // both have groups called room and game.
    Events& bus = events();
    record("Events.room.change_room", bus.room.change_room);
    record("Events.room.change_room_and_stop_timeline", bus.room.change_room_and_stop_timeline);
    record("Events.room.change_room_temperature", bus.room.change_room_temperature);
    record("Events.room.on_load", bus.room.on_load);
    record("Events.hint.show_hint", bus.hint.show_hint);
    record("Events.hint.hide_hint", bus.hint.hide_hint);
    record("Events.cutscene_event.intro_glitch", bus.cutscene_event.intro_glitch);
    record("Events.specific.activate_night4_skippable", bus.specific.activate_night4_skippable);
    record("Events.specific.deactivate_night4_skippable", bus.specific.deactivate_night4_skippable);
    record("Events.specific.skip_night4", bus.specific.skip_night4);
    record("Events.specific.activate_night4_zoom", bus.specific.activate_night4_zoom);
    record("Events.specific.night4_stun", bus.specific.night4_stun);
    record("Events.specific.night4_unstun", bus.specific.night4_unstun);
    record("Events.specific.night4_struggle", bus.specific.night4_struggle);
    record("Events.specific.increase_night4_crawl_state", bus.specific.increase_night4_crawl_state);
    record("Events.specific.start_yes_no_interactive", bus.specific.start_yes_no_interactive);
    record("Events.player_action.blink", bus.player_action.blink);
    record("Events.player_action.on_blink", bus.player_action.on_blink);
    record("Events.game.change_to_title", bus.game.change_to_title);
    record("Events.game.change_scenes", bus.game.change_scenes);
  }

  // Goes through the call by name with plain values, so defaults, conversions and refusals are
  // tested along with the command itself. A refusal comes back as a result whose ok is false.
  CallResult command(const std::string& name, const ValueList& args = {}) {
    return custom_narrative_events().call(name, args);
  }
  Value variable(const char* path) const { return runner->get_variable(path); }
  // Reads the saved file instead of the object in memory, so it shows whether a command saved its
  // change by itself. A file that cannot be read gives a default Value.
  Value meta_progress_on_disk() const {
    FileResult<Value> v = ValueFile::read(ProgressStore::meta_progress_path());
    return v ? *v : Value();
  }

  std::vector<Raised> raised;
};

TEST_F(CustomNarrativeEventsTest, EachSignalCommandRaisesExactlyItsSignalWithItsArguments) {
  struct Case {
    const char* command;
    ValueList args;
    Raised expected;
  };
  // Some rows show what the call fills in or converts: zad_show_close_up without an argument
  // raises "default", zad_in_room_change_animation adds false as its second argument, and the
  // whole number 2 is expected as 2.0. The game_over row raises just its own signal because the
  // fixture's recorder listens to it; with no listener the command goes to the title, as a later
  // test shows.
  const Case cases[] = {
      {"shadow_spawn_in", {}, {"from_bed_modular.shadow_spawn_in", {}}},
      {"shadow_hide", {}, {"from_bed_modular.shadow_hide", {}}},
      {"zad_spawn_in", {}, {"from_bed_modular.zad_spawn_in", {}}},
      {"zad_head_spawn_in", {}, {"from_bed_modular.zad_head_spawn_in", {}}},
      {"zad_hide_and_appear", {Value(true)}, {"from_bed_modular.zad_hide_and_appear", {Value(true)}}},
      {"zad_stretch", {}, {"from_bed_modular.zad_stretch", {}}},
      {"zad_unstretch", {}, {"from_bed_modular.zad_unstretch", {}}},
      {"zad_show_close_up", {}, {"from_bed_modular.zad_show_close_up", {Value("default")}}},
      {"zad_show_close_up", {Value("angry")}, {"from_bed_modular.zad_show_close_up", {Value("angry")}}},
      {"zad_hide_close_up", {}, {"from_bed_modular.zad_hide_close_up", {}}},
      {"explore_zad_tuck_in", {}, {"explore_zad.tuck_in", {}}},
      {"explore_zad_annoyed", {}, {"explore_zad.annoyed", {}}},
      {"explore_zad_head_tilt", {}, {"explore_zad.head_tilt", {}}},
      {"explore_zad_get_pulled_in_eye", {}, {"explore_zad.get_pulled_in_eye", {}}},
      {"explore_zad_change_animation_speed", {Value(2)}, {"explore_zad.change_animation_speed", {Value(2.0)}}},
      {"explore_zad_start_staring_contest", {}, {"explore_zad.start_staring_contest", {}}},
      {"explore_zad_end_staring_contest", {}, {"explore_zad.end_staring_contest", {}}},
      {"zad_in_room_change_animation",
       {Value("peek")},
       {"zad_in_rooms.zad_in_room_change_animation", {Value("peek"), Value(false)}}},
      {"zad_in_room_change_animation",
       {Value("peek"), Value(true)},
       {"zad_in_rooms.zad_in_room_change_animation", {Value("peek"), Value(true)}}},
      {"unpack_room", {}, {"room.unpack", {}}},
      {"attach_sticky_notes_to_zad", {}, {"room.attach_sticky_notes_to_zad", {}}},
      {"force_bedroom_window_opening", {}, {"room.force_bedroom_window_opening", {}}},
      {"open_bedroom_window", {}, {"room.open_bedroom_window", {}}},
      {"close_bedroom_window", {}, {"room.close_bedroom_window", {}}},
      {"activate_flashlight", {}, {"room.activate_flashlight", {}}},
      {"deactivate_flashlight", {}, {"room.deactivate_flashlight", {}}},
      {"pen_roll", {}, {"background.pen_roll", {}}},
      {"setup_blinking_fast_timeline", {Value("t1")}, {"setup.blinking_fast_timeline", {Value("t1")}}},
      {"setup_blink_once_timeline", {Value("t2")}, {"setup.blink_once_timeline", {Value("t2")}}},
      {"_clear_blinking_timelines", {}, {"setup.clear_blinking_timelines", {}}},
      {"activate_night6_skip", {}, {"setup.activate_night6_skip", {}}},
      {"deactivate_night6_skip", {}, {"setup.deactivate_night6_skip", {}}},
      {"change_room",
       {Value("apartment/kitchen/kitchen")},
       {"Events.room.change_room", {Value("apartment/kitchen/kitchen")}}},
      {"change_room_and_stop_timeline",
       {Value("apartment/wc/wc")},
       {"Events.room.change_room_and_stop_timeline", {Value("apartment/wc/wc")}}},
      {"change_room_temperature", {Value("cold")}, {"Events.room.change_room_temperature", {Value("cold")}}},
      {"hint_show", {Value("HELP_ZOOM")}, {"Events.hint.show_hint", {Value("HELP_ZOOM")}}},
      {"hint_hide", {}, {"Events.hint.hide_hint", {}}},
      {"intro_glitch", {}, {"Events.cutscene_event.intro_glitch", {}}},
      {"activate_night4_skippable", {}, {"Events.specific.activate_night4_skippable", {}}},
      {"deactivate_night4_skippable", {}, {"Events.specific.deactivate_night4_skippable", {}}},
      {"skip_night4", {}, {"Events.specific.skip_night4", {}}},
      {"activate_night4_zoom", {}, {"Events.specific.activate_night4_zoom", {}}},
      {"night4_stun", {}, {"Events.specific.night4_stun", {}}},
      {"night4_unstun", {}, {"Events.specific.night4_unstun", {}}},
      {"night4_struggle", {}, {"Events.specific.night4_struggle", {}}},
      {"increase_night4_crawl_state", {}, {"Events.specific.increase_night4_crawl_state", {}}},
      {"start_yes_no_interactive",
       {Value("yes_t"), Value("no_t")},
       {"Events.specific.start_yes_no_interactive", {Value("yes_t"), Value("no_t")}}},
      {"blink", {}, {"Events.player_action.blink", {}}},
      {"change_to_title", {}, {"Events.game.change_to_title", {}}},
      {"game_over", {}, {"game.game_over", {}}},
  };
  for (const Case& c : cases) {
    // Clearing for each row and comparing the whole list catches a missing signal, an extra one
    // and a wrong argument alike. Without it, the second row would still hold the first row's
    // signal.
    raised.clear();
    const CallResult result = command(c.command, c.args);
    EXPECT_TRUE(result.ok) << c.command << ": " << result.error;
    EXPECT_EQ(raised, std::vector<Raised>{c.expected}) << c.command;
  }
}

TEST_F(CustomNarrativeEventsTest, ArgumentsThatDoNotFitAreRefusedAndRaiseNothing) {
  // In order: a required argument left out, a number in place of a string, one argument where two
  // are needed, and a string in place of a number. The list is not cleared in between, so the one
  // check at the end covers all four calls.
  EXPECT_FALSE(command("zad_hide_and_appear").ok);  // no default
  EXPECT_FALSE(command("zad_show_close_up", {Value(3)}).ok);
  EXPECT_FALSE(command("start_yes_no_interactive", {Value("only_yes")}).ok);
  EXPECT_FALSE(command("explore_zad_change_animation_speed", {Value("fast")}).ok);
  EXPECT_TRUE(raised.empty());
}

TEST_F(CustomNarrativeEventsTest, SomeBusCommandsPrintTheirLineBeforeRaising) {
  testing::LogCapture log;
  // Each listener notes how many lines are logged at the moment its signal arrives. The counts 1,
  // 2, 3 mean that each command had printed its own line by then; raising first would give 0, 1,
  // 2.
  std::vector<size_t> lines_at_raise;
  events().room.change_room_temperature.connect(
      [&](const std::string&) { lines_at_raise.push_back(log.lines.size()); });
  events().specific.activate_night4_skippable.connect([&] { lines_at_raise.push_back(log.lines.size()); });
  events().specific.deactivate_night4_skippable.connect([&] { lines_at_raise.push_back(log.lines.size()); });
  EXPECT_TRUE(command("change_room_temperature", {Value("warm")}).ok);
  EXPECT_TRUE(command("activate_night4_skippable").ok);
  EXPECT_TRUE(command("deactivate_night4_skippable").ok);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Emitting Signal to change room temperature...",
                                                 "Narrative requests to set night4 to skippable...",
                                                 "Narrative requests to deactivate night4 skippable..."}));
  EXPECT_EQ(lines_at_raise, (std::vector<size_t>{1, 2, 3}));
}

TEST_F(CustomNarrativeEventsTest, TimelinesCallCommandsByNameWithLiteralArguments) {
  testing::LogCapture log;
  // Unlike the table test, this one goes through the timeline's text, so the arguments are parsed
  // from it: true must arrive as a bool and 0.5 as a number. The last line has no parentheses and
  // must still work as a call without arguments.
  add_timeline("fixture_commands",
               "call CustomNarrativeEvents.zad_show_close_up()\n"
               "call CustomNarrativeEvents.zad_in_room_change_animation(\"crawl\", true)\n"
               "call CustomNarrativeEvents.explore_zad_change_animation_speed(0.5)\n"
               "call CustomNarrativeEvents.pen_roll\n");
  ASSERT_TRUE(runner->start("fixture_commands"));
  frames(2);
  EXPECT_EQ(raised, (std::vector<Raised>{{"from_bed_modular.zad_show_close_up", {Value("default")}},
                                         {"zad_in_rooms.zad_in_room_change_animation", {Value("crawl"), Value(true)}},
                                         {"explore_zad.change_animation_speed", {Value(0.5)}},
                                         {"background.pen_roll", {}}}));
  EXPECT_FALSE(log.contains("ERROR"));
}

TEST(CustomNarrativeEventsEndings, IdsAreTrimmedLowerCaseWithoutTheSuffix) {
  // As an example, "  TRUE_ending " loses its outer spaces, turns into true_ending and ends as
  // true. The suffix is cut once, so bad_ending_ending leaves bad_ending, and the bare word ending
  // stays because it lacks the underscore. The result may be empty, which the command has to cope
  // with.
  const std::pair<const char*, const char*> cases[] = {{"good", "good"},
                                                       {"Good_Ending", "good"},
                                                       {"good_ending", "good"},
                                                       {"  TRUE_ending ", "true"},
                                                       {"secret", "secret"},
                                                       {"_ending", ""},
                                                       {"   ", ""},
                                                       {"ending", "ending"},
                                                       {"bad_ending_ending", "bad_ending"}};
  for (const auto& [argument, id] : cases) EXPECT_EQ(CustomNarrativeEvents::ending_id(argument), id) << argument;
}

TEST_F(CustomNarrativeEventsTest, ANewEndingIsRecordedOnceAndAnnouncedOnce) {
  ProgressStore& progress = file().progress();
  // Later counts are relative to this one: the new ending adds 3, the repeat adds 2 and makes 5,
  // the unknown ending adds 3 and makes 8, and the empty id adds nothing. Requested events are
  // counted, not sent ones, so no server is needed.
  const int before = analytics().events_requested();
  EXPECT_TRUE(command("meta_progress_finish_zad_end", {Value("  TRUE_ending ")}).ok);
  EXPECT_EQ(global().new_ending_unlocked, "zad_true");
  EXPECT_TRUE(progress.is_unlockable_unlocked("unlocks/zad/true_ending"));
  EXPECT_TRUE(progress.is_unlockable_unlocked("unlocks/zad/run_finished"));
  EXPECT_EQ(analytics().events_requested() - before, 3);  // achievement, counter, score
  // Built from the saved file. The test saves nothing itself, so both entries can be there only if
  // the command wrote them.
  Unlocks on_disk(meta_progress_on_disk().as_dict().get("unlocks").as_dict().get("data"));
  EXPECT_TRUE(on_disk.is_unlocked("unlocks/zad/true_ending"));
  EXPECT_TRUE(on_disk.is_unlocked("unlocks/zad/run_finished"));

  // The same ending again: no achievement, the announcement stays as it was (here: cleared
  // by the ending screen), the counter and the score still go out.
  global().new_ending_unlocked = "";
  EXPECT_TRUE(command("meta_progress_finish_zad_end", {Value("true")}).ok);
  EXPECT_EQ(global().new_ending_unlocked, "");
  EXPECT_EQ(analytics().events_requested() - before, 5);

  // An ending the default tree does not know is new the first time.
  EXPECT_TRUE(command("meta_progress_finish_zad_end", {Value("secret")}).ok);
  EXPECT_EQ(global().new_ending_unlocked, "zad_secret");
  EXPECT_TRUE(progress.is_unlockable_unlocked("unlocks/zad/secret_ending"));
  EXPECT_EQ(analytics().events_requested() - before, 8);

  // Nothing at all for an empty id.
  global().new_ending_unlocked = "";
  // Trimming the space and cutting the suffix leaves an empty id. The call still succeeds; it just
  // has no effect.
  EXPECT_TRUE(command("meta_progress_finish_zad_end", {Value(" _ending")}).ok);
  EXPECT_EQ(analytics().events_requested() - before, 8);
  EXPECT_EQ(global().new_ending_unlocked, "");
}

TEST_F(CustomNarrativeEventsTest, GameEndingMarksTheDemoFinishedAndChoosesTheScreen) {
  // This refers to the live object, so the flags changed further down are the ones the next
  // command sees.
  MetaProgress& meta = *file().progress().meta_progress();
  // The screen has to exist as content. Without it, the same new ending leads to the title, as the
  // next test shows.
  write_content("ui/ending_unlocked/ending_unlocked.json", R"({"root": {"name": "EndingUnlocked", "type": "Node"}})");
  // A new ending in this run: the ending-unlocked screen.
  EXPECT_TRUE(command("meta_progress_finish_zad_end", {Value("bad")}).ok);
  raised.clear();
  EXPECT_TRUE(command("game_ending").ok);
  EXPECT_EQ(raised,
            (std::vector<Raised>{{"Events.game.change_scenes", {Value("ui/ending_unlocked/ending_unlocked")}}}));
  EXPECT_TRUE(meta.demo_finished);
  EXPECT_EQ(meta_progress_on_disk().as_dict().get("demo_finished"), Value(true));

  // Once the title has played its end-of-demo text, later endings leave the flags alone; an
  // ending already known goes to the title.
  meta.demo_finished = false;
  // With the flag false and the text already played, a game_ending that set the flag again would
  // show up as true. Saving puts this state on disk as well, where the first half of the test left
  // demo_finished at true.
  meta.demo_finished_text_played = true;
  file().save_meta_progress();
  // A repeated ending leaves this field as it is, so it would still hold zad_bad from the first
  // half and the run would look like one with a new ending.
  global().new_ending_unlocked = "";
  EXPECT_TRUE(command("meta_progress_finish_zad_end", {Value("bad")}).ok);
  raised.clear();
  EXPECT_TRUE(command("game_ending").ok);
  EXPECT_EQ(raised, (std::vector<Raised>{{"Events.game.change_scenes", {Value("ui/title/title")}}}));
  EXPECT_FALSE(meta.demo_finished);
  EXPECT_EQ(meta_progress_on_disk().as_dict().get("demo_finished"), Value(false));
}

TEST_F(CustomNarrativeEventsTest, AnEndingOrGameOverWithoutItsScreenSaysSoOnceAndGoesToTheTitle) {
  testing::LogCapture log;
  // The ending is new, but no scene was written for its screen, so the title is reached here
  // because of the missing screen and not because the ending was known.
  ASSERT_TRUE(command("meta_progress_finish_zad_end", {Value("good")}).ok);
  raised.clear();
  EXPECT_TRUE(command("game_ending").ok);
  EXPECT_EQ(raised, (std::vector<Raised>{{"Events.game.change_scenes", {Value("ui/title/title")}}}));
  EXPECT_EQ(log.count("ERROR: The ending-unlocked screen 'ui/ending_unlocked/ending_unlocked' does not exist yet; "
                      "returning to the title"),
            1);

  // Removes the fixture's recorder, which counts as a listener. With none left, the command logs
  // its error and asks the bus for the title; the recorder on the bus is still connected and sees
  // that request.
  custom_narrative_events().game.game_over.disconnect_all();
  raised.clear();
  EXPECT_TRUE(command("game_over").ok);
  EXPECT_EQ(raised, (std::vector<Raised>{{"Events.game.change_scenes", {Value("ui/title/title")}}}));
  EXPECT_EQ(log.count("ERROR: game_over has no screen yet; returning to the title"), 1);
}

TEST_F(CustomNarrativeEventsTest, NightSixScoringFollowsTheReactionTable) {
  struct Case {
    std::vector<const char*> reactions;  // bed, wardrobe, desk, window
    int relationship;
    int counter;
  };
  // The numbers are the change in score and the count of choices made. In the last row just the
  // first reaction counts, so A is worth 2 and one choice. In the second row N, A and O add up to
  // 1, which leaves -1 for N and O together, and in the third two P and two N cancel out. Starting
  // from a score of 3, the second row ends at 4.
  const Case cases[] = {
      {{"", "", "", ""}, 0, 0},
      {{"N", "A", "O", ""}, 1, 3},
      {{"P", "P", "N", "N"}, 0, 4},
      {{"A", "x", "n", "AA"}, 2, 1},  // only the exact letters count
  };
  const char* names[] = {"bed", "wardrobe", "desk", "window"};
  for (const Case& c : cases) {
    // The reset brings back the default tree, so the score and counter of one row do not carry
    // over into the next. The score is then set to 3, unlike the default 0, so that overwriting it
    // instead of adding to it would show.
    runner->variables().reset();
    runner->variables().write("ZADRoute.relationship", Value(3));
    for (size_t i = 0; i < 4; ++i) {
      runner->variables().write(std::string("ZADRoute.Night6InteractedObjects.") + names[i], Value(c.reactions[i]));
    }
    int notifications = 0;
    // Connected after the setup writes, so it can count just the command's own changes. It is
    // disconnected within the round because the lambda refers to notifications, which lives for
    // one round.
    Connection counting = runner->variables().variable_changed.connect([&](const Value&) { ++notifications; });
    testing::LogCapture log;
    EXPECT_TRUE(command("calculate_zad_relationship").ok);
    counting.disconnect();
    std::vector<std::string> expected = {"Adding Night 6 interactions to relationship score...", "current value: 3"};
    for (size_t i = 0; i < 4; ++i) {
      // An empty reaction is logged as "not set", while other text is logged as it stands even if
      // it does not score: the last row expects "wardrobe is x".
      expected.push_back(std::string(names[i]) + " is " + (*c.reactions[i] ? c.reactions[i] : "not set"));
    }
    expected.push_back("new value: " + std::to_string(3 + c.relationship));
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(variable("ZADRoute.relationship"), Value(3 + c.relationship));
    EXPECT_EQ(variable("ZADRoute.zad_choices_counter"), Value(c.counter));
    EXPECT_EQ(notifications, 0);  // direct writes only
  }
}

TEST(TimelineServices, TheCheckerKnowsEveryServiceAndTheCommandsArguments) {
  // Works on a bare registry, with no tree and no running services. check_call takes the number of
  // arguments, not their values, and answers with an empty text when the call fits.
  CommandRegistry registry;
  register_timeline_services(registry);
  EXPECT_EQ(registry.names(), (std::vector<std::string>{"Analytics", "CustomNarrativeEvents", "Events", "File",
                                                        "Global", "Languages", "Music", "Sounds"}));
  EXPECT_EQ(registry.check_call("CustomNarrativeEvents", "meta_progress_finish_zad_end", 1), "");
  EXPECT_EQ(registry.check_call("CustomNarrativeEvents", "zad_show_close_up", 0), "");
  EXPECT_EQ(registry.check_call("CustomNarrativeEvents", "zad_in_room_change_animation", 1), "");
  EXPECT_EQ(registry.check_call("CustomNarrativeEvents", "_clear_blinking_timelines", 0), "");
  // The limits agree with the calls at run time: zad_hide_and_appear has no default for its
  // argument, whereas zad_in_room_change_animation passes with one because its second argument has
  // a default.
  EXPECT_NE(registry.check_call("CustomNarrativeEvents", "zad_hide_and_appear", 0), "");
  EXPECT_NE(registry.check_call("CustomNarrativeEvents", "no_such_command", 0), "");
  EXPECT_EQ(registry.check_call("Analytics", "send_temperature", 0), "");
  EXPECT_EQ(registry.check_call("Analytics", "send_day_checkpoint", 1), "");
  EXPECT_EQ(registry.check_call("File", "set_minigame_completed", 1), "");
  EXPECT_EQ(registry.check_call("File", "is_minigame_completed", 1), "");
}

}  // namespace
}  // namespace zad::game
