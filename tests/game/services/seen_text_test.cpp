#include "game/services/seen_text.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/services/file_saves_fixture.h"

namespace zad::testing {
namespace {

using game::SeenText;

class SeenTextTest : public FileSavesTest {
protected:
  SeenTextTest() {
    auto t = Timeline::from_file("story_a", "story/story_a.timeline", "story_a.timeline",
                                 [] { return std::optional<std::string>("one\ntwo\nthree\nfour\n"); });
    runner->timelines().add(t);
  }
  const ValueDict& record() { return file().seen_text().record(); }
  Value stored_record() { return store().global_info(SeenText::GLOBAL_KEY); }
  static std::string key(int index) { return "story/story_a.timeline" + std::to_string(index); }
};

TEST_F(SeenTextTest, FinishedLinesJoinTheRecordAndAnUnfinishedOneDoesNot) {
  ASSERT_TRUE(runner->start("story_a"));
  EXPECT_TRUE(record().empty());  // on screen, not finished
  ASSERT_TRUE(runner->advance());
  ASSERT_TRUE(runner->advance());
  EXPECT_EQ(record().keys(), (std::vector<std::string>{key(0), key(1)}));
  // The worker writes the record, not the main loop.
  EXPECT_TRUE(stored_record().is_null());
  ASSERT_TRUE(wait_until_written());
  EXPECT_EQ(stored_record(), Value(record()));
  // The third line is on screen when the program ends: it stays unread.
  EXPECT_FALSE(file().seen_text().has(key(2)));
}

TEST_F(SeenTextTest, TheRecordTravelsWithTheNextAutosave) {
  store().set_autosave_enabled(true);
  ASSERT_TRUE(runner->start("story_a"));
  ASSERT_TRUE(runner->advance());  // line 0 finishes, line 1's autosave carries the record
  EXPECT_FALSE(file().seen_text().has_changes());
  const game::SaveJob* job = file().waiting_saves().empty() ? file().running_save() : file().waiting_saves().back();
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->global_info.get(SeenText::GLOBAL_KEY), Value::dict({{key(0), true}}));
  ASSERT_TRUE(wait_until_written());
  EXPECT_EQ(stored_record(), Value::dict({{key(0), true}}));
}

TEST_F(SeenTextTest, SkipSeenFollowsTheRecordInAFreshSlot) {
  ASSERT_EQ(store().set_global_info(SeenText::SKIP_SEEN_SETTING, Value(true)), SaveError::Ok);
  // Slot A: the first two lines are read.
  ASSERT_TRUE(runner->start("story_a"));
  EXPECT_FALSE(runner->auto_skip_enabled());
  ASSERT_TRUE(runner->advance());
  ASSERT_TRUE(runner->advance());

  // A new game in slot B: its own history is empty, the record is not.
  file().reset_visited_history_for_slot("Save B");
  EXPECT_TRUE(runner->seen_history().visited().empty());
  ASSERT_TRUE(runner->start("story_a"));
  EXPECT_TRUE(runner->auto_skip_enabled());
  ASSERT_TRUE(runner->advance());
  EXPECT_TRUE(runner->auto_skip_enabled());
  ASSERT_TRUE(runner->advance());  // the first unread line
  EXPECT_FALSE(runner->auto_skip_enabled());

  // With the setting off the game leaves auto-skip alone, on or off.
  runner->set_auto_skip_enabled(true);
  ASSERT_EQ(store().set_global_info(SeenText::SKIP_SEEN_SETTING, Value(false)), SaveError::Ok);
  ASSERT_TRUE(runner->advance());
  EXPECT_TRUE(runner->auto_skip_enabled());
}

TEST_F(SeenTextTest, TheMergeAtStartCopiesEverySlotsKeysAndIgnoresWhatIsNotAHistory) {
  for (const char* slot : {"Save 1", "Save 2", "Broken"})
    dir().write_slot_file(slot, SaveFiles::STATE_FILE, Value(ValueDict()), "");
  ASSERT_EQ(store().set_global_info(SeenText::GLOBAL_KEY, Value::dict({{"k0", true}})), SaveError::Ok);
  ASSERT_EQ(store().set_global_info("visited_event_history_content_Save 1", Value::dict({{"k0", false}, {"k1", 7}})),
            SaveError::Ok);
  ASSERT_EQ(store().set_global_info("visited_event_history_content_Save 2", Value::dict({{"k2", true}})),
            SaveError::Ok);
  ASSERT_EQ(store().set_global_info("visited_event_history_content_Broken", Value::list({"k3"})), SaveError::Ok);
  ASSERT_EQ(store().set_global_info("visited_event_history_content_Gone", Value::dict({{"k4", true}})), SaveError::Ok);

  SeenText merged;
  merged.load_and_merge(*runner);
  // Existing keys keep their value; merged keys keep the slot's; only slots that exist count.
  EXPECT_EQ(Value(merged.record()), Value::dict({{"k0", true}, {"k1", 7}, {"k2", true}}));
  EXPECT_EQ(stored_record(), Value(merged.record()));

  // Nothing new: nothing is written.
  ASSERT_EQ(
      store().set_global_info(SeenText::GLOBAL_KEY, Value::dict({{"k0", true}, {"k1", 7}, {"k2", true}, {"extra", 1}})),
      SaveError::Ok);
  SeenText again;
  again.load_and_merge(*runner);
  EXPECT_EQ(again.record().size(), 4u);
  EXPECT_EQ(stored_record().as_dict().size(), 4u);
}

TEST_F(SeenTextTest, LinesWhoseEventsMovedCountAsUnread) {
  ASSERT_TRUE(runner->start("story_a"));
  ASSERT_TRUE(runner->advance());
  // The writer put a line in front: the same text is now event 1, which nobody has finished.
  auto edited = Timeline::from_file("story_a", "story/story_a.timeline", "story_a.timeline",
                                    [] { return std::optional<std::string>("zero\none\ntwo\n"); });
  runner->timelines().add(edited);
  ASSERT_EQ(store().set_global_info(SeenText::SKIP_SEEN_SETTING, Value(true)), SaveError::Ok);
  ASSERT_TRUE(runner->start("story_a"));
  EXPECT_TRUE(runner->auto_skip_enabled());  // event 0 was finished before
  ASSERT_TRUE(runner->advance());
  EXPECT_FALSE(runner->auto_skip_enabled());
}

}  // namespace
}  // namespace zad::testing
