#include "narrative/saves/save_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "engine/files/atomic_write.h"
#include "engine/files/encrypted_file.h"
#include "engine/render/texture.h"
#include "save_test_fixture.h"

namespace zad {
namespace {

namespace fs = std::filesystem;
using testing::SaveTest;

// Everything below a folder, as paths relative to it.
std::set<std::string> tree_of(const fs::path& root) {
  std::set<std::string> out;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    out.insert(fs::relative(it->path(), root).string());
  }
  return out;
}

class SaveFilesTest : public SaveTest {};

TEST_F(SaveFilesTest, NamesThatCouldLeaveTheSaveDirectoryAreRefusedEverywhere) {
  // A folder next to the data directory that a climbing name would reach.
  testing::TempDir outside;
  const std::string absolute = (outside.path() / "x").string();
  struct Case {
    std::string name;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"../x", "path separator"},
      {"a/b", "path separator"},
      {"..", "'..'"},
      {"", "empty"},
      {"a\\b", "path separator"},
      {absolute, "path separator"},
      {"/", "path separator"},
      {"C:\\saves", "':'"},
      {"C:x", "':'"},
      {".hidden", "starts with '.'"},
      {"x\ny", "control character"},
      {"global_info.txt", "global info file"},
      {std::string(SaveFiles::MAX_NAME_BYTES + 1, 'a'), "longer than"},
  };
  store().set_latest_thumbnail(Texture::filled(4, 4, Color(1, 0, 0, 1)));
  for (const Case& c : cases) {
    SCOPED_TRACE("slot name '" + c.name + "'");
    EXPECT_NE(SaveFiles::slot_name_problem(c.name).find(c.reason), std::string::npos)
        << SaveFiles::slot_name_problem(c.name);
    logs.clear();
    const SaveFiles dir = store().files();
    EXPECT_EQ(dir.write_slot_file(c.name, SaveFiles::STATE_FILE, Value(1), "").error, FileError::InvalidParameter);
    EXPECT_EQ(dir.write_thumbnail(c.name, *Texture::filled(2, 2, Color(0, 0, 0, 1))).error,
              FileError::InvalidParameter);
    EXPECT_EQ(dir.delete_slot(c.name).error, FileError::InvalidParameter);
    EXPECT_FALSE(dir.slot_exists(c.name));
    EXPECT_EQ(store().save_slot(c.name.empty() ? "\x01" : c.name), SaveError::InvalidSlotName);
    EXPECT_EQ(store().load_slot(c.name.empty() ? "\x01" : c.name), SaveError::InvalidSlotName);
    EXPECT_EQ(store().set_slot_info(c.name, Value::dict({{"day", 1}})), SaveError::InvalidSlotName);
    EXPECT_EQ(store().delete_slot(c.name), SaveError::InvalidSlotName);
    EXPECT_EQ(store().write_slot_file("ok", c.name, Value(1)), SaveError::InvalidSlotName);
    EXPECT_TRUE(logs.contains("ERROR: [Narrative] Refused save slot name '"));
  }
  // An empty name given to the store means the default slot, which is a name of its own.
  EXPECT_EQ(store().save_slot(""), SaveError::Ok);
  EXPECT_TRUE(tree_of(outside.path()).empty());
  EXPECT_EQ(tree_of(data.path()),
            (std::set<std::string>{"narrative", "narrative/saves", "narrative/saves/Default",
                                   "narrative/saves/Default/state.txt", "narrative/saves/Default/thumbnail.png",
                                   "narrative/saves/global_info.txt"}));
}

