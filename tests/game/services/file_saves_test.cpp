/*
 * Drives the save service through queued saves, the worker that writes them, the completion signal
 * and loading, and checks the jobs in memory as well as the files on disk. A save call queues a
 * job and its outcome arrives through save_completed, mostly while frames are stepped, so the
 * tests wait for a number of completions before they read a slot back. Tests that need a write in
 * progress hold the state file of a slot, look at the running and waiting jobs, and then let go.
 * The day variable marks which moment a stored state came from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/worker.h"
#include "game/services/file_saves_fixture.h"
#include "game/stages/game_manager.h"

namespace zad::testing {
namespace {

using game::ThumbnailMode;
namespace fs = std::filesystem;

// No test here shows more than three of these five lines, so advance() does not run off the end of
// the timeline.
constexpr const char* LINES = "one\ntwo\nthree\nfour\nfive\n";

class FileSaves : public FileSavesTest {
protected:
  // Autosaving is switched on after the base fixture has started the services. A test that needs
  // it off has to switch it off itself.
  FileSaves() {
    add_timeline("lines", LINES);
    store().set_autosave_enabled(true);
  }
  // Shows the next line; the first call starts the timeline. ZADRoute.day is `day` meanwhile.
  void show_line(int day) {
    // Written before the line is shown, because showing a text line triggers the autosave and its
    // state must already hold this day.
    runner->variables().write("ZADRoute.day", Value(day));
    if (!runner->is_running()) {
      ASSERT_TRUE(runner->start("lines"));
    } else {
      ASSERT_TRUE(runner->advance());
    }
  }
};

TEST_F(FileSaves, ThreeLinesDuringAWriteWriteTheFirstAndThenOnlyTheLast) {
  LogCapture log;
  // Must be in place before the first line is shown; otherwise the worker could finish day 1
  // before the next lines arrive, and nothing would have to wait.
  FileHolder hold(slot_path("Default").string());
  show_line(1);
  ASSERT_NE(file().running_save(), nullptr);
  EXPECT_EQ(file().running_save()->slot_name, "Default");
  show_line(2);
  show_line(3);
  // The autosave of day 2 was waiting when that of day 3 came, and was replaced by it. The running
  // job of day 1 is left alone, so three lines give two writes.
  ASSERT_EQ(file().waiting_saves().size(), 1u);
  EXPECT_EQ(day_of(file().waiting_saves()[0]->state), 3);

  hold.release();
  ASSERT_TRUE(wait_for_completions(2));
  // The extra frames give an unwanted third completion the time to show up before the exact
  // comparison.
  frames(3);
  EXPECT_EQ(completions, (std::vector<Completion>{{"Default", true, 0}, {"Default", true, 0}}));
  EXPECT_EQ(day_of(stored_state("Default")), 3);
  EXPECT_EQ(stored_info("Default").as_dict().get("day"), Value(3));
  EXPECT_EQ(log.count("[Narrative] Saved to slot \"Default\"."), 2u);
  // Each text line prepared a fresh capture; the third one is on disk.
  EXPECT_EQ(captures, 3);
  EXPECT_TRUE(near(thumbnail_colour("Default"), colour(3)));
  EXPECT_FALSE(file().has_pending_info("Default"));
}

TEST_F(FileSaves, AManualSaveBetweenAutosavesStaysQueuedAndIsWrittenInOrder) {
  FileHolder hold(slot_path("Default").string());
  show_line(1);
  // Queued while the day is still 1. The job carries the state of this moment, so the slot ends up
  // with day 1 although the day is already 3 when the worker gets to it.
  ASSERT_EQ(file().save_game("Save 1"), FileError::Ok);
  show_line(2);
  show_line(3);
  // Day 3 replaced the waiting autosave of day 2 but not the manual save in front of it. That
  // leaves Save 1 and then Default in the queue, two jobs and not three.
  const auto waiting = file().waiting_saves();
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_EQ(waiting[0]->slot_name, "Save 1");
  EXPECT_FALSE(waiting[0]->is_autosave);
  EXPECT_EQ(day_of(waiting[1]->state), 3);

  hold.release();
  ASSERT_TRUE(wait_for_completions(3));
  EXPECT_EQ(completions, (std::vector<Completion>{{"Default", true, 0}, {"Save 1", false, 0}, {"Default", true, 0}}));
  EXPECT_EQ(day_of(stored_state("Save 1")), 1);
  // The manual save made its slot the current one, so a save without a name goes there.
  EXPECT_EQ(run().current_slot_name, "Save 1");
  runner->variables().write("ZADRoute.day", Value(7));
  ASSERT_EQ(file().save_game(), FileError::Ok);
  ASSERT_TRUE(wait_for_completions(4));
  EXPECT_EQ(completions.back(), (Completion{"Save 1", false, 0}));
  EXPECT_EQ(day_of(stored_state("Save 1")), 7);
  EXPECT_EQ(store().latest_slot(), "Save 1");
}

TEST_F(FileSaves, SlotNamesThatCannotBeWrittenFailThroughSaveCompletedAndWriteNothing) {
  // A file where the slot's folder should be.
  fs::create_directories(dir().root());
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // first save is tried.
  std::ofstream(fs::path(dir().root()) / "Blocked") << "not a folder";
  struct Case {
    const char* slot;
    FileError error;
  };
  // The first two names contain a slash and are refused as names. The third is an acceptable name,
  // but its folder cannot be made where a plain file stands, so it fails as a write error.
  for (const Case& c : {Case{"../Escaped", FileError::InvalidParameter}, Case{"a/b", FileError::InvalidParameter},
                        Case{"Blocked", FileError::CantWrite}}) {
    SCOPED_TRACE(c.slot);
    completions.clear();
    LogCapture log;
    EXPECT_EQ(file().save_game(c.slot), FileError::Ok);  // queued: the outcome comes later
    ASSERT_TRUE(wait_for_completions(1));
    EXPECT_EQ(completions[0], (Completion{c.slot, false, static_cast<int>(c.error)}));
    EXPECT_TRUE(
        log.contains(std::string("WARNING: Failed to save slot '") + c.slot + "': " + file_error_name(c.error)));
    EXPECT_FALSE(log.contains("Saved to slot"));
    EXPECT_FALSE(file().has_pending_info(c.slot));
  }
  // The name "../Escaped" would resolve to a folder beside the saves root, so that is where a
  // stray write would appear.
  EXPECT_FALSE(fs::exists(fs::path(dir().root()).parent_path() / "Escaped"));
  // A failed save must not count anywhere: the slot is not listed, no latest slot is recorded and
  // the current slot does not move to it.
  EXPECT_TRUE(store().slot_names().empty());
  EXPECT_EQ(store().global_info(SaveFiles::LATEST_SLOT_KEY), Value());
  EXPECT_NE(run().current_slot_name, "Blocked");
}

TEST_F(FileSaves, SavingWithoutAThumbnailKeepsTheSlotsPicture) {
  ASSERT_EQ(file().save_game("Save 1", false, ThumbnailMode::TakeAndStore), FileError::Ok);
  ASSERT_TRUE(wait_for_completions(1));
  ASSERT_TRUE(near(thumbnail_colour("Save 1"), colour(1)));
  // The raw bytes are kept, not just the colour, so the comparison below also notices a picture
  // that was written again with different contents.
  const std::string picture = TempDir::read(slot_path("Save 1", SaveFiles::THUMBNAIL_FILE));

  runner->variables().write("ZADRoute.day", Value(4));
  ASSERT_EQ(file().save_game("Save 1", false, ThumbnailMode::None), FileError::Ok);
  ASSERT_TRUE(wait_for_completions(2));
  EXPECT_EQ(captures, 1);
  EXPECT_EQ(day_of(stored_state("Save 1")), 4);
  EXPECT_EQ(TempDir::read(slot_path("Save 1", SaveFiles::THUMBNAIL_FILE)), picture);
}

TEST_F(FileSaves, ThumbnailModesAndThePreparedMark) {
  // Looks at the newest job: the last one waiting or, when the queue is empty, the one being
  // written. One pixel is enough because a capture has a single colour, and nullopt means that the
  // job has no picture.
  auto job_colour = [&] {
    const auto waiting = file().waiting_saves();
    const game::SaveJob* job = waiting.empty() ? file().running_save() : waiting.back();
    EXPECT_NE(job, nullptr);
    return job && job->thumbnail ? std::optional<Color>(job->thumbnail->pixel(10, 10)) : std::nullopt;
  };
  // All four saves below go to this held slot. The first stays the running job and the other three
  // stay queued, so their pictures can be inspected in memory.
  FileHolder hold(slot_path("Save 1").string());

  file().prepare_save_thumbnail();  // capture 1
  EXPECT_TRUE(file().has_prepared_thumbnail());
  file().prepare_save_thumbnail();  // kept
  EXPECT_EQ(captures, 1);
  EXPECT_EQ(file().save_game("Save 1", false, ThumbnailMode::StoreOnly), FileError::Ok);
  EXPECT_TRUE(near(job_colour(), colour(1)));
  EXPECT_EQ(captures, 1);
  // StoreOnly used the prepared picture and left the mark set. The TakeAndStore further down is
  // what clears it.
  EXPECT_TRUE(file().has_prepared_thumbnail());
  // The job's picture is its own, never the runner's latest thumbnail.
  EXPECT_NE(file().running_save()->thumbnail.get(), store().latest_thumbnail().get());

  EXPECT_EQ(file().save_game("Save 1", false, ThumbnailMode::TakeAndStore), FileError::Ok);  // capture 2
  EXPECT_TRUE(near(job_colour(), colour(2)));
  EXPECT_FALSE(file().has_prepared_thumbnail());
  EXPECT_TRUE(near(store().latest_thumbnail()->pixel(0, 0), colour(2)));

  EXPECT_EQ(file().save_game("Save 1", false, ThumbnailMode::StoreOnly), FileError::Ok);  // not prepared: capture 3
  EXPECT_TRUE(near(job_colour(), colour(3)));
  EXPECT_FALSE(file().has_prepared_thumbnail());

  EXPECT_EQ(file().save_game("Save 1", false, ThumbnailMode::None), FileError::Ok);
  EXPECT_EQ(job_colour(), std::nullopt);
  EXPECT_EQ(captures, 3);

  file().prepare_save_thumbnail(true);  // capture 4
  file().reset_prepared_thumbnail();
  EXPECT_FALSE(file().has_prepared_thumbnail());
  ASSERT_NE(store().latest_thumbnail(), nullptr);  // the runner's latest stays
  // The capture is 1920 by 1080 and the thumbnail a quarter of that in each direction: 1920 / 4 =
  // 480.
  EXPECT_EQ(store().latest_thumbnail()->width(), 480);
  hold.release();
  ASSERT_TRUE(wait_for_completions(4));
}

TEST_F(FileSaves, APasswordSealsEverythingButTheThumbnail) {
  store().set_save_password("under the bed");
  ASSERT_EQ(file().save_game("Save 2", false, ThumbnailMode::TakeAndStore), FileError::Ok);
  ASSERT_TRUE(wait_for_completions(1));
  ASSERT_EQ(completions[0].error, 0);
  for (const fs::path& path :
       {slot_path("Save 2"), slot_path("Save 2", SaveFiles::INFO_FILE), fs::path(dir().global_info_path())}) {
    SCOPED_TRACE(path.string());
    const std::string bytes = TempDir::read(path);
    EXPECT_EQ(bytes.substr(0, 4), "ZADE");
    // A plain state file would contain this name as a key of its variables, so finding it here
    // would mean that the contents are readable without the password.
    EXPECT_EQ(bytes.find("ZADRoute"), std::string::npos);
  }
  // A PNG file starts with the byte 0x89 followed by the letters PNG, hence the offset of 1.
  EXPECT_EQ(TempDir::read(slot_path("Save 2", SaveFiles::THUMBNAIL_FILE)).substr(1, 3), "PNG");
  // The runner's store reads them back with the password.
  EXPECT_EQ(store().slot_info("Save 2").as_dict().get("day"), Value(1));
  EXPECT_EQ(store().latest_slot(), "Save 2");
  EXPECT_EQ(file().load_game("Save 2"), FileError::Ok);
}

TEST_F(FileSaves, SlotInfoTheLatestSlotRecordAndTheSavedNotification) {
  runner->variables().write("ZADRoute.day", Value(5));
  runner->variables().write("ZADRoute.is_night", Value(true));
  runner->variables().write("current_room_name", Value("apartment/kitchen/kitchen"));
  std::vector<Value> notices;
  store().saved.connect([&](const SlotSaved& notice) { notices.push_back(notice.to_value()); });
  // The extra entries are merged over the info built from the variables: the hallway given here
  // wins over the kitchen in current_room_name, and the unknown key "note" is added.
  ASSERT_EQ(file().save_game("Save 3", false, ThumbnailMode::None,
                             {{"room", Value("apartment/hallway/hallway")}, {"note", Value::list({1, 2})}}),
            FileError::Ok);
  // Until a frame delivers the completion, the info counts as pending and the saved notice is held
  // back. Both change together with the result, not when the save is asked for.
  EXPECT_TRUE(file().has_pending_info("Save 3"));
  EXPECT_TRUE(notices.empty());
  ASSERT_TRUE(wait_for_completions(1));

  const ValueDict info = stored_info("Save 3").as_dict();
  // The order matters too: "room" keeps its place between "day" and "datetime" although its value
  // was replaced, and the added key goes to the end.
  EXPECT_EQ(info.keys(), (std::vector<std::string>{"is_night", "day", "room", "datetime", "note"}));
  EXPECT_EQ(info.get("is_night"), Value(true));
  EXPECT_EQ(info.get("day"), Value(5));
  EXPECT_EQ(info.get("room"), Value("apartment/hallway/hallway"));
  EXPECT_EQ(info.get("note"), Value::list({1, 2}));
  EXPECT_EQ(store().global_info(SaveFiles::LATEST_SLOT_KEY), Value("Save 3"));
  EXPECT_EQ(store().latest_saved_slot(), "Save 3");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].as_dict().get("slot_name"), Value("Save 3"));
  EXPECT_EQ(notices[0].as_dict().get("is_autosave"), Value(false));
  EXPECT_EQ(notices[0].as_dict().get("slot_info"), Value(info));
  EXPECT_FALSE(file().has_pending_info("Save 3"));
  // The seen history stored itself under the saved slot's key, through the worker.
  ASSERT_TRUE(wait_until_written());
  EXPECT_TRUE(store().global_info("visited_event_history_content_Save 3").is_dict());
}

TEST_F(FileSaves, ASaveTheRunnerMakesItselfGetsItsInfoCompleted) {
  runner->variables().write("ZADRoute.day", Value(2));
  runner->variables().write("current_room_name", Value("apartment/bedroom/bedroom"));
  // No info is passed, so the day and the room in the slot's info have to be filled in from the
  // variables.
  ASSERT_EQ(store().save_slot("Save 4", false), SaveError::Ok);
  const ValueDict info = store().slot_info("Save 4").as_dict();
  EXPECT_EQ(info.get("day"), Value(2));
  EXPECT_EQ(info.get("room"), Value("apartment/bedroom/bedroom"));
  // The time of the save differs from run to run, so only the length of its text is compared.
  EXPECT_EQ(info.get("datetime").as_text().size(), 19u);
  EXPECT_EQ(run().current_slot_name, "Save 4");
}

// The store's own saves (a timeline's or a script's save_slot) take the game's one save path:
// written by the worker, whole, reported like the game's, and on disk when the store answers.
TEST_F(FileSaves, TheStoresOwnSavesGoThroughTheWorker) {
  ASSERT_TRUE(store().has_slot_writer());
  runner->variables().write("ZADRoute.day", Value(6));
  ASSERT_EQ(store().save_slot("Save 5", false, Value::dict({{"day", 6}})), SaveError::Ok);
  // No frame was stepped by the test since save_slot, so the completion arrived inside that call
  // and the files can be read at once.
  EXPECT_EQ(completions, (std::vector<Completion>{{"Save 5", false, 0}}));
  EXPECT_EQ(day_of(stored_state("Save 5")), 6);
  // Info that the caller passes is stored exactly as given; no room or datetime is added, unlike
  // for a save made without info.
  EXPECT_EQ(stored_info("Save 5"), Value::dict({{"day", 6}}));
  EXPECT_EQ(store().latest_slot(), "Save 5");

  fs::create_directories(dir().root());
  std::ofstream(fs::path(dir().root()) / "Blocked") << "not a folder";
  EXPECT_EQ(store().save_slot("Blocked"), SaveError::WriteFailed);
  EXPECT_NE(store().last_error_message().find("Blocked' is not a folder"), std::string::npos)
      << store().last_error_message();
}

TEST_F(FileSaves, TheStartTakesAutosavingOverAndAppliesTheTextSpeed) {
  // With the store's own handlers still connected, a text line could be saved twice, once by the
  // store and once by the game.
  EXPECT_FALSE(store().autosave_handlers_connected());
  EXPECT_FALSE(store().autosave_timer_running());
  EXPECT_EQ(store().autosave_mode(), AutosaveMode::OnText);
  EXPECT_EQ(run().current_slot_name, "Default");
  EXPECT_EQ(runner->seen_history().key(), "visited_event_history_content_Default");
  EXPECT_TRUE(file().is_started());

  // Only the game's own autosave writes: one job, one line.
  LogCapture log;
  show_line(1);
  EXPECT_NE(file().running_save(), nullptr);
  ASSERT_TRUE(wait_for_completions(1));
  frames(2);
  EXPECT_EQ(completions.size(), 1u);
  EXPECT_EQ(log.count("Saved to slot"), 1u);

  // Loading applies the saved text speed (global info first, then the runner's setting, then 1).
  ASSERT_EQ(store().set_global_info("text_speed", Value(0.25)), SaveError::Ok);
  ASSERT_EQ(file().load_game("Default"), FileError::Ok);
  EXPECT_DOUBLE_EQ(runner->text_speed(), 0.25);
  // An empty value in the global info counts as not set, so the next load falls back to the
  // runner's setting of 2.0.
  ASSERT_EQ(store().set_global_info("text_speed", Value()), SaveError::Ok);
  runner->set_setting("text_speed", Value(2.0));
  ASSERT_EQ(file().load_game("Default"), FileError::Ok);
  EXPECT_DOUBLE_EQ(runner->text_speed(), 2.0);
}

TEST_F(FileSaves, TheTitlesAutosaveDoesNothing) {
  store().set_autosave_enabled(false);
  LogCapture log;
  show_line(1);
  show_line(2);
  // With autosaving off, an autosave request is dropped but still answers Ok, both with and
  // without a slot name. The caller cannot tell from the result that nothing was queued.
  EXPECT_EQ(file().save_game("", true), FileError::Ok);
  EXPECT_EQ(file().save_game("Default", true, ThumbnailMode::TakeAndStore), FileError::Ok);
  EXPECT_EQ(file().running_save(), nullptr);
  EXPECT_TRUE(file().waiting_saves().empty());
  frames(5);
  EXPECT_TRUE(completions.empty());
  EXPECT_EQ(captures, 0);
  // Not even the save folder was made, so nothing reached the disk at all.
  EXPECT_FALSE(fs::exists(dir().root()));
  EXPECT_FALSE(log.contains("Saved to slot"));
}

TEST_F(FileSaves, SavesCompleteWhileTheTreeIsPaused) {
  // Completions are delivered while frames are stepped, so the service has to keep processing in a
  // paused tree. If it stopped, the wait below would run into its deadline.
  tree.set_paused(true);  // the pause menu is open
  ASSERT_EQ(file().save_game("Save 1"), FileError::Ok);
  ASSERT_TRUE(wait_for_completions(1));
  EXPECT_EQ(completions[0], (Completion{"Save 1", false, 0}));
  EXPECT_EQ(run().current_slot_name, "Save 1");
}

TEST_F(FileSaves, WithoutThreadsTheQueueDrainsOnTheMainLoop) {
  Worker::set_threads_available(false);
  LogCapture log;
  // The test steps no frames, so each save has to be written and reported within the call that
  // makes it. Nothing is left waiting to be replaced, which is why both autosaves of Default are
  // written here.
  show_line(1);
  EXPECT_EQ(file().save_game("Save 1"), FileError::Ok);
  show_line(2);
  // The switch is static, so it has to be put back or later tests in the same process would run
  // without threads.
  Worker::set_threads_available(true);
  EXPECT_EQ(file().running_save(), nullptr);
  EXPECT_TRUE(file().waiting_saves().empty());
  EXPECT_EQ(completions, (std::vector<Completion>{{"Default", true, 0}, {"Save 1", false, 0}, {"Default", true, 0}}));
  EXPECT_EQ(day_of(stored_state("Default")), 2);
}

TEST_F(FileSaves, ClosingTheWindowDuringAWriteWaitsForItAndWritesEveryQueuedSave) {
  // The autosave on closing is made only on the game screen, so that scene has to be the current
  // one.
  tree.change_scene(std::make_unique<game::GameManager>());
  frames(2);
  ASSERT_NE(dynamic_cast<game::GameManager*>(tree.current_scene()), nullptr);
  // Set once the scene has settled, so the test does not depend on what the game screen does to
  // the flag.
  store().set_autosave_enabled(true);

  FileHolder hold(slot_path("Default").string());
  show_line(1);
  EXPECT_EQ(file().save_game("Save 1"), FileError::Ok);
  EXPECT_EQ(file().save_game("Save 2"), FileError::Ok);
  runner->variables().write("ZADRoute.day", Value(9));
  tree.notify_all(Notification::WindowCloseRequest);
  // The close request queued an autosave of day 9 behind the two manual saves. One job running and
  // three waiting make the four completions expected below.
  ASSERT_EQ(file().waiting_saves().size(), 3u);
  EXPECT_EQ(file().waiting_saves()[2]->slot_name, "Default");
  // The closing autosave carries no picture of its own.
  EXPECT_EQ(file().waiting_saves()[2]->thumbnail, nullptr);

  // The program ends: the service leaves the tree while the first save is still held.
  hold.release_after(std::chrono::milliseconds(100));
  LogCapture log;
  Node* service = &file();
  // The node is destroyed within this statement, so the checks below use the store and the disk
  // and no longer call file().
  root()->remove_child(service).reset();
  EXPECT_EQ(completions, (std::vector<Completion>{
                             {"Default", true, 0}, {"Save 1", false, 0}, {"Save 2", false, 0}, {"Default", true, 0}}));
  EXPECT_EQ(log.count("Saved to slot"), 4u);
  EXPECT_EQ(day_of(stored_state("Default")), 9);
  EXPECT_TRUE(fs::exists(slot_path("Save 2", SaveFiles::INFO_FILE)));
  EXPECT_EQ(store().global_info(SaveFiles::LATEST_SLOT_KEY), Value("Default"));
}

TEST_F(FileSaves, BeingSentAwayAutosavesOnlyOnTheGameScreen) {
  for (Notification what : {Notification::FocusOut, Notification::ApplicationPaused, Notification::WindowCloseRequest,
                            Notification::FocusIn}) {
    tree.notify_all(what);
  }
  frames(3);
  EXPECT_TRUE(completions.empty());  // no game screen yet

  tree.change_scene(std::make_unique<game::GameManager>());
  frames(2);
  store().set_autosave_enabled(true);
  // Three notifications give two saves: losing focus and being paused each make one, and regaining
  // focus makes none. The first is already running when the second is queued, so it is not
  // replaced.
  for (Notification what : {Notification::FocusOut, Notification::ApplicationPaused, Notification::FocusIn}) {
    tree.notify_all(what);
  }
  ASSERT_TRUE(wait_for_completions(2));
  frames(3);
  EXPECT_EQ(completions, (std::vector<Completion>{{"Default", true, 0}, {"Default", true, 0}}));
  EXPECT_EQ(captures, 0);
}

// --- loading ---

TEST_F(FileSaves, LoadingASlotWithoutVariablesLoadsTheDefaultTree) {
  runner->variables().write("ZADRoute.day", Value(6));
  dir().write_slot_file("Old", SaveFiles::STATE_FILE, *Value::parse(R"({"timeline": null, "event_index": -1})"), "");
  dir().write_slot_file("Old", SaveFiles::INFO_FILE, *Value::parse(R"({"room": "apartment/office/office", "day": 2})"),
                        "");
  // Switched off so that the check after the load shows that loading turns autosaving on again.
  store().set_autosave_enabled(false);
  std::vector<std::pair<std::string, ValueDict>> loaded;
  file().game_loaded.connect([&](const std::string& slot, const ValueDict& info) { loaded.push_back({slot, info}); });

  ASSERT_EQ(file().load_game("Old"), FileError::Ok);
  // The state has no variables, so the day is the default 1, neither the 6 from before the load
  // nor the 2 in the info file. The room is the exception and is taken from the info.
  EXPECT_EQ(runner->get_variable("ZADRoute.day"), Value(1));
  EXPECT_EQ(runner->get_variable("current_room_name"), Value("apartment/office/office"));
  EXPECT_EQ(runner->variables().tree().as_dict().get("ZADRoute"),
            runner->default_variables().as_dict().get("ZADRoute"));
  EXPECT_EQ(run().current_slot_name, "Old");
  EXPECT_TRUE(store().autosave_enabled());
  EXPECT_EQ(runner->seen_history().key(), "visited_event_history_content_Old");
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].first, "Old");
  EXPECT_EQ(loaded[0].second.get("room"), Value("apartment/office/office"));
  // The stored state was patched.
  const ValueDict patched = stored_state("Old").as_dict();
  EXPECT_TRUE(patched.get("variables").is_dict());
  EXPECT_EQ(patched.get("manual_advance"), Value::dict({{"enabled", true}, {"temp_disabled", false}}));
}

TEST_F(FileSaves, LoadingWhatIsNotThere) {
  LogCapture log;
  EXPECT_EQ(file().load_game("Save 9"), FileError::NotFound);
  // The whole log is compared, so a missing slot must give this one warning and nothing else.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"WARNING: Tried loading missing save slot 'Save 9'."}));
  // Without a name: the current slot, which has never been saved.
  log.clear();
  EXPECT_EQ(file().load_game(), FileError::NotFound);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"WARNING: Tried loading missing save slot 'Default'."}));
}

TEST_F(FileSaves, ACorruptedSlotFileGivesItsErrorAndTheGameGoesOn) {
  ASSERT_EQ(file().save_game("Save 1"), FileError::Ok);
  ASSERT_TRUE(wait_for_completions(1));
  // The JSON breaks off in the middle of a value, so the file exists but cannot be parsed.
  std::ofstream(slot_path("Save 1"), std::ios::trunc) << "{\"variables\": {\"ZADRoute\": ";
  runner->variables().write("ZADRoute.day", Value(3));
  runner->variables().write("current_room_name", Value("apartment/kitchen/kitchen"));
  // The save made Save 1 the current slot. Moving back to Default lets the check below notice a
  // failed load that still changes the slot.
  run().current_slot_name = "Default";
  const std::string key = runner->seen_history().key();
  int loads = 0;
  file().game_loaded.connect([&](const std::string&, const ValueDict&) { ++loads; });

  LogCapture log;
  EXPECT_EQ(file().load_game("Save 1"), FileError::Corrupt);
  EXPECT_TRUE(log.contains("ERROR: Failed to load slot 'Save 1': damaged file"));
  // The file has to be read completely before anything is applied: a damaged slot must leave the
  // variables, the current slot and the history key as they were, and must not raise game_loaded.
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(runner->get_variable("ZADRoute.day"), Value(3));
  EXPECT_EQ(runner->get_variable("current_room_name"), Value("apartment/kitchen/kitchen"));
  EXPECT_EQ(run().current_slot_name, "Default");
  EXPECT_EQ(runner->seen_history().key(), key);

  // The game goes on: the next save writes the slot whole again and loads.
  ASSERT_EQ(file().save_game("Save 1"), FileError::Ok);
  ASSERT_TRUE(wait_for_completions(2));
  EXPECT_EQ(completions[1].error, 0);
  EXPECT_EQ(file().load_game("Save 1"), FileError::Ok);
  EXPECT_EQ(loads, 1);
}

TEST_F(FileSaves, ALoadRightAfterASaveReadsThatSave) {
  FileHolder hold(slot_path("Default").string());
  show_line(1);  // an autosave being written
  runner->variables().write("ZADRoute.day", Value(5));
  ASSERT_EQ(file().save_game("Save 1"), FileError::Ok);
  // Day 8 is in no save and day 1 belongs to the autosave, so the 5 found after the load can only
  // come from the job of Save 1.
  runner->variables().write("ZADRoute.day", Value(8));
  // load_game blocks the main loop until the queue is empty, so the lock has to be let go from
  // another thread.
  hold.release_after(std::chrono::milliseconds(50));
  // No frame has passed: the load waits for the queue before it reads the slot.
  EXPECT_EQ(file().load_game("Save 1"), FileError::Ok);
  EXPECT_EQ(runner->get_variable("ZADRoute.day"), Value(5));
  EXPECT_EQ(completions, (std::vector<Completion>{{"Default", true, 0}, {"Save 1", false, 0}}));
}

TEST_F(FileSaves, TheSlotsSeenHistoryTravelsWithTheWorkerAndAResetIsNotUndone) {
  runner->seen_history().mark_visited("story/a.timeline0");
  ASSERT_EQ(file().save_game("Save 1"), FileError::Ok);
  ASSERT_TRUE(wait_for_completions(1));
  // The completion handed the history over; it is on its way, not yet on disk.
  EXPECT_TRUE(file().has_writes_pending());
  ASSERT_TRUE(wait_until_written());
  EXPECT_EQ(store().global_info("visited_event_history_content_Save 1"), Value::dict({{"story/a.timeline0", true}}));

  ASSERT_EQ(file().save_game("Save 1"), FileError::Ok);
  ASSERT_TRUE(wait_for_completions(2));
  // The second completion handed the old history to the worker again. The reset comes after it and
  // has to win, so the stored dictionary ends up empty instead of holding the visited timeline.
  file().reset_visited_history_for_slot("Save 1");  // a new game in that slot
  ASSERT_TRUE(wait_until_written());
  EXPECT_EQ(store().global_info("visited_event_history_content_Save 1"), Value(ValueDict()));
}

TEST_F(FileSaves, ASaveRestoresTheRoomAndTheVariables) {
  runner->variables().write("current_room_name", Value("apartment/living_room/living_room"));
  runner->variables().write("current_music", Value("music/night.ogg"));
  runner->variables().write("ZADRoute.day", Value(4));
  ASSERT_EQ(file().save_game("Save 1"), FileError::Ok);
  ASSERT_TRUE(wait_for_completions(1));
  // The live state is cleared and another room is set, so the values checked below can only come
  // from the slot.
  runner->clear_state();
  runner->variables().write("current_room_name", Value("apartment/hallway/hallway"));

  ASSERT_EQ(file().load_game("Save 1"), FileError::Ok);
  EXPECT_EQ(runner->get_variable("current_room_name"), Value("apartment/living_room/living_room"));
  EXPECT_EQ(runner->get_variable("current_music"), Value("music/night.ogg"));
  EXPECT_EQ(runner->get_variable("ZADRoute.day"), Value(4));
}

}  // namespace
}  // namespace zad::testing
