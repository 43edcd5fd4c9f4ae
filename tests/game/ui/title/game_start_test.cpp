/*
 * Checks how the title chooses what to play on entry, first as plain functions over a progress
 * record and then through a live node. The function tests pass a record and a session flag to
 * decide, look up the timeline for the resulting action, and let consume spend the flag behind it.
 * The node tests run the same sequence of visits in a scene tree, where the record belongs to the
 * file service and the session flag to the global service. Both kinds depend on state carried from
 * one visit to the next, so the order of visits is part of what they check.
 */
#include "game/ui/title/game_start.h"

#include <gtest/gtest.h>

#include "game/common/custom_resources/meta_progress.h"
#include "game/game_test_tree.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "game/services/music.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {
namespace {

using Action = GameStart::Action;

// The base for cases past the first start: with game_started left false, decide would answer
// FirstStart whatever else is set.
MetaProgress started() {
  MetaProgress meta;
  meta.game_started = true;
  return meta;
}

struct DecisionCase {
  const char* what;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*prepare)(MetaProgress&);
  bool session_opened;
  Action expected;
};

TEST(GameStartTest, TheFirstRowWhoseConditionHoldsDecides) {
  // To prove the order of the rows, a case also sets flags that belong to lower rows. Day two, for
  // example, is tried with night six and the demo set as well, and must still win.
  const DecisionCase cases[] = {
      {"nothing started, even with every other flag",
       [](MetaProgress& m) {
         m.game_started = false;
         m.day2_interruption = m.night6_exit = m.demo_finished = m.zuro_preview_finished = true;
       },
       false, Action::FirstStart},
      {"day two before night six and the demo",
       [](MetaProgress& m) { m.day2_interruption = m.night6_exit = m.demo_finished = true; }, true, Action::Day2Break},
      {"night six before the demo", [](MetaProgress& m) { m.night6_exit = m.demo_finished = true; }, true,
       Action::Night6Exit},
      {"demo finished, text not played", [](MetaProgress& m) { m.demo_finished = true; }, true, Action::DemoFinished},
      {"demo text already played", [](MetaProgress& m) { m.demo_finished = m.demo_finished_text_played = true; }, true,
       Action::Nothing},
      {"preview watched before the breakout", [](MetaProgress& m) { m.zuro_preview_finished = true; }, false,
       Action::Breakout},
      {"breakout already shown", [](MetaProgress& m) { m.zuro_preview_finished = m.zuro_breakout_finished = true; },
       false, Action::WelcomeBack},
      {"first visit of the run", [](MetaProgress&) {}, false, Action::WelcomeBack},
      {"later visit of the run", [](MetaProgress&) {}, true, Action::Nothing},
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh record, so flags set by one do not leak into the next.
    MetaProgress meta = started();
    c.prepare(meta);
    EXPECT_EQ(GameStart::decide(meta, c.session_opened), c.expected);
  }
}

TEST(GameStartTest, EachRowPlaysItsOwnTimeline) {
  EXPECT_EQ(GameStart::timeline_for(Action::Day2Break), "title_day2_break");
  EXPECT_EQ(GameStart::timeline_for(Action::Night6Exit), "title_night6_exit");
  EXPECT_EQ(GameStart::timeline_for(Action::DemoFinished), "title_demo_finished");
  EXPECT_EQ(GameStart::timeline_for(Action::WelcomeBack), "title_welcome_back");
  // These three actions have no timeline, which is reported as an empty name.
  for (Action none : {Action::FirstStart, Action::Breakout, Action::Nothing}) {
    EXPECT_EQ(GameStart::timeline_for(none), "");
  }
}

