/*
 * Drives a save store and a live narrative runner against real files in the saves directory, then
 * checks both sides: what the store reports and what lies on disk. The path under test runs from
 * the runner's full state through a save into a slot's files, sealed when a password is set, and
 * back into the runner on load. Slot, password, latest-thumbnail and autosave settings are state
 * held by the store, so the order of the setter calls before a save or load decides the outcome.
 * Besides the round trip, the tests cover error codes, deletion and reset, project settings and
 * autosaving.
 */
#include "narrative/saves/save_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files/atomic_write.h"
#include "engine/files/encrypted_file.h"
#include "engine/platform/project_settings.h"
#include "engine/render/texture.h"
#include "save_test_fixture.h"

namespace zad {
namespace {

namespace fs = std::filesystem;
using testing::SaveTest;

std::string file_text(const fs::path& p) { return testing::TempDir::read(p); }
// Judges by the file's bytes alone, so a test can tell sealed from plain without knowing the
// password.
bool encrypted(const fs::path& p) {
  const std::string bytes = file_text(p);
  return EncryptedFile::looks_encrypted(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

class SaveStoreTest : public SaveTest {
protected:
  // A timeline in the middle of its second line, with changed variables and someone on stage.
  void play_into_the_story() {
    timeline("kitchen", "background rooms/kitchen\njoin zad left\nzad: hello.\nset ZADRoute.day = 3\nzad: bye.\n");
    // start() stops at "hello."; the one advance() then runs the set line and stops at "bye.". A
    // state captured after this holds day 3, zad on the left and a line still waiting for the
    // player.
    ASSERT_TRUE(runner->start("kitchen"));
    ASSERT_TRUE(runner->advance());
    ASSERT_TRUE(runner->is_awaiting_text());
  }
};

// The parameter is the save password. An empty string means plain files, so the same round trip
// runs once unsealed and once sealed.
class SaveStoreRoundTrip : public SaveStoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SaveStoreRoundTrip, ASavedSlotLoadsBackWithTheSameState) {
  const std::string password = GetParam();
  store().set_save_password(password);
  play_into_the_story();
  // Captured before the save, so it is an independent reference for both the file's text and the
  // state restored by the load.
  const Value state = runner->get_full_state();
  const Value info = Value::dict({{"day", 3}, {"is_night", false}, {"room", "apartment/kitchen/kitchen"}});
  // save_slot() takes no picture argument; it writes the latest thumbnail, which therefore has to
  // be set first.
  store().set_latest_thumbnail(Texture::filled(480, 270, Color(0.5, 0.25, 0.0, 1.0)));
  std::vector<Value> notices;
  store().saved.connect([&](const SlotSaved& v) { notices.push_back(v.to_value()); });

  ASSERT_EQ(store().save_slot("Save 1", false, info), SaveError::Ok);
  EXPECT_TRUE(logs.contains("[Narrative] Saved to slot \"Save 1\"."));
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], Value::dict({{"slot_name", "Save 1"}, {"is_autosave", false}, {"slot_info", info}}));

  // With a password every file but the thumbnail is sealed; without one, all are plain.
  const fs::path slot = saves_dir() / "Save 1";
  EXPECT_EQ(encrypted(slot / "state.txt"), !password.empty());
  EXPECT_EQ(encrypted(slot / "info.txt"), !password.empty());
  EXPECT_EQ(encrypted(saves_dir() / "global_info.txt"), !password.empty());
  // A PNG file starts with one non-text byte followed by the letters "PNG", hence three characters
  // from offset 1. This holds in the password run too, since the thumbnail is not sealed.
  EXPECT_EQ(file_text(slot / "thumbnail.png").substr(1, 3), "PNG");
  if (password.empty()) {
    EXPECT_EQ(file_text(slot / "state.txt"), state.to_text() + "\n");
  }

  // Somewhere else in the story, then back.
  runner->clear_state();
  // Set after the save, so the full-state comparison below fails if a load merges into the current
  // variables instead of replacing them.
  runner->set_variable("ZADRoute.relationship", 9);
  ASSERT_EQ(store().load_slot("Save 1"), SaveError::Ok);
  EXPECT_EQ(runner->get_full_state(), state);
  EXPECT_EQ(runner->shown_text().text, "bye.");
  EXPECT_EQ(runner->get_variable("ZADRoute.day"), Value(3));
  EXPECT_EQ(runner->joined_characters().get("zad"), Value("left"));

