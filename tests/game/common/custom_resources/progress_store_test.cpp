/*
 * Drives a ProgressStore against a temporary data directory and compares what it holds in memory
 * with what reaches its two record files. A case constructs the store, calls start() to load or
 * create the records, changes them through setters or directly through the record pointers, and
 * then reads the files back independently of the store. Deleting a file before a call makes an
 * unwanted write visible, and captured log lines show which failures were reported. The last case
 * also puts the store on a node so that frames add play time.
 */
#include "game/common/custom_resources/progress_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/node.h"
#include "engine/files/data_dir.h"
#include "engine/files/value_file.h"
#include "support/headless_tree.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zad::game {
namespace {

namespace fs = std::filesystem;

// The base class supplies the scene tree and simulated time. The constructor body runs after the
// members exist, so data already has its folder when the override is set, and the destructor body
// clears the override before data is destroyed.
class ProgressStoreTest : public testing::HeadlessTree {
protected:
  ProgressStoreTest() { DataDir::set_override(data.str()); }
  ~ProgressStoreTest() override { DataDir::set_override(""); }

  fs::path meta_file() const { return data.path() / "meta_progress"; }
  fs::path context_file() const { return data.path() / "game_context"; }
  // Parses the file afresh, so a comparison covers content and not formatting. A failed read fails
  // the test with the reader's message and yields an empty Value instead of dereferencing a result
  // that holds none.
  static Value stored(const fs::path& path) {
    FileResult<Value> value = ValueFile::read(path.string());
    EXPECT_TRUE(value) << value.message;
    return value ? *value : Value();
  }
  // Rebuilds the unlock tree from the file, so a test can ask the disk with the same paths it
  // gives the store. The tree sits two levels down in the record, under "unlocks" and then "data".
  Unlocks unlocks_on_disk() const {
    return Unlocks(stored(meta_file()).as_dict().get("unlocks").as_dict().get("data"));
  }
  std::vector<std::string> warnings() const {
    std::vector<std::string> out;
    for (const std::string& line : log.lines) {
      // rfind with position 0 can match only at the start of the line, which makes it a
      // starts-with test. Log lines of other levels are ignored.
      if (line.rfind("WARNING: ", 0) == 0) out.push_back(line);
    }
    return out;
  }
  // The data directory root becomes a path below a plain file: nothing can be written there.
  void make_data_dir_unwritable() {
    data.write("in_the_way", "x");
    // Redirecting the root leaves the records already written in data intact. A test can later
    // point the override back at data.str() and see the store write there again.
    DataDir::set_override((data.path() / "in_the_way" / "zad").string());
  }

