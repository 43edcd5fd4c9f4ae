#include "narrative/history/seen_history.h"

#include <gtest/gtest.h>

#include "../saves/save_test_fixture.h"

namespace zad {
namespace {

using testing::SaveTest;

class SeenHistoryTest : public SaveTest {
protected:
  SeenHistoryTest() { timeline("night", "signal lights_off\nfirst line\nsecond line\nthird line\n"); }
  std::string key(int index) { return "story/night.timeline" + std::to_string(index); }
  // What the game does for a slot: switch the key, then load that slot's history.
  void use_slot(const std::string& slot) {
    history().set_key("visited_event_history_content_" + slot);
    history().load();
  }
};

TEST_F(SeenHistoryTest, ALineIsSeenOnceThePlayerMovesPastIt) {
  ASSERT_TRUE(runner->start("night"));
  EXPECT_TRUE(history().is_visited(key(0)));   // not a line: seen when handled
  EXPECT_FALSE(history().is_visited(key(1)));  // on screen, not read yet
  runner->advance();
  EXPECT_TRUE(history().is_visited("night", 1));
  EXPECT_FALSE(history().is_visited("night", 2));
  runner->start("night");  // replaced while the second line shows: it stays unread
  EXPECT_FALSE(history().is_visited("night", 2));
  EXPECT_FALSE(history().is_visited("unknown", 1));
  // Timelines built in memory have no keys.
  auto loose = Timeline::from_source("loose", "a line\n");
  runner->start(loose);
  runner->advance();
  EXPECT_EQ(history().visited().size(), 2u);

  history().set_enabled(false);
  EXPECT_FALSE(history().is_visited(key(1)));
  runner->start("night");
  runner->advance();
  runner->advance();
  history().set_enabled(true);
  EXPECT_FALSE(history().is_visited(key(2)));
}

TEST_F(SeenHistoryTest, EachSlotKeepsItsOwnHistoryInTheGlobalInfo) {
  use_slot("Save 1");
  runner->start("night");
  runner->advance();
  runner->advance();  // lines 1 and 2 read in Save 1
  // Whoever wrote the slot raises the saved notification.
  store().saved.emit(SlotSaved{"Save 1", false, Value()});
  EXPECT_EQ(store().global_info("visited_event_history_content_Save 1"),
            Value::dict({{key(0), true}, {key(1), true}, {key(2), true}}));

  use_slot("Save 2");
  EXPECT_TRUE(history().visited().empty());
  runner->start("night");
  EXPECT_FALSE(history().is_visited(key(1)));
  runner->advance();
  ASSERT_EQ(store().save_slot("Save 2"), SaveError::Ok);  // the store's own save raises it too
  EXPECT_EQ(store().global_info("visited_event_history_content_Save 2"), Value::dict({{key(0), true}, {key(1), true}}));

  use_slot("Save 1");
  EXPECT_TRUE(history().is_visited(key(2)));
  // A new game in Save 1 starts its history afresh; Save 2 keeps its own.
  history().reset();
  EXPECT_TRUE(history().visited().empty());
  EXPECT_EQ(store().global_info("visited_event_history_content_Save 1"), Value(ValueDict()));
  use_slot("Save 2");
  EXPECT_TRUE(history().is_visited(key(1)));
  EXPECT_FALSE(history().is_visited(key(2)));
}

TEST_F(SeenHistoryTest, ManualSavesAndAutosavesStoreItAsConfigured) {
  runner->start("night");
  runner->advance();
  const std::string stored_key = history().key();
  auto stored = [&] { return store().global_info(stored_key, Value()); };

  history().set_save_on_autosaves(false);
  store().saved.emit(SlotSaved{"Default", true, Value()});
  EXPECT_TRUE(stored().is_null());
  store().saved.emit(SlotSaved{"Default", false, Value()});
  EXPECT_EQ(stored().as_dict().size(), 2u);

  runner->advance();
  history().set_save_on_autosaves(true);
  history().set_save_on_manual_saves(false);
  store().saved.emit(SlotSaved{"Save 3", false, Value()});
  EXPECT_EQ(stored().as_dict().size(), 2u);
  store().saved.emit(SlotSaved{"Default", true, Value()});
  EXPECT_EQ(stored().as_dict().size(), 3u);

  // A stored value that is not a dictionary reads as an empty history.
  ASSERT_EQ(store().set_global_info(stored_key, Value("garbage")), SaveError::Ok);
  history().load();
  EXPECT_TRUE(history().visited().empty());
}

TEST_F(SeenHistoryTest, SkippingOnlyVisitedLinesStopsAtTheFirstNewOne) {
  runner->start("night");
  runner->advance();  // the first line is read
  runner->set_auto_skip_enabled(true);
  runner->set_auto_skip_only_visited(true);
  runner->start("night");
  EXPECT_EQ(runner->shown_text().text, "first line");
  seconds(0.5);  // skipped: it was read before
  EXPECT_EQ(runner->shown_text().text, "second line");
  seconds(2.0);  // new: it waits for the player
  EXPECT_EQ(runner->shown_text().text, "second line");
  EXPECT_TRUE(runner->is_awaiting_text());
}

// With a slot key prefix, a notice for a slot stores under that slot's key, whatever key the
// history names meanwhile (a later save request may already have switched it).
TEST_F(SeenHistoryTest, WithASlotKeyPrefixANoticeStoresForTheSlotItNames) {
  history().set_slot_key_prefix("visited_event_history_content_");
  use_slot("Save 2");
  runner->start("night");
  runner->advance();
  store().saved.emit(SlotSaved{"Save 1", false, Value()});
  EXPECT_EQ(history().key(), "visited_event_history_content_Save 2");
  EXPECT_EQ(store().global_info("visited_event_history_content_Save 1"), Value::dict({{key(0), true}, {key(1), true}}));
  EXPECT_TRUE(store().global_info("visited_event_history_content_Save 2").is_null());
  // An explicit save still goes under the current key.
  ASSERT_EQ(history().save(), SaveError::Ok);
  EXPECT_EQ(store().global_info("visited_event_history_content_Save 2"), Value::dict({{key(0), true}, {key(1), true}}));
}

}  // namespace
}  // namespace zad
