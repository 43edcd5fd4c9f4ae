/*
 * Writes save jobs to real files in a temporary directory, first singly through run() and then
 * through a SaveQueue, which reports results to a callback. The fixture puts the same day number
 * in a job's state and slot info, so reading the day back tells which save reached the disk. A
 * queue starts the first job it gets and holds later ones, and a newer autosave of the same slot
 * replaces the one still waiting. From there flush() writes what remains and reports it, whereas
 * destroying the queue finishes only the running job and reports nothing.
 */
#include "game/services/save_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/files/atomic_write.h"
#include "engine/files/encrypted_file.h"
#include "engine/files/value_file.h"
#include "game/services/save_queue.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zad::testing {
namespace {

using game::SaveJob;
using game::SaveJobResult;
using game::SaveQueue;
namespace fs = std::filesystem;

class SaveJobTest : public ::testing::Test {
protected:
  // The hook is set through a free function and not on the fixture, so it would outlive the test
  // that set it and make thumbnail writes fail in the tests after it.
  ~SaveJobTest() override { set_atomic_write_fault_hook(nullptr); }

  // The picture is larger than a stored thumbnail, so running the job has to scale it down as
  // well.
  std::shared_ptr<SaveJob> job(const std::string& slot, int day, bool autosave = false) {
    auto j = std::make_shared<SaveJob>(files, slot);
    j->is_autosave = autosave;
    j->state = Value::dict({{"variables", Value::dict({{"day", day}})}});
    j->slot_info = Value::dict({{"day", day}});
    j->thumbnail = Texture::filled(1920, 1080, Color(1, 0, 0));
    return j;
  }
  // Gives "?" when the global info cannot be read, so a failed read is not mistaken for a slot
  // name.
  std::string latest() {
    auto config = files.read_global_info("");
    return config ? config->get_value(SaveFiles::MAIN_SECTION, SaveFiles::LATEST_SLOT_KEY).as_text() : "?";
  }

  // Must stay above files: members are initialised in the order of declaration, and files takes
  // its path from this directory.
  TempDir data;
  SaveFiles files{(data.path() / "narrative" / "saves").string()};
};

TEST_F(SaveJobTest, AJobWritesEveryFileAndTheLatestSlotLast) {
  const SaveJobResult result = job("Save 1", 3)->run();
  EXPECT_EQ(result.error, FileError::Ok);
  EXPECT_EQ(result.slot_name, "Save 1");
  EXPECT_EQ(result.slot_info, Value::dict({{"day", 3}}));
  EXPECT_EQ(*files.read_slot_file("Save 1", SaveFiles::STATE_FILE, ""),
            Value::dict({{"variables", Value::dict({{"day", 3}})}}));
  auto picture = files.read_thumbnail("Save 1");
  ASSERT_TRUE(picture.ok());
  // The 1920 x 1080 picture of the job is stored at a quarter of its width and height.
  EXPECT_EQ((*picture)->width(), 480);
  EXPECT_EQ((*picture)->height(), 270);
  EXPECT_EQ(latest(), "Save 1");
}

// The name is refused before the disk is touched: not even the saves directory gets made, and the
// result carries no slot info although the job had some.
TEST_F(SaveJobTest, AnEmptySlotNameIsAnInvalidParameterAndWritesNothing) {
  const SaveJobResult result = job("", 1)->run();
  EXPECT_EQ(result.error, FileError::InvalidParameter);
  EXPECT_TRUE(result.slot_info.is_null());
  EXPECT_FALSE(fs::exists(files.root()));
}

TEST_F(SaveJobTest, AFailedWriteKeepsThePreviousSaveWholeAndStopsBeforeTheLatestSlotRecord) {
  ASSERT_EQ(job("Save 1", 1)->run().error, FileError::Ok);
  const auto old_state = files.read_slot_file("Save 1", SaveFiles::STATE_FILE, "");
  const auto old_info = files.read_slot_file("Save 1", SaveFiles::INFO_FILE, "");
  ASSERT_TRUE(old_state.ok() && old_info.ok());
  // The thumbnail of the next saves does not make it to the disk: the slot's state and info were
  // written first, yet neither slot shows any of it.
  set_atomic_write_fault_hook([](const std::string& temp) { return temp.find("thumbnail.png") == std::string::npos; });
  // The hook returns false for the thumbnail's temporary file, which makes that write fail. Save 2
  // does not exist yet and must not appear at all; Save 1 holds day 1 and must not show the day 2
  // of the failed job.
  for (const char* slot : {"Save 2", "Save 1"}) {
    SCOPED_TRACE(slot);
    const SaveJobResult result = job(slot, 2)->run();
    EXPECT_EQ(result.error, FileError::CantWrite);
    EXPECT_FALSE(result.message.empty());
  }
  EXPECT_FALSE(files.slot_exists("Save 2"));
  EXPECT_FALSE(fs::exists(fs::path(files.root()) / "Save 2"));
  EXPECT_EQ(*files.read_slot_file("Save 1", SaveFiles::STATE_FILE, ""), *old_state);
  EXPECT_EQ(*files.read_slot_file("Save 1", SaveFiles::INFO_FILE, ""), *old_info);
  EXPECT_TRUE(files.read_thumbnail("Save 1").ok());
  EXPECT_EQ(latest(), "Save 1");
  // Nothing of the failed writes is left lying about.
  for (const auto& entry : fs::recursive_directory_iterator(files.root())) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
  }
}