  testing::TempDir data;
  testing::LogCapture log;
};

TEST_F(ProgressStoreTest, FirstStartCreatesBothRecordsWithTheDefaultsAndAnId) {
  ProgressStore store;
  EXPECT_FALSE(store.is_started());
  store.start();
  ASSERT_TRUE(store.is_started());
  // Having no files yet is a normal first start, so it must not be reported as a failure.
  EXPECT_EQ(warnings(), std::vector<std::string>{});
  EXPECT_EQ(stored(meta_file()), MetaProgress().to_value());
  const Value context = stored(context_file());
  // The id in memory must be the one on disk: start() has to write the context after generating
  // it, or the next run would make a different one.
  EXPECT_EQ(context.as_dict().get("distinct_id"), Value(store.game_context()->distinct_id));
  EXPECT_EQ(store.game_context()->distinct_id.rfind("kbt-", 0), 0u);
  EXPECT_EQ(context.as_dict().get("send_data"), Value(false));
  EXPECT_EQ(context.as_dict().get("time_played_seconds"), Value(0.0));
  // The save of the fresh id has already succeeded inside start(), so nothing is left pending.
  EXPECT_FALSE(store.has_unsaved_context());

  // The next run reads the same records: the id never changes.
  store.game_context()->send_data = true;
  // Assigning the field in the line above changes memory alone. Without this save the second store
  // would read send_data as false.
  store.save_game_context();
  ProgressStore next;
  next.start();
  EXPECT_EQ(next.game_context()->distinct_id, store.game_context()->distinct_id);
  EXPECT_TRUE(next.game_context()->send_data);
  EXPECT_EQ(warnings(), std::vector<std::string>{});
}

TEST_F(ProgressStoreTest, UnreadableRecordsWarnAreKeptAsideAndTheGameGoesOnWithDefaults) {
  struct Case {
    const char* file;
    const char* content;
    const char* warning;
  };
  const char* meta_warning = "Failed to load meta progress from '%s'. Recreating it with defaults.";
  const char* context_warning = "Failed to load game context from '%s'. Recreating it with defaults.";
  // The contents fail at different depths: text that breaks off inside a value, a list where a
  // dictionary is expected, bytes that are no value, and well-formed records whose flag holds a
  // number or a string instead of a bool.
  const Case cases[] = {
      {"meta_progress", "{\"demo_finished\": tr", meta_warning},
      {"meta_progress", "[1, 2]\n", meta_warning},
      {"meta_progress", "{\"game_started\": 1}\n", meta_warning},
      {"game_context", "\x01\x02 not a value", context_warning},
      {"game_context", "{\"send_data\": \"yes\"}\n", context_warning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    // Removes the copy set aside by the previous case along with both records. remove_all deletes
    // the folder itself too, so it has to be created again before anything is written.
    fs::remove_all(data.path());
    fs::create_directories(data.path());
    // The capture lives as long as the test, so the warnings of earlier cases would otherwise be
    // compared again.
    log.clear();
    // The other record is fine and must come through untouched.
    const bool meta = std::string(c.file) == "meta_progress";
    if (meta) {
      data.write("game_context", R"({"time_played_seconds": 5.0, "send_data": true, "distinct_id": "kbt-1-2"})");
    } else {
      data.write("meta_progress", R"({"demo_finished": true})");
    }
    const fs::path broken = data.write(c.file, c.content);

    ProgressStore store;
    store.start();
    std::string expected = c.warning;
    expected.replace(expected.find("%s"), 2, broken.string());
    // Comparing the whole list also proves that the intact record caused no warning of its own.
    EXPECT_EQ(warnings(), std::vector<std::string>{"WARNING: " + expected});
    // The bad content survives unchanged beside the new record, under the same name plus the
    // suffix, so the player's data is not lost when the defaults are written.
    EXPECT_EQ(testing::TempDir::read(broken.string() + ProgressStore::UNREADABLE_SUFFIX), c.content);
    if (meta) {
      EXPECT_EQ(stored(broken), MetaProgress().to_value());
      EXPECT_EQ(store.game_context()->distinct_id, "kbt-1-2");
      EXPECT_TRUE(store.game_context()->send_data);
    } else {
      EXPECT_TRUE(store.meta_progress()->demo_finished);
      // In the case with "yes", the unreadable flag falls back to the default false; the string is
      // not converted to true.
      EXPECT_FALSE(store.game_context()->send_data);
      // Recreated, then written again with its new id.
      EXPECT_EQ(stored(broken).as_dict().get("distinct_id"), Value(store.game_context()->distinct_id));
      EXPECT_FALSE(store.game_context()->distinct_id.empty());
    }
  }
}

TEST_F(ProgressStoreTest, OlderRecordsGainTheMissingDefaultsAndAreWrittenAtStart) {
  // This record lacks demo_finished, the other endings and zad_sheeps_night_7, while the flags it
  // does hold must survive the merge.
  data.write("meta_progress", R"({"game_started": true, "unlocks": {"data": {
    "gallery": {"unlocks": {"zad": {"good_ending": true}}, "scenes": {"hallway": true}},
    "minigames": {"zad_sheeps_night_2": {"completed": true}, "zad_sheeps_night_4": {"completed": false}}
  }}})");
  ProgressStore store;
  store.start();
  EXPECT_EQ(warnings(), std::vector<std::string>{});
  // No setter or save was called since start(), so the completed record on disk can only come from
  // start() itself.
  const Value on_disk = stored(meta_file());
  const Value tree = on_disk.as_dict().get("unlocks").as_dict().get("data");
  EXPECT_EQ(on_disk.as_dict().get("game_started"), Value(true));
  EXPECT_EQ(on_disk.as_dict().get("demo_finished"), Value(false));
  Unlocks reread(tree);
  EXPECT_FALSE(reread.ensure_defaults());  // nothing missing any more
  EXPECT_TRUE(reread.is_unlocked("unlocks/zad/good_ending"));
  EXPECT_TRUE(reread.is_unlocked("scenes/hallway"));
  EXPECT_TRUE(reread.is_minigame_completed("zad_sheeps_night_2"));
  EXPECT_EQ(reread.get_value("minigames/zad_sheeps_night_7/completed"), Value(false));
  EXPECT_EQ(reread.get_value("unlocks/zad/bad_ending"), Value(false));

  // A gallery that is not a folder is replaced by the default subtree.
  data.write("meta_progress", R"({"unlocks": {"data": {"gallery": "broken"}}})");
  ProgressStore repaired;
  repaired.start();
  // The record held nothing except the broken gallery, so once that is repaired and the minigames
  // are added the tree equals the defaults.
  EXPECT_EQ(stored(meta_file()).as_dict().get("unlocks").as_dict().get("data"), Unlocks::default_tree());
}