TEST_F(SaveFilesTest, OrdinaryNamesAreSlotsOfTheirOwn) {
  for (const std::string name : {"Default", "Save 2", "Save 2 ", "Сохранение 1", "a.b", "存档"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(SaveFiles::slot_name_problem(name), "");
    EXPECT_EQ(store().save_slot(name), SaveError::Ok);
  }
  EXPECT_EQ(store().slot_names(),
            (std::vector<std::string>{"Default", "Save 2", "Save 2 ", "a.b", "Сохранение 1", "存档"}));
  EXPECT_EQ(logs.lines.size(), 6u);  // the six "Saved to slot" lines, nothing refused
}

TEST_F(SaveFilesTest, ASlotExistsExactlyWhenItsStateFileDoes) {
  const SaveFiles dir = store().files();
  EXPECT_EQ(store().set_slot_info("Save 1", Value::dict({{"day", 2}})), SaveError::Ok);
  EXPECT_TRUE(fs::exists(saves_dir() / "Save 1" / "info.txt"));
  EXPECT_FALSE(store().has_slot("Save 1"));
  EXPECT_TRUE(store().slot_names().empty());
  EXPECT_EQ(store().load_slot("Save 1"), SaveError::MissingSlot);

  ASSERT_TRUE(dir.write_slot_file("Save 1", SaveFiles::STATE_FILE, Value(ValueDict()), ""));
  EXPECT_TRUE(store().has_slot("Save 1"));
  EXPECT_EQ(store().slot_names(), (std::vector<std::string>{"Save 1"}));
  // Folders the store did not make are not slots, whatever is in them.
  fs::create_directories(saves_dir() / ".trash");
  std::ofstream(saves_dir() / ".trash" / "state.txt") << "{}";
  EXPECT_EQ(store().slot_names(), (std::vector<std::string>{"Save 1"}));
}

// The game's save worker writes slot files on its own thread while the main loop reads slots and
// updates the global info: no read sees half a file, and no global info key is lost.
TEST_F(SaveFilesTest, AWriterOnAnotherThreadAndTheMainLoopShareTheFileLocks) {
  constexpr int ROUNDS = 60;
  const SaveFiles dir = store().files();  // what the game hands its worker
  const std::shared_ptr<Texture> picture = Texture::filled(48, 27, Color(0.2, 0.4, 0.6, 1));
  store().set_latest_thumbnail(picture);
  ASSERT_EQ(store().save_slot("Default"), SaveError::Ok);

  // Slot files: the worker writes jobs while the main loop reads the slot, as the menus do.
  std::atomic<bool> worker_failed{false};
  std::atomic<bool> worker_done{false};
  std::thread worker([&] {
    for (int i = 0; i < ROUNDS; ++i) {
      // A big state makes a torn read likely if the locks or the whole-file writes failed.
      ValueList filler(200, Value("state of round " + std::to_string(i)));
      Value state = Value::dict({{"round", i}, {"filler", Value(filler)}});
      bool ok = dir.write_slot_file("Default", SaveFiles::STATE_FILE, state, "").ok();
      ok = ok && dir.write_slot_file("Default", SaveFiles::INFO_FILE, Value::dict({{"round", i}}), "").ok();
      ok = ok && dir.write_thumbnail("Default", *picture).ok();
      ok = ok && dir.write_latest_slot("Default", "").ok();
      if (!ok) worker_failed = true;
    }
    worker_done = true;
  });
  int reads = 0;
  while (!worker_done) {
    SlotRead state = store().read_slot_file("Default", SaveFiles::STATE_FILE);
    ASSERT_TRUE(state.ok()) << state.message;
    if (state.value.as_dict().has("round")) {
      EXPECT_EQ(state.value.as_dict().get("filler").as_list().size(), 200u);
      ++reads;
    }
    EXPECT_TRUE(store().slot_info("Default").is_dict());
    EXPECT_NE(store().slot_thumbnail("Default"), nullptr);
  }
  worker.join();
  EXPECT_FALSE(worker_failed);
  EXPECT_GT(reads, 0);
  EXPECT_EQ(store().read_slot_file("Default", SaveFiles::STATE_FILE).value.as_dict().get("round"), Value(ROUNDS - 1));

  // The global info file: both sides change it (the worker its latest slot, the main loop the
  // seen history and the settings) and no change of either may be lost.
  std::thread global_writer([&] {
    for (int i = 0; i < ROUNDS; ++i) {
      const bool ok =
          dir.update_global_info("", [i](ConfigFile& c) { c.set_value("worker", "k" + std::to_string(i), Value(i)); })
              .ok();
      if (!ok) worker_failed = true;
    }
  });
  for (int i = 0; i < ROUNDS; ++i) ASSERT_EQ(store().set_global_info("k" + std::to_string(i), Value(i)), SaveError::Ok);
  global_writer.join();
  EXPECT_FALSE(worker_failed);
  auto config = dir.read_global_info("");
  ASSERT_TRUE(config.ok());
  for (int i = 0; i < ROUNDS; ++i) {
    EXPECT_EQ(config->get_value("main", "k" + std::to_string(i)), Value(i)) << i;
    EXPECT_EQ(config->get_value("worker", "k" + std::to_string(i)), Value(i)) << i;
  }
  EXPECT_EQ(store().latest_slot(), "Default");
  // No temporary file of a whole-file write was left behind.
  EXPECT_EQ(tree_of(saves_dir()), (std::set<std::string>{"Default", "Default/info.txt", "Default/state.txt",
                                                         "Default/thumbnail.png", "global_info.txt"}));
}

// A save that fails anywhere leaves the slot as it was, whole; one that succeeds replaces what
// it brings and keeps the rest of the slot.
TEST_F(SaveFilesTest, AWholeSaveIsAllOrNothingAndKeepsWhatItDoesNotReplace) {
  const SaveFiles dir = store().files();
  SaveFiles::SlotContents first;
  first.state = Value::dict({{"day", 1}});
  first.info = Value::dict({{"day", 1}});
  first.thumbnail = Texture::filled(48, 27, Color(1, 0, 0, 1));
  ASSERT_TRUE(dir.write_slot("Default", first, ""));
  std::ofstream(saves_dir() / "Default" / "notes.txt") << "kept";

  SaveFiles::SlotContents second = first;
  second.state = Value::dict({{"day", 2}});
  second.info = Value::dict({{"day", 2}});
  second.thumbnail = Texture::filled(48, 27, Color(0, 0, 1, 1));
  for (const char* failing : {"state.txt", "info.txt", "thumbnail.png", "notes.txt"}) {
    SCOPED_TRACE(failing);
    set_atomic_write_fault_hook([&](const std::string& temp) { return temp.find(failing) == std::string::npos; });
    EXPECT_EQ(dir.write_slot("Default", second, "").error, FileError::CantWrite);
    set_atomic_write_fault_hook(nullptr);
    EXPECT_EQ(*dir.read_slot_file("Default", SaveFiles::STATE_FILE, ""), first.state);
    EXPECT_EQ(*dir.read_slot_file("Default", SaveFiles::INFO_FILE, ""), first.info);
    EXPECT_EQ((*dir.read_thumbnail("Default"))->pixels(), first.thumbnail->pixels());
    EXPECT_EQ(tree_of(saves_dir()), (std::set<std::string>{"Default", "Default/state.txt", "Default/info.txt",
                                                           "Default/thumbnail.png", "Default/notes.txt"}));
  }

  // No info and no picture: the slot's own stay, and so do files the save knows nothing of.
  SaveFiles::SlotContents state_only;
  state_only.state = Value::dict({{"day", 3}});
  ASSERT_TRUE(dir.write_slot("Default", state_only, ""));
  EXPECT_EQ(*dir.read_slot_file("Default", SaveFiles::STATE_FILE, ""), state_only.state);
  EXPECT_EQ(*dir.read_slot_file("Default", SaveFiles::INFO_FILE, ""), first.info);
  EXPECT_EQ((*dir.read_thumbnail("Default"))->pixels(), first.thumbnail->pixels());
  EXPECT_TRUE(fs::exists(saves_dir() / "Default" / "notes.txt"));
  ASSERT_TRUE(dir.reset_slot("Default", ""));
  EXPECT_EQ(*dir.read_slot_file("Default", SaveFiles::INFO_FILE, ""), Value(ValueDict()));
  EXPECT_FALSE(fs::exists(saves_dir() / "Default" / "thumbnail.png"));
}

// What stands in a slot's way gets a clear error and never stops the next save; a slot folder
// that is a link out of the save directory is never read or written through.
TEST_F(SaveFilesTest, AFolderInAFilesPlaceOrALinkLeadingOutIsNeverFollowedAndTheSlotStaysSaveable) {
  fs::create_directories(saves_dir() / "Default" / "info.txt");
  ASSERT_TRUE(store().files().write_slot_file("Default", SaveFiles::STATE_FILE, Value(ValueDict()), ""));
  logs.clear();
  EXPECT_EQ(store().slot_info("Default"), Value(ValueDict()));
  EXPECT_TRUE(logs.contains("Default/info.txt' is a folder")) << ::testing::PrintToString(logs.lines);
  EXPECT_EQ(store().save_slot("Default", false, Value::dict({{"day", 4}})), SaveError::Ok);
  EXPECT_EQ(store().slot_info("Default"), Value::dict({{"day", 4}}));

  testing::TempDir outside;
  std::ofstream(outside.path() / "state.txt") << "{\"secret\": 1}\n";
  fs::create_directory_symlink(outside.path(), saves_dir() / "Linked");
  EXPECT_FALSE(store().has_slot("Linked"));
  SlotRead read = store().read_slot_file("Linked", SaveFiles::STATE_FILE);
  EXPECT_FALSE(read.ok());
  EXPECT_NE(read.message.find("symbolic link leading outside the save directory"), std::string::npos) << read.message;
  EXPECT_EQ(store().save_slot("Linked"), SaveError::Ok);
  EXPECT_FALSE(fs::is_symlink(saves_dir() / "Linked"));
  EXPECT_TRUE(store().has_slot("Linked"));
  EXPECT_EQ(tree_of(outside.path()), (std::set<std::string>{"state.txt"}));
  EXPECT_TRUE(fs::exists(outside.path()));
  // A link to another place inside the save directory is only a name.
  fs::create_directory_symlink(saves_dir() / "Default", saves_dir() / "Alias");
  EXPECT_TRUE(store().has_slot("Alias"));
}

TEST_F(SaveFilesTest, WhatInterruptedWritesLeftIsRemovedAtStartAndAnInterruptedSwapIsUndone) {
  const SaveFiles dir = store().files();
  ASSERT_TRUE(dir.write_slot_file("Default", SaveFiles::STATE_FILE, Value::dict({{"day", 1}}), ""));
  const std::string dead = "999999999-3";  // no process has that id
  const std::string alive = std::to_string(::getppid()) + "-1";
  auto touch = [](const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
  };
  touch(saves_dir() / "Default" / (".state.txt.tmp" + dead));
  touch(saves_dir() / (".global_info.txt.tmp" + dead));
  touch(saves_dir() / (".Default.new" + dead) / "state.txt");
  touch(saves_dir() / (".Save 1.old" + dead) / "state.txt");   // its swap was cut between the renames
  touch(saves_dir() / (".Default.old" + dead) / "state.txt");  // the new folder made it: this goes
  touch(data.path() / (".meta_progress.txt.tmp" + dead));
  touch(saves_dir() / (".info.txt.tmp" + alive));  // another running copy is writing it
  touch(saves_dir() / "Default" / "notes.tmp");    // not ours
  touch(saves_dir() / "Default" / ".tmp");

  EXPECT_EQ(remove_stale_temp_files(data.str()), 3);
  EXPECT_EQ(dir.remove_stale_files(), 2);
  EXPECT_EQ(tree_of(data.path()),
            (std::set<std::string>{"narrative", "narrative/saves", "narrative/saves/Default",
                                   "narrative/saves/Default/state.txt", "narrative/saves/Default/notes.tmp",
                                   "narrative/saves/Default/.tmp", "narrative/saves/.info.txt.tmp" + alive,
                                   "narrative/saves/Save 1", "narrative/saves/Save 1/state.txt"}));
  EXPECT_EQ(store().slot_names(), (std::vector<std::string>{"Default", "Save 1"}));
}

// Damaged bytes, or a seal the password does not open, where the global info belongs: one
// warning naming the file, the file kept aside, and everything after it works.
TEST_F(SaveFilesTest, AGlobalInfoThatNeverReadsIsKeptAsideOnceAndANewOneServes) {
  fs::create_directories(saves_dir());
  for (const std::string& bytes :
       {std::string("\x01\xff garbage [[[\n\x02"), std::string("ZADE\x01\x02\x03\x04 sealed")}) {
    SCOPED_TRACE(bytes);
    std::ofstream(saves_dir() / "global_info.txt", std::ios::binary) << bytes;
    logs.clear();
    EXPECT_EQ(store().global_info("text_speed", Value(1.0)), Value(1.0));
    EXPECT_EQ(store().global_info("text_speed", Value(1.0)), Value(1.0));
    EXPECT_EQ(store().set_global_info("text_speed", Value(2.0)), SaveError::Ok);
    EXPECT_EQ(store().save_slot("Default"), SaveError::Ok);
    EXPECT_EQ(store().global_info("text_speed"), Value(2.0));
    EXPECT_EQ(store().global_info(SaveFiles::LATEST_SLOT_KEY), Value("Default"));
    EXPECT_EQ(logs.count("WARNING"), 1u) << ::testing::PrintToString(logs.lines);
    EXPECT_TRUE(logs.contains("global_info.txt' did not read")) << ::testing::PrintToString(logs.lines);
    std::ifstream aside(saves_dir() / "global_info.txt.unreadable", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), bytes);
  }
}

}  // namespace
}  // namespace zad
