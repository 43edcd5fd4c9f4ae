#include "game/stages/rooms/apartment/bedroom/sheep_minigame/sheep_series.h"

#include <gtest/gtest.h>

#include "narrative/files/story_files.h"
#include "narrative/timeline/timeline_library.h"
#include "support/fixtures.h"

namespace zad::game::sheep_minigame {
namespace {

// Every timeline a series starts (its heckles and its hand-over) is in the story and parses, and
// every night ends with exactly one hand-over, as its last step.
TEST(SheepSeriesTest, EveryTimelineASeriesStartsExistsAndEveryNightEndsWithItsHandOver) {
  TimelineLibrary library;
  library.load(StoryFiles::from_directory(testing::repo_path("content/story")));
  ASSERT_GT(library.size(), 0u);
  for (int night : {2, 4, 7}) {
    SCOPED_TRACE(night);
    const auto& series = series_of_night(night);
    ASSERT_FALSE(series.empty());
    for (size_t i = 0; i < series.size(); ++i) {
      const SeriesStep& step = series[i];
      const bool hand_over = step.kind == StepKind::ChangeRoom || step.kind == StepKind::StartTimeline;
      EXPECT_EQ(hand_over, i + 1 == series.size()) << "step " << i;
      for (const std::string& name : {step.heckle, step.kind == StepKind::StartTimeline ? step.value : ""}) {
        if (name.empty()) continue;
        auto timeline = library.find(name);
        ASSERT_TRUE(timeline) << name << " has no timeline";
        EXPECT_TRUE(timeline->ensure_parsed()) << name;
      }
    }
  }
  EXPECT_TRUE(series_of_night(3).empty());
  EXPECT_FALSE(has_series(0));
  EXPECT_TRUE(is_heckle("zad_sheep_heckle_night4_drop"));
  EXPECT_FALSE(is_heckle("zad_ending_router"));
  EXPECT_FALSE(is_heckle(""));
}

}  // namespace
}  // namespace zad::game::sheep_minigame