TEST_F(ProgressStoreTest, UnlockingWritesOnlyWhenTheStateChanges) {
  ProgressStore store;
  store.start();
  EXPECT_TRUE(store.set_unlockable_unlocked("scenes/uid://kitchen"));
  EXPECT_TRUE(unlocks_on_disk().is_unlocked("scenes/uid://kitchen"));

  // With the file gone, any write would bring it back, so its absence further down proves that
  // none of the calls in between wrote.
  fs::remove(meta_file());
  EXPECT_FALSE(store.set_unlockable_unlocked("scenes/uid://kitchen"));
  // Unknown and set to false: it was not unlocked before either. The key exists in memory now.
  EXPECT_FALSE(store.set_unlockable_unlocked("unlocks/zad/secret_ending", false));
  EXPECT_FALSE(store.set_unlockable_unlocked("   ", true));
  EXPECT_FALSE(store.is_unlockable_unlocked("   "));
  EXPECT_FALSE(fs::exists(meta_file()));

  // The next write carries everything in memory.
  EXPECT_TRUE(store.set_unlockable_unlocked("music/title", true));
  const Unlocks written = unlocks_on_disk();
  EXPECT_EQ(written.get_value("unlocks/zad/secret_ending"), Value(false));
  EXPECT_TRUE(written.is_unlocked("music/title"));
  EXPECT_TRUE(written.is_unlocked("scenes/uid://kitchen"));
}

TEST_F(ProgressStoreTest, SaveRequestsRewriteOnlyWhatChanged) {
  ProgressStore store;
  store.start();
  // Every text line's save request writes both records; an unchanged one is not flushed again.
  fs::remove(meta_file());
  store.game_context()->time_played_seconds = 3.0;
  store.save_all();
  // The missing file does not count as a change: save_all() skips a record whose contents are the
  // same as before. Only the context, whose time went from 0 to 3, is written.
  EXPECT_FALSE(fs::exists(meta_file()));
  EXPECT_EQ(stored(context_file()).as_dict().get("time_played_seconds"), Value(3.0));
  // Setting a field through the pointer is enough for the next save_all() to notice the
  // difference; no separate mark is needed.
  store.meta_progress()->game_started = true;
  store.save_all();
  EXPECT_EQ(stored(meta_file()).as_dict().get("game_started"), Value(true));
}

