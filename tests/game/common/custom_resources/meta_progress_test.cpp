#include "game/common/custom_resources/meta_progress.h"

#include <gtest/gtest.h>

namespace zad::game {
namespace {

TEST(MetaProgress, NewRecordHasEveryFlagOffAndTheDefaultTree) {
  MetaProgress progress;
  EXPECT_EQ(progress.to_value().to_text(),
            "{\"game_started\": false, \"day2_interruption\": false, \"night6_exit\": false, "
            "\"demo_finished\": false, \"zuro_preview_finished\": false, \"zuro_breakout_finished\": false, "
            "\"demo_finished_text_played\": false, \"unlocks\": {\"data\": " +
                Unlocks::default_tree().to_text() + "}}");
  EXPECT_FALSE(progress.ensure_unlockables());
}

TEST(MetaProgress, StoredFormReadsBackAndOldRecordsTakeDefaults) {
  MetaProgress progress;
  progress.demo_finished = true;
  progress.night6_exit = true;
  progress.set_unlockable_unlocked("unlocks/zad/good_ending", true);
  std::optional<MetaProgress> back = MetaProgress::from_value(*Value::parse(progress.to_value().to_text()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->to_value(), progress.to_value());
  EXPECT_TRUE(back->is_unlockable_unlocked("unlocks/zad/good_ending"));

  // A record that has only some fields and no tree: the rest are defaults, and the tree counts
  // as created when the defaults are merged in.
  std::optional<MetaProgress> old = MetaProgress::from_value(*Value::parse(R"({"game_started": true})"));
  ASSERT_TRUE(old);
  EXPECT_TRUE(old->game_started);
  EXPECT_FALSE(old->demo_finished);
  EXPECT_TRUE(old->ensure_unlockables());
  EXPECT_EQ(old->unlocks.data(), Unlocks::default_tree());
}

TEST(MetaProgress, RecordsThatAreNotAMetaProgressAreRefused) {
  for (const char* text : {"[1, 2]", "3", "\"text\"", R"({"demo_finished": 1})", R"({"game_started": "yes"})"}) {
    EXPECT_FALSE(MetaProgress::from_value(*Value::parse(text))) << text;
  }
  // The tree repairs itself instead: a tree that is not a dictionary is not a reason to refuse.
  EXPECT_TRUE(MetaProgress::from_value(*Value::parse(R"({"unlocks": {"data": 4}})")));
}

TEST(MetaProgress, EmptyPathsAreNeverUnlockedAndNotStored) {
  MetaProgress progress;
  progress.set_unlockable_unlocked(" \t", true);
  EXPECT_FALSE(progress.is_unlockable_unlocked(" \t"));
  EXPECT_EQ(progress.unlocks.data(), Unlocks::default_tree());
}

}  // namespace
}  // namespace zad::game