// Visits of the title in one run, each applying what the decision makes of the record.
TEST(GameStartTest, EachEventIsToldOnceAndWelcomeBackComesLastInTheRun) {
  MetaProgress meta = started();
  meta.day2_interruption = true;
  meta.demo_finished = true;
  bool session_opened = false;
  std::vector<Action> visits;
  // Visit one tells day two and clears its flag, visit two tells the demo and marks its text
  // played, visit three finds no event left and welcomes back, and visit four has nothing to say.
  for (int i = 0; i < 4; ++i) {
    const Action action = GameStart::decide(meta, session_opened);
    GameStart::consume(action, meta);
    // The session flag is not part of the record that consume receives, so the loop has to raise
    // it itself.
    if (action == Action::WelcomeBack) session_opened = true;
    visits.push_back(action);
  }
  EXPECT_EQ(visits,
            (std::vector<Action>{Action::Day2Break, Action::DemoFinished, Action::WelcomeBack, Action::Nothing}));
  EXPECT_FALSE(meta.day2_interruption);
  EXPECT_TRUE(meta.demo_finished);  // reaching the end stays recorded; only its text is spent
  EXPECT_TRUE(meta.demo_finished_text_played);

  // The breakout changes nothing itself: it keeps being asked for until it is marked shown.
  MetaProgress preview = started();
  preview.zuro_preview_finished = true;
  GameStart::consume(Action::Breakout, preview);
  // The session counts as opened here, yet the answer is still Breakout, so that row is decided
  // ahead of the welcome.
  EXPECT_EQ(GameStart::decide(preview, true), Action::Breakout);
}

class GameStartNodeTest : public testing::GameTestTree {
protected:
  GameStartNodeTest() {
    for (const char* name : {"title_day2_break", "title_night6_exit", "title_demo_finished", "title_welcome_back"}) {
      // One line per timeline keeps each visit short.
      add_timeline(name, "A line.\n");
    }
    start_services();
    frames(2);
  }

  MetaProgress& meta() { return *file().progress().meta_progress(); }

  // One visit of the title: the node enters, decides, and leaves again.
  std::string visit(bool hidden_overlays = false) {
    auto made = std::make_unique<GameStart>();
    made->set_name("GameStart");
    for (const char* name : {GameStart::PRIVACY_AGREEMENT, GameStart::ENGINE_START, GameStart::LANGUAGE_SELECT}) {
      auto overlay = std::make_unique<Node>();
      overlay->set_name(name);
      // Callers choose the starting visibility opposite to what they expect afterwards: hidden for
      // the first start, which must show the overlays, and visible for later visits, which must
      // hide them.
      overlay->set_visible(!hidden_overlays);
      made->add_child(std::move(overlay));
    }
    // Taken before the move, which leaves the unique_ptr empty.
    GameStart* start = made.get();
    root()->add_child(std::move(made));
    frames(2);
    // The name is read before advancing, because the loop below plays the timeline to its end.
    std::string played = runner->is_running() ? runner->current_timeline()->name() : "";
    // The limit of ten keeps a timeline that does not finish from hanging the test.
    for (int i = 0; i < 10 && runner->is_running(); ++i) {
      runner->advance();
      frames(1);
    }
    // Must be read while the node is still in the tree; remove_child follows and start is not used
    // after it.
    _overlays_shown = start->find_child(GameStart::LANGUAGE_SELECT)->is_visible();
    root()->remove_child(start);
    return played;
  }

  // Holds the state of the language overlay from the latest visit only, so check it before calling
  // visit again.
  bool _overlays_shown = false;
};

TEST_F(GameStartNodeTest, AFreshInstallationRunsTheFirstStartWithTheMusicMuted) {
  ASSERT_FALSE(meta().game_started);
  EXPECT_EQ(visit(true), "");
  EXPECT_TRUE(_overlays_shown);
  EXPECT_TRUE(music().is_muted());
}

TEST_F(GameStartNodeTest, EachVisitPlaysOneTimelineAndSpendsItsFlag) {
  meta().game_started = true;
  meta().day2_interruption = true;
  meta().demo_finished = true;
  EXPECT_EQ(visit(), "title_day2_break");
  EXPECT_FALSE(_overlays_shown);
  EXPECT_FALSE(meta().day2_interruption);
  // Telling an event does not open the session; that waits for the welcome. Otherwise the welcome
  // would be lost after the first event.
  EXPECT_FALSE(global().opened_game_session_flag);
  EXPECT_EQ(visit(), "title_demo_finished");
  EXPECT_TRUE(meta().demo_finished_text_played);
  EXPECT_EQ(visit(), "title_welcome_back");
  EXPECT_TRUE(global().opened_game_session_flag);
  // The session is open and both flags are spent, so no timeline starts.
  EXPECT_EQ(visit(), "");
}

}  // namespace
}  // namespace zad::game