TEST_F(ProgressStoreTest, AStoredValueOtherThanTrueIsLockedAndUnlockingItIsAChange) {
  data.write("meta_progress", R"({"unlocks": {"data": {"gallery": {"unlocks": {"zad": {"good_ending": 1}}}}}})");
  ProgressStore store;
  store.start();
  EXPECT_FALSE(store.is_unlockable_unlocked("unlocks/zad/good_ending"));
  EXPECT_FALSE(store.set_unlockable_unlocked("unlocks/zad/good_ending", false));  // locked before, locked after
  // The stored 1 reads as locked, so replacing it with true goes from locked to unlocked and
  // answers true.
  EXPECT_TRUE(store.set_unlockable_unlocked("unlocks/zad/good_ending", true));
  EXPECT_TRUE(store.is_unlockable_unlocked("unlocks/zad/good_ending"));
}

TEST_F(ProgressStoreTest, MinigamesReadTheDefaultEntriesBySanitizedId) {
  ProgressStore store;
  store.start();
  // The display name is turned into the key zad_sheeps_night_2, which is in the defaults with
  // completed set to false.
  EXPECT_FALSE(store.is_minigame_completed("Zad Sheeps Night 2"));
  fs::remove(meta_file());
  EXPECT_TRUE(store.set_minigame_completed("Zad Sheeps Night 2"));
  ASSERT_TRUE(fs::exists(meta_file()));
  EXPECT_TRUE(store.is_minigame_completed("zad_sheeps_night_2"));
  fs::remove(meta_file());
  // The sanitized id names the entry completed above, so there is no change and no write. The
  // empty id names no entry at all and is refused.
  EXPECT_FALSE(store.set_minigame_completed("zad_sheeps_night_2"));
  EXPECT_FALSE(store.set_minigame_completed(""));
  EXPECT_FALSE(fs::exists(meta_file()));
}

TEST_F(ProgressStoreTest, WithoutRecordsTheQuestionsAnswerFalseAndNothingIsWritten) {
  ProgressStore store;
  // The records exist only after start(). Code that uses these pointers must expect null before
  // that, while the store's own questions and setters handle it and answer false.
  EXPECT_EQ(store.meta_progress(), nullptr);
  EXPECT_EQ(store.game_context(), nullptr);
  EXPECT_FALSE(store.set_unlockable_unlocked("scenes/a"));
  EXPECT_FALSE(store.set_minigame_completed("zad_sheeps_night_2"));
  EXPECT_FALSE(store.save_game_context());
  store.save_all();
  store.count_play_time(1.0, false);
  EXPECT_TRUE(fs::is_empty(data.path()));
}

TEST_F(ProgressStoreTest, RecordsThatCannotBeWrittenWarnAndLiveOnInMemory) {
  make_data_dir_unwritable();
  ProgressStore store;
  store.start();
  const std::vector<std::string> lines = warnings();
  // One warning for each record that could not be created, and a third for the separate save of
  // the context once it has its new id.
  ASSERT_EQ(lines.size(), 3u);
  const std::string root = DataDir::root();
  // Only the start of the line is compared, up to the colon; the reason that follows is left open.
  EXPECT_EQ(lines[0].rfind("WARNING: Failed to create meta progress at '" + root + "/meta_progress': ", 0), 0u);
  EXPECT_EQ(lines[1].rfind("WARNING: Failed to create game context at '" + root + "/game_context': ", 0), 0u);
  EXPECT_EQ(lines[2].rfind("WARNING: Failed to save game context: ", 0), 0u);  // the new id
  EXPECT_TRUE(store.has_unsaved_context());

  log.clear();
  // The answer reports the change of state, not the success of the write: it is true although the
  // save fails and warns.
  EXPECT_TRUE(store.set_unlockable_unlocked("unlocks/zad/good_ending"));
  EXPECT_TRUE(store.is_unlockable_unlocked("unlocks/zad/good_ending"));
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_EQ(warnings()[0].rfind("WARNING: Failed to save meta progress: ", 0), 0u);

  // Once the folder can be written, the unsaved context goes out at the next chance.
  DataDir::set_override(data.str());
  // The store looks up the data directory when it writes, so it follows the new override without
  // being started again.
  store.save_game_context_if_unsaved();
  EXPECT_FALSE(store.has_unsaved_context());
  EXPECT_EQ(stored(context_file()).as_dict().get("distinct_id"), Value(store.game_context()->distinct_id));
}

