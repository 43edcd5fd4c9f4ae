/*
 * Checks the two halves of a pointer gesture that answers yes or no. side_at() turns a pointer
 * position into a screen edge, and YesNoGesture turns a timed row of edges into an answer: top and
 * bottom for yes, left and right for no. The gesture must be opened before it listens, and an
 * answer closes it until open() is called again.
 */
#include "game/stages/rooms/apartment/bedroom/night/yes_no_gesture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace zad::game::night {
namespace {

constexpr double W = 1920, H = 1080;

TEST(YesNoSideTest, PointsGoToTheNearerActiveEdgeAndTiesToTheVerticalSide) {
  struct Case {
    double x, y;
    Side side;
  };
  // The margins are 80 units at the sides and 40 at the top and bottom, both inclusive. Where two
  // edges are active the smaller distance wins: (1900, 1070) is 20 from the right and 10 from the
  // bottom, so Bottom.
  const std::vector<Case> cases = {
      {960, 540, Side::None},     {960, 40, Side::Top},  // exactly at the vertical margin
      {960, 41, Side::None},      {960, 1079, Side::Bottom},
      {80, 540, Side::Left},  // exactly at the horizontal margin
      {81, 540, Side::None},      {1900, 540, Side::Right},
      {20, 30, Side::Left},  // both active, the left edge is nearer
      {20, 15, Side::Top},   // both active, the top is nearer
      {20, 20, Side::Top},   // a tie goes to the vertical side
      {70, 50, Side::Left},  // only the horizontal margin reaches it
      {1900, 1070, Side::Bottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(side_at(c.x, c.y, W, H), c.side);
  }
  // A screen without a positive width and height has no edges, even for a point at the origin.
  EXPECT_EQ(side_at(0, 0, 0, H), Side::None);
  EXPECT_EQ(side_at(0, 0, W, -1), Side::None);
}

struct Step {
  Side side;
  int64_t at_ms;
};

// Opens the question at 1000 ms, so the steps' times are absolute and the 150 ms grace period ends
// at 1150. The last answer given is kept.
std::optional<Answer> play(const std::vector<Step>& steps) {
  YesNoGesture gesture;
  gesture.open(1000);
  std::optional<Answer> answer;
  for (const Step& s : steps) {
    if (auto a = gesture.feed(s.side, s.at_ms)) answer = a;
  }
  return answer;
}

TEST(YesNoGestureTest, OppositeEdgesInARowAnswer) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::optional<Answer> answer;
  };
  // A second edge counts from 60 ms after the first: 1200 to 1259 is too fast. A rejected edge
  // doesn't replace the first, so after Bottom at 1230 is dropped, Bottom at 1260 still pairs with
  // Top at 1200.
  const std::vector<Case> cases = {
      {"top then bottom", {{Side::Top, 1200}, {Side::Bottom, 1300}}, Answer::Yes},
      {"bottom then top", {{Side::Bottom, 1200}, {Side::Top, 1300}}, Answer::Yes},
      {"left then right", {{Side::Left, 1200}, {Side::Right, 1300}}, Answer::No},
      {"right then left", {{Side::Right, 1200}, {Side::Left, 1300}}, Answer::No},
      {"the top is forgotten when the left counts",
       {{Side::Top, 1200}, {Side::Left, 1300}, {Side::Right, 1400}},
       Answer::No},
      {"input inside the grace period is ignored", {{Side::Top, 1100}, {Side::Bottom, 1149}}, std::nullopt},
      {"the grace period ends at 150 ms", {{Side::Top, 1150}, {Side::Bottom, 1250}}, Answer::Yes},
      {"a sweep faster than 60 ms does not count", {{Side::Top, 1200}, {Side::Bottom, 1259}}, std::nullopt},
      {"the far edge reached again later counts",
       {{Side::Top, 1200}, {Side::Bottom, 1230}, {Side::None, 1240}, {Side::Bottom, 1260}},
       Answer::Yes},
      {"the same edge twice is no gesture", {{Side::Left, 1200}, {Side::Left, 1300}}, std::nullopt},
      {"no edge is nothing", {{Side::None, 1200}, {Side::None, 1300}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(play(c.steps), c.answer);
  }
}

TEST(YesNoGestureTest, AnAnswerClosesTheQuestionAndAClosedQuestionHearsNothing) {
  YesNoGesture gesture;
  // Before the first open() an edge is dropped, whatever its time.
  EXPECT_FALSE(gesture.feed(Side::Top, 0));
  gesture.open(0);
  EXPECT_FALSE(gesture.feed(Side::Left, 200));
  EXPECT_EQ(gesture.last_action(), "left");
  EXPECT_EQ(gesture.feed(Side::Right, 300), Answer::No);
  EXPECT_FALSE(gesture.is_active());
  // The answer also clears the remembered edge, so the Left at 400 below has nothing to build on.
  EXPECT_EQ(gesture.last_action(), "");
  EXPECT_FALSE(gesture.feed(Side::Left, 400));
  // Opening again starts from nothing, with a fresh grace period.
  gesture.open(1000);
  // 1100 is only 100 ms after the second opening, so the edge is neither answered nor remembered.
  EXPECT_FALSE(gesture.feed(Side::Top, 1100));
  EXPECT_EQ(gesture.last_action(), "");
}

}  // namespace
}  // namespace zad::game::night
