#include "game/ui/title/game_start.h"

#include <gtest/gtest.h>

#include "game/common/custom_resources/meta_progress.h"

namespace zad::game {
namespace {

using Action = GameStart::Action;

MetaProgress started() {
  MetaProgress meta;
  meta.game_started = true;
  return meta;
}

struct DecisionCase {
  const char* what;
  void (*prepare)(MetaProgress&);
  bool session_opened;
  Action expected;
};

TEST(GameStartTest, TheFirstRowWhoseConditionHoldsDecides) {
  const DecisionCase cases[] = {
      {"nothing started, even with every other flag",
       [](MetaProgress& m) {
         m.game_started = false;
         m.day2_interruption = m.night6_exit = m.demo_finished = m.zuro_preview_finished = true;
       },
       false, Action::FirstStart},
      {"day two before night six and the demo", [](MetaProgress& m) { m.day2_interruption = m.night6_exit = m.demo_finished = true; },
       true, Action::Day2Break},
      {"night six before the demo", [](MetaProgress& m) { m.night6_exit = m.demo_finished = true; }, true,
       Action::Night6Exit},
      {"demo finished, text not played", [](MetaProgress& m) { m.demo_finished = true; }, true, Action::DemoFinished},
      {"demo text already played", [](MetaProgress& m) { m.demo_finished = m.demo_finished_text_played = true; },
       true, Action::Nothing},
      {"preview watched before the breakout", [](MetaProgress& m) { m.zuro_preview_finished = true; }, false,
       Action::Breakout},
      {"breakout already shown", [](MetaProgress& m) { m.zuro_preview_finished = m.zuro_breakout_finished = true; },
       false, Action::WelcomeBack},
      {"first visit of the run", [](MetaProgress&) {}, false, Action::WelcomeBack},
      {"later visit of the run", [](MetaProgress&) {}, true, Action::Nothing},
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(c.what);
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
  for (int i = 0; i < 4; ++i) {
    const Action action = GameStart::decide(meta, session_opened);
    GameStart::consume(action, meta);
    if (action == Action::WelcomeBack) session_opened = true;
    visits.push_back(action);
  }
  EXPECT_EQ(visits, (std::vector<Action>{Action::Day2Break, Action::DemoFinished, Action::WelcomeBack, Action::Nothing}));
  EXPECT_FALSE(meta.day2_interruption);
  EXPECT_TRUE(meta.demo_finished);  // reaching the end stays recorded; only its text is spent
  EXPECT_TRUE(meta.demo_finished_text_played);

  // The breakout changes nothing itself: it keeps being asked for until it is marked shown.
  MetaProgress preview = started();
  preview.zuro_preview_finished = true;
  GameStart::consume(Action::Breakout, preview);
  EXPECT_EQ(GameStart::decide(preview, true), Action::Breakout);
}

}  // namespace
}  // namespace zad::game