// A slot name can be refused for being empty or for leading out of the saves directory. The global
// entries are kept apart from the slots, so they are written all the same, but the refused name
// must not become the latest slot.
TEST_F(SaveJobTest, EntriesThatCameWithAFailedSlotAreStillWritten) {
  for (const char* slot : {"", "../out"}) {
    SCOPED_TRACE(slot);
    auto j = job(slot, 1);
    j->global_info = ValueDict{{"seen", Value::dict({{"a", true}})}};
    EXPECT_EQ(j->run().error, FileError::InvalidParameter);
    auto config = files.read_global_info("");
    ASSERT_TRUE(config.ok());
    EXPECT_EQ(config->get_value(SaveFiles::MAIN_SECTION, "seen"), Value::dict({{"a", true}}));
    EXPECT_FALSE(config->has_section_key(SaveFiles::MAIN_SECTION, SaveFiles::LATEST_SLOT_KEY));
  }
}

// The tall 100 x 300 source gives the same 480 x 270 as a wide one, so the result's size does not
// depend on the source's proportions.
TEST_F(SaveJobTest, AThumbnailCopyHasTheThumbnailSizeAndLeavesTheSourceAlone) {
  auto source = Texture::filled(100, 300, Color(0, 1, 0));
  auto copy = SaveJob::thumbnail_copy(*source);
  EXPECT_EQ(copy->width(), 480);
  EXPECT_EQ(copy->height(), 270);
  EXPECT_EQ(source->width(), 100);
  EXPECT_NE(copy.get(), source.get());
  // A picture that already has the right size is copied too; the caller gets a texture of its own
  // in both cases.
  auto same = Texture::filled(480, 270, Color(0, 0, 1));
  EXPECT_NE(SaveJob::thumbnail_copy(*same).get(), same.get());
}

TEST_F(SaveJobTest, ADestroyedQueueWaitsForTheJobInFlightAndDropsItsResult) {
  std::vector<std::string> handled;
  {
    // The callback holds a reference to handled, which is therefore declared outside this block
    // and outlives the queue.
    SaveQueue queue([&](const SaveJobResult& r) { handled.push_back(r.slot_name); });
    queue.enqueue(job("Save 1", 1));
    queue.enqueue(job("Save 2", 2));
    ASSERT_NE(queue.running_job(), nullptr);
  }
  EXPECT_TRUE(handled.empty());
  EXPECT_TRUE(files.slot_exists("Save 1"));  // written whole before the queue went
  EXPECT_FALSE(files.slot_exists("Save 2"));
}

