#include "game/ui/common/color_rect_fade.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/game_test_tree.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

class ColorRectFadeTest : public testing::GameTestTree {
protected:
  ColorRectFadeTest() { fade = add<ColorRectFade>("Fade"); }

  // Awaits a fade in a coroutine of its own and records that it went on.
  static Task watch(Task fade_task, bool& went_on) {
    co_await fade_task;
    went_on = true;
  }

  ColorRectFade* fade = nullptr;
};

TEST_F(ColorRectFadeTest, FadesLinearlyToEachTargetAndCompletes) {
  testing::LogCapture log;
  EXPECT_EQ(fade->get_color(), ColorRectFade::BLACK);  // the start colour unless the scene says otherwise
  EXPECT_EQ(fade->mouse_filter, Control::MouseFilter::Ignore);

  bool cleared = false;
  watch(fade->to_clear(), cleared);
  seconds(0.25);
  EXPECT_NEAR(fade->get_color().a, 0.5, 0.05);
  EXPECT_FALSE(cleared);
  seconds(0.3);
  EXPECT_TRUE(cleared);
  EXPECT_EQ(fade->get_color(), ColorRectFade::CLEAR);

  bool blackened = false;
  watch(fade->to_black(1.0), blackened);
  seconds(0.5);
  EXPECT_FALSE(blackened);  // an explicit duration wins over _duration
  seconds(0.55);
  EXPECT_TRUE(blackened);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Fading to Clear", "Fading to Black"}));
}

TEST_F(ColorRectFadeTest, ANewerFadeStopsTheOlderWhichNeverCompletes) {
  const size_t frames_before = Task::live_count();
  bool first_went_on = false;
  bool second_went_on = false;
  fade->set_color(ColorRectFade::CLEAR);
  watch(fade->to_black(), first_went_on);
  seconds(0.25);
  const double reached = fade->get_color().a;
  EXPECT_NEAR(reached, 0.5, 0.05);

  watch(fade->to_clear(), second_went_on);
  frames(1);
  // The new fade starts from where the old one stopped, not from a target colour.
  EXPECT_LT(fade->get_color().a, reached);
  EXPECT_GT(fade->get_color().a, 0.3);
  seconds(2.0);
  EXPECT_TRUE(second_went_on);
  EXPECT_FALSE(first_went_on);
  EXPECT_EQ(fade->get_color(), ColorRectFade::CLEAR);
  EXPECT_FALSE(fade->is_fading());
  // The stopped fade's waiters were dropped with it.
  EXPECT_EQ(Task::live_count(), frames_before);
}

TEST_F(ColorRectFadeTest, KeepsFadingWhileTheTreeIsPaused) {
  fade->set_color(ColorRectFade::CLEAR);
  tree.set_paused(true);
  bool done = false;
  watch(fade->to_black(), done);
  seconds(0.6);
  EXPECT_TRUE(done);
  EXPECT_EQ(fade->get_color(), ColorRectFade::BLACK);
}

TEST_F(ColorRectFadeTest, ClicksPassThroughToWhatIsBelow) {
  auto* below = add<Button>("Below");
  below->set_position({100, 100});
  below->set_size({200, 100});
  root()->move_child(below, 0);  // drawn under the fade
  int pressed = 0;
  below->pressed.connect([&] { ++pressed; });
  frames(1);
  mouse_button({150, 150}, true);
  mouse_button({150, 150}, false);
  frames(1);
  EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace zad::game