TEST_F(ProgressStoreTest, PlayTimeCountsOnlyWhileUnpausedAndIsWrittenEveryThirtySeconds) {
  Node* host = add<Node>("File");
  ProgressStore store;
  // Passing a host ties the play time count to the frames of a node in the tree. The other cases
  // start without one and have no running count.
  store.start(host);
  seconds(1.0);
  EXPECT_NEAR(store.game_context()->time_played_seconds, 1.0, 1e-9);
  EXPECT_TRUE(store.has_unsaved_context());
  EXPECT_EQ(stored(context_file()).as_dict().get("time_played_seconds"), Value(0.0));  // not yet written

  tree.set_paused(true);
  // Counted, these 40 s would pass the 30 s mark and also trigger a write, so the pause has to
  // stop both.
  seconds(40.0);
  EXPECT_NEAR(store.game_context()->time_played_seconds, 1.0, 1e-9);
  tree.set_paused(false);

  // Brings the play time to 1.0 + 28.9 = 29.9 s, just short of the write.
  seconds(28.9);
  EXPECT_NEAR(stored(context_file()).as_dict().get("time_played_seconds").as_real(), 0.0, 1e-9);
  // The frame that completes 30 s of play writes the context.
  int frames_to_write = 0;
  // The limit of 20 frames ends the loop if the write does not come; the range check below then
  // fails instead of the test hanging.
  while (store.has_unsaved_context() && frames_to_write < 20) {
    frames(1);
    ++frames_to_write;
  }
  // 29.9 s + 6 frames (one more if the sum of the frame times falls short of 30 by a hair).
  EXPECT_GE(frames_to_write, 6);
  EXPECT_LE(frames_to_write, 7);
  const double written = stored(context_file()).as_dict().get("time_played_seconds").as_real();
  EXPECT_NEAR(written, 30.0, STEP);
  // Exact equality holds because the frame's time is added before the write, and the loop stops on
  // that same frame.
  EXPECT_EQ(written, store.game_context()->time_played_seconds);
  // A successful write sets the count back to exactly zero; the bit beyond 30 s is not carried
  // over. The next write is therefore due a full 30 s later.
  EXPECT_EQ(store.unsaved_play_time(), 0.0);

  // A failed write keeps the count and tries again on the next frame.
  make_data_dir_unwritable();
  int frames_to_fail = 0;
  while (log.count("WARNING: Failed to save game context: ") == 0 && frames_to_fail < 3000) {
    frames(1);
    ++frames_to_fail;
  }
  // 30 s at 60 frames per second are 1800 frames, with one more allowed for rounding in the sum.
  EXPECT_GE(frames_to_fail, 1800);
  EXPECT_LE(frames_to_fail, 1801);
  EXPECT_NEAR(store.unsaved_play_time(), 30.0, STEP);
  // The unsaved time is still at about 30 s, so the very next frame tries again and warns a second
  // time, without another 30 s of waiting.
  frames(1);
  EXPECT_EQ(log.count("WARNING: Failed to save game context: "), 2u);
  EXPECT_TRUE(store.has_unsaved_context());
  DataDir::set_override(data.str());
  frames(1);
  EXPECT_FALSE(store.has_unsaved_context());
  // No time is lost to the failures: the total grows by the frames of the loop, plus one for the
  // failed retry and one for the write that succeeds.
  EXPECT_NEAR(stored(context_file()).as_dict().get("time_played_seconds").as_real(),
              written + (frames_to_fail + 2) * STEP, 1e-6);

  // The count ends with its host.
  host->queue_free();
  // queue_free() only marks the node; it is deleted once frames are processed, so the reference
  // time is taken after that.
  frames(2);
  const double after = store.game_context()->time_played_seconds;
  seconds(1.0);
  EXPECT_EQ(store.game_context()->time_played_seconds, after);
}

}  // namespace
}  // namespace zad::game