  EXPECT_EQ(store().slot_info("Save 1"), info);
  auto thumbnail = store().slot_thumbnail("Save 1");
  ASSERT_NE(thumbnail, nullptr);
  EXPECT_EQ(thumbnail->size(), Vector2(480, 270));
  EXPECT_EQ(thumbnail->pixels(), store().latest_thumbnail()->pixels());
  EXPECT_EQ(store().slot_names(), (std::vector<std::string>{"Save 1"}));
  EXPECT_EQ(store().latest_slot(), "Save 1");
  // The latest slot is an ordinary key of the global info, so code that writes there must keep it
  // intact; it is read again below after two other writes.
  EXPECT_EQ(store().global_info("latest_save_slot"), Value("Save 1"));

  // The global info store keeps other keys and sections next to the latest slot.
  ASSERT_EQ(store().set_global_info("text_speed", 0.5), SaveError::Ok);
  ASSERT_EQ(store().set_global_info_in("gallery", "scenes", Value::list({"a"})), SaveError::Ok);
  EXPECT_EQ(store().global_info("text_speed"), Value(0.5));
  EXPECT_EQ(store().global_info_in("gallery", "scenes"), Value::list({"a"}));
  EXPECT_EQ(store().global_info("latest_save_slot"), Value("Save 1"));
  // A key that was never set gives the caller's fallback, not an error.
  EXPECT_EQ(store().global_info("missing", 7), Value(7));
}

// The generator supplies readable suffixes because test names may not be empty or contain spaces,
// which rules out using the passwords themselves.
INSTANTIATE_TEST_SUITE_P(Passwords, SaveStoreRoundTrip, ::testing::Values("", "correct horse"),
                         [](const auto& info) { return std::string(info.param).empty() ? "Plain" : "Encrypted"; });

TEST_F(SaveStoreTest, WrongPasswordsAndDamagedFilesGiveTheirErrorCodes) {
  play_into_the_story();
  store().set_save_password("secret");
  // Passing an info dictionary gives the slot a sealed info.txt. The changed-byte case below
  // depends on it: that file still opening is what separates a damaged state from a wrong
  // password.
  ASSERT_EQ(store().save_slot("Locked", false, Value::dict({{"day", 1}})), SaveError::Ok);
  // One store has one password; a plain slot next to sealed ones comes from another writer.
  ASSERT_TRUE(store().files().write_slot_file("Plain", "state.txt", runner->get_full_state(), ""));
  const Value before = runner->get_full_state();

  struct Case {
    const char* what;
    std::string slot;
    std::string password;
    std::function<void()> damage;
    SaveError expected;
  };
  const fs::path locked = saves_dir() / "Locked" / "state.txt";
  const fs::path plain = saves_dir() / "Plain" / "state.txt";
  // The order matters, because damage stays on disk for the cases after it. The password cases
  // come first, while both files are intact; the short sealed file is cut from the one whose byte
  // was already changed.
  const std::vector<Case> cases = {
      {"another password", "Locked", "guess", [] {}, SaveError::WrongPassword},
      {"no password for a sealed file", "Locked", "", [] {}, SaveError::WrongPassword},
      {"a password for a plain file", "Plain", "secret", [] {}, SaveError::WrongPassword},
      {"a plain state cut in half", "Plain", "",
       [&] { atomic_write_text(plain.string(), file_text(plain).substr(0, file_text(plain).size() / 2)); },
       SaveError::Damaged},
      {"a plain state that is not a dictionary", "Plain", "", [&] { atomic_write_text(plain.string(), "[1, 2]\n"); },
       SaveError::Damaged},
      // The right password still opens the slot's info, so the state file itself is damaged.
      {"a sealed state with one byte changed", "Locked", "secret",
       [&] {
         std::string bytes = file_text(locked);
         // XOR with 0x55 flips four bits, so the byte is certain to differ while the file keeps
         // its length.
         bytes[bytes.size() - 3] = static_cast<char>(bytes[bytes.size() - 3] ^ 0x55);
         atomic_write_text(locked.string(), bytes);
       },
       SaveError::Damaged},
      {"a sealed state cut short", "Locked", "secret",
       [&] { atomic_write_text(locked.string(), file_text(locked).substr(0, 30)); }, SaveError::Damaged},
      {"a slot that was never saved", "Nowhere", "", [] {}, SaveError::MissingSlot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    // Set for each case, since the store would otherwise keep the password of the case before.
    store().set_save_password(c.password);
    EXPECT_EQ(store().load_slot(c.slot), c.expected) << store().last_error_message();
    EXPECT_EQ(runner->get_full_state(), before);  // a failed load changes nothing
  }
  EXPECT_STREQ(save_error_name(SaveError::WrongPassword), "wrong password");
  EXPECT_STREQ(save_error_name(SaveError::Damaged), "damaged file");
}

TEST_F(SaveStoreTest, AStateTheRunnerCannotResumeIsRejected) {
  // No timeline called "gone" is defined here. The file itself reads well, so the refusal comes
  // from the runner and is reported as StateRejected, not Damaged.
  ASSERT_EQ(store().write_slot_file("Old", "state.txt", Value::dict({{"timeline", "gone"}, {"event_index", 2}})),
            SaveError::Ok);
  EXPECT_EQ(store().load_slot("Old"), SaveError::StateRejected);
  // The game patches old states through the slot files before it loads them.
  SlotRead read = store().read_slot_file("Old", "state.txt");
  ASSERT_TRUE(read.ok());
  Value patched = read.value;
  // With an empty timeline value there is nothing to resume, so the state is accepted even though
  // event_index is still 2.
  patched.dict_mut().set("timeline", Value());
  ASSERT_EQ(store().write_slot_file("Old", "state.txt", patched), SaveError::Ok);
  std::vector<std::string> loaded;
  // Connected after the rejected load, so this list covers the second load alone and must hold
  // exactly one name.
  store().slot_loaded.connect([&](const std::string& slot) { loaded.push_back(slot); });
  EXPECT_EQ(store().load_slot("Old"), SaveError::Ok);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Old"}));
  // A file missing from a slot that does exist gives the same code as a missing slot.
  EXPECT_EQ(store().read_slot_file("Old", "nothing.txt").error, SaveError::MissingSlot);
}

TEST_F(SaveStoreTest, DeleteResetAndTheLatestSlot) {
  play_into_the_story();
  store().set_latest_thumbnail(Texture::filled(8, 8, Color(1, 1, 1, 1)));
  ASSERT_EQ(store().save_slot("Save 0"), SaveError::Ok);
  ASSERT_EQ(store().save_slot("Save 1"), SaveError::Ok);
  EXPECT_EQ(store().latest_slot(), "Save 1");

  // The game's worker records its own saves: the in-memory slot comes first, then the file.
  store().set_latest_saved_slot("Save 0");
  EXPECT_EQ(store().latest_slot(), "Save 0");
  // Deleting the slot held in memory uncovers the one on file. The last save_slot() call recorded
  // "Save 1" there, so that is the answer until it is deleted as well.
  ASSERT_EQ(store().delete_slot("Save 0"), SaveError::Ok);
  EXPECT_FALSE(fs::exists(saves_dir() / "Save 0"));
  EXPECT_EQ(store().latest_slot(), "Save 1");
  EXPECT_EQ(store().delete_slot("Save 0"), SaveError::Ok);  // already gone: nothing to do
  ASSERT_EQ(store().delete_slot("Save 1"), SaveError::Ok);
  EXPECT_EQ(store().latest_slot(), "");

  // A reset slot exists with nothing in it; the default slot is the one without a name.
  ASSERT_EQ(store().save_slot(""), SaveError::Ok);
  // Shows that a picture was there before the reset; without this, the null check below would
  // prove nothing.
  ASSERT_NE(store().slot_thumbnail("Default"), nullptr);
  ASSERT_EQ(store().reset_slot(""), SaveError::Ok);
  EXPECT_TRUE(store().has_slot("Default"));
  EXPECT_EQ(store().read_slot_file("Default", "state.txt").value, Value(ValueDict()));
  EXPECT_EQ(store().slot_info("Default"), Value(ValueDict()));
  EXPECT_EQ(store().slot_thumbnail("Default"), nullptr);
  // An empty state loads successfully, unlike a missing slot, and it stops the timeline that has
  // been running since the start of the test.
  EXPECT_EQ(store().load_slot(), SaveError::Ok);
  EXPECT_FALSE(runner->is_running());
}

TEST_F(SaveStoreTest, PasswordAndDefaultSlotComeFromTheProjectSettings) {
  ProjectSettings settings;
  ASSERT_TRUE(settings.load_text(R"({"save_password": "from project", "default_slot_name": "Autosave"})"));
  // The constructor is handed only the runner, so the password and slot name must reach it through
  // the project settings, which are loaded beforehand.
  SaveStore fresh(*runner);
  EXPECT_EQ(fresh.save_password(), "from project");
  EXPECT_EQ(fresh.default_slot_name(), "Autosave");
  // A refused name falls back to "Default", not to the "Autosave" that was in force before.
  fresh.set_default_slot_name("../outside");
  EXPECT_EQ(fresh.default_slot_name(), "Default");
  // Read a second time so that the count below shows the refusal is logged once, not on each read.
  EXPECT_EQ(fresh.default_slot_name(), "Default");
  EXPECT_EQ(logs.count("Refused save slot name '../outside'"), 1u);
  ASSERT_EQ(fresh.save_slot(), SaveError::Ok);
  EXPECT_TRUE(encrypted(saves_dir() / "Default" / "state.txt"));
}

TEST_F(SaveStoreTest, AutosaveFollowsItsFlagAndMode) {
  timeline("a", "one\ntwo\n");
  // Holds one entry per save notice, so its size counts the saves made since it was last cleared.
  std::vector<bool> autosaves;
  store().saved.connect([&](const SlotSaved& v) { autosaves.push_back(v.is_autosave); });

  // Off (the title screen): nothing is written.
  runner->start("a");
  runner->advance();
  runner->advance();
  EXPECT_TRUE(autosaves.empty());
  EXPECT_FALSE(store().has_slot("Default"));

  store().set_autosave_enabled(true);
  runner->start("a");  // timeline started
  EXPECT_EQ(autosaves, (std::vector<bool>{true}));
  EXPECT_EQ(store().read_slot_file("Default", "state.txt").value.as_dict().get("timeline"), Value("a"));
  // The first advance moves from "one" to "two" and saves nothing in this mode; the second ends
  // the timeline and brings the count to 2.
  runner->advance();
  runner->advance();  // timeline ended
  EXPECT_EQ(autosaves.size(), 2u);
  EXPECT_EQ(store().read_slot_file("Default", "state.txt").value.as_dict().get("timeline"), Value());

  store().set_autosave_mode(AutosaveMode::OnText);
  autosaves.clear();
  runner->start("a");
  runner->advance();
  // start() shows "one" and advance() shows "two", which makes two saves. A save for the start as
  // well would make three.
  EXPECT_EQ(autosaves.size(), 2u);  // one per line, none for the start

  // The game takes autosaving over.
  store().disconnect_autosave_handlers();
  EXPECT_FALSE(store().autosave_handlers_connected());
  runner->start("a");
  runner->advance();
  // The list was not cleared, so an unchanged 2 means that neither the start nor the new line
  // saved, although autosaving is still enabled.
  EXPECT_EQ(autosaves.size(), 2u);

  store().connect_autosave_handlers();
  // The delay is in place before the mode is switched, as the timer is already running right after
  // the switch.
  store().set_autosave_delay(2.0);
  store().set_autosave_mode(AutosaveMode::OnTimer);
  EXPECT_TRUE(store().autosave_timer_running());
  autosaves.clear();
  seconds(1.9);
  EXPECT_TRUE(autosaves.empty());
  // Game time is now 1.9 + 0.2 = 2.1 seconds, just past the 2.0 delay, so one save is due.
  seconds(0.2);
  EXPECT_EQ(autosaves.size(), 1u);
  tree.set_paused(true);  // the timer counts game time only
  seconds(5.0);
  EXPECT_EQ(autosaves.size(), 1u);
  tree.set_paused(false);
  // The 5 paused seconds do not count: 2.1 + 2.0 = 4.1 seconds of game time hold two periods of
  // 2.0, hence two saves.
  seconds(2.0);
  EXPECT_EQ(autosaves.size(), 2u);
  store().stop_autosave_timer();
  // Long enough for two more periods, so a timer that was still running would show up in the
  // count.
  seconds(5.0);
  EXPECT_EQ(autosaves.size(), 2u);
}

}  // namespace
}  // namespace zad