TEST_F(SaveJobTest, GlobalInfoEntriesOfADroppedJobMoveToTheJobThatReplacedIt) {
  std::vector<std::string> handled;
  SaveQueue queue([&](const SaveJobResult& r) { handled.push_back(r.global_info_only ? "info" : r.slot_name); });
  queue.enqueue(job("Default", 1, true));  // being written
  auto second = job("Default", 2, true);
  // Only this job carries "old", so finding it later proves that a replaced job hands its entries
  // on instead of losing them.
  second->global_info = ValueDict{{"seen", Value::dict({{"a", true}})}, {"old", 1}};
  queue.enqueue(second);
  queue.enqueue(SaveJob::global_info_update(files, ValueDict{{"seen", Value::dict({{"b", true}})}}, ""));
  queue.enqueue(SaveJob::global_info_update(files, ValueDict{{"other", 2}}, ""));
  auto third = job("Default", 3, true);
  // Both this job and the one it replaces have "seen". The newer value wins as a whole, and "old"
  // is added beside it.
  third->global_info = ValueDict{{"seen", Value::dict({{"a", true}, {"c", true}})}};
  queue.enqueue(third);
  // The third autosave took the second's place; the entries job behind it lost its older "seen".
  const auto waiting = queue.waiting_jobs();
  // Five jobs went in: the first is being written, the third autosave stands where the second
  // stood, and the two entries jobs have come down to one.
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_EQ(Value(waiting[0]->global_info),
            Value::dict({{"seen", Value::dict({{"a", true}, {"c", true}})}, {"old", 1}}));
  // This job runs after the autosave, so if it still held its older "seen" with only "b", it would
  // overwrite the newer one with "a" and "c".
  EXPECT_EQ(Value(waiting[1]->global_info), Value::dict({{"other", 2}}));
  queue.flush();
  EXPECT_EQ(handled, (std::vector<std::string>{"Default", "Default", "info"}));
  auto config = files.read_global_info("");
  ASSERT_TRUE(config.ok());
  EXPECT_EQ(config->get_value(SaveFiles::MAIN_SECTION, "seen"), Value::dict({{"a", true}, {"c", true}}));
  EXPECT_EQ(config->get_value(SaveFiles::MAIN_SECTION, "old"), Value(1));
  EXPECT_EQ(config->get_value(SaveFiles::MAIN_SECTION, "other"), Value(2));
  // The entries job ran last but names no slot, so the record still points to the autosave's slot.
  EXPECT_EQ(config->get_value(SaveFiles::MAIN_SECTION, SaveFiles::LATEST_SLOT_KEY), Value("Default"));
}

TEST_F(SaveJobTest, AFlushWritesTheRunningJobAndThenTheQueueInOrder) {
  std::vector<std::string> handled;
  SaveQueue queue([&](const SaveJobResult& r) { handled.push_back(r.slot_name); });
  queue.enqueue(job("Default", 1, true));
  queue.enqueue(job("Default", 2, true));
  queue.enqueue(job("Save 1", 3));
  // Day 1 is already being written and can no longer be replaced, so Default is written twice,
  // first with day 1 and then with day 4. Day 2 never reaches the disk.
  queue.enqueue(job("Default", 4, true));  // replaces the waiting autosave of day 2, in its place
  ASSERT_EQ(queue.waiting_count(), 2u);
  queue.flush();
  EXPECT_EQ(handled, (std::vector<std::string>{"Default", "Default", "Save 1"}));
  EXPECT_EQ(queue.running_job(), nullptr);
  EXPECT_EQ(queue.waiting_count(), 0u);
  EXPECT_EQ(files.read_slot_file("Default", SaveFiles::INFO_FILE, "")->as_dict().get("day"), Value(4));
}

// A stream of manual saves never keeps the default slot's autosave waiting: the newest autosave
// keeps the place of the oldest one waiting.
TEST_F(SaveJobTest, AReplacedAutosaveKeepsItsPlaceSoManualSavesCannotStarveIt) {
  std::vector<std::string> handled;
  SaveQueue queue([&](const SaveJobResult& r) { handled.push_back(r.slot_name); });
  queue.enqueue(job("Default", 1, true));  // being written
  // Round 0 queues Save 0 and, behind it, the autosave of day 2. The 29 later rounds replace that
  // autosave where it stands, up to day 2 + 29 = 31, while their manual saves line up behind it.
  for (int i = 0; i < 30; ++i) {
    queue.enqueue(job("Save " + std::to_string(i % 3), 100 + i));
    queue.enqueue(job("Default", 2 + i, true));
  }
  const auto waiting = queue.waiting_jobs();
  // All 30 manual saves wait, although they share three slot names, because only autosaves are
  // replaced; the single autosave makes 31.
  ASSERT_EQ(waiting.size(), 31u);
  EXPECT_EQ(waiting[0]->slot_name, "Save 0");
  EXPECT_EQ(waiting[1]->slot_name, "Default");
  EXPECT_EQ(waiting[1]->state.as_dict().get("variables").as_dict().get("day"), Value(31));
  queue.flush();
  // The running job and the 31 waiting ones. Default comes up at index 0 with day 1 and at index 2
  // with day 31, with just one manual save between them.
  ASSERT_EQ(handled.size(), 32u);
  EXPECT_EQ(std::count(handled.begin(), handled.end(), "Default"), 2);
  EXPECT_EQ(handled[2], "Default");
  EXPECT_EQ(files.read_slot_file("Default", SaveFiles::INFO_FILE, "")->as_dict().get("day"), Value(31));
}

}  // namespace
}  // namespace zad::testing
