// A crash at any moment leaves every slot file either old or new: a child process plays lines as
// fast as it can (an autosave of the default slot on each, a manual save now and then) and is
// killed with SIGKILL at a random moment, many times over the same data directory; afterwards
// every slot reads and loads.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/scene_tree.h"
#include "engine/files/data_dir.h"
#include "engine/files/value_file.h"
#include "game/services/file_saves_fixture.h"

namespace zad::testing {
namespace {

namespace fs = std::filesystem;

constexpr int RUNS = 40;
constexpr const char* LINES = "one\ntwo\nthree\nfour\nfive\nsix\n";

// The child: its own tree and services on the given data directory; never returns.
[[noreturn]] void play_until_killed(const std::string& data_dir, int run) {
  log::set_console_enabled(false);
  DataDir::set_override(data_dir);
  {
    SceneTree tree(std::make_unique<FixedStepClock>(1.0 / 60.0));
    auto* runner = tree.root()->make_child<DialogueRunner>("DialogueRunner");
    runner->variables().set_default_tree(*Value::parse(
        R"({"current_room_name": "apartment/hallway/hallway", "ZADRoute": {"day": 1, "is_night": false, "notes": []}})"));
    runner->set_text_speed(0.0);
    runner->timelines().add(Timeline::from_source("lines", LINES));
    auto services = game::create_game_services(tree, runner);
    tree.step();
    int captures = 0;
    game::file().set_viewport_capture([&] { return Texture::filled(1920, 1080, capture_colour(++captures)); });
    runner->saves().set_autosave_enabled(true);
    for (int line = 0;; ++line) {
      runner->variables().write("ZADRoute.day", Value(line));
      runner->variables().write("ZADRoute.notes", Value::list({run, line, std::string(line % 50, 'x')}));
      if (!runner->is_running() || !runner->advance()) runner->start("lines");
      if (line % 9 == 0) game::file().save_game("Save " + std::to_string(line % 4));
      tree.step();
    }
  }
}

class SaveCrashTest : public FileSavesTest {
protected:
  SaveCrashTest() { add_timeline("lines", LINES); }
};

TEST_F(SaveCrashTest, SlotsKilledDuringABurstOfAutosavesAllLoad) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delay_ms(5, 80);
  for (int run = 0; run < RUNS; ++run) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) play_until_killed(data.str(), run);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << " ended before it was killed";
  }

  // Temporary files left behind are writes the kill cut short.
  int cut_short = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir().root())) {
    if (entry.path().filename().string().find(".tmp") != std::string::npos) ++cut_short;
  }
  RecordProperty("writes_cut_short", cut_short);

  const std::vector<std::string> slots = store().slot_names();
  ASSERT_FALSE(slots.empty());
  EXPECT_NE(std::find(slots.begin(), slots.end(), "Default"), slots.end());
  for (const std::string& slot : slots) {
    SCOPED_TRACE(slot);
    auto state = dir().read_slot_file(slot, SaveFiles::STATE_FILE, "");
    ASSERT_TRUE(state.ok()) << state.message;
    EXPECT_TRUE(state->as_dict().get("variables").is_dict());
    // Info and thumbnail come after the state: a first save killed in between has none yet.
    auto info = dir().read_slot_file(slot, SaveFiles::INFO_FILE, "");
    EXPECT_TRUE(info.ok() || info.error == FileError::NotFound) << info.message;
    if (fs::exists(slot_path(slot, SaveFiles::THUMBNAIL_FILE))) {
      EXPECT_TRUE(dir().read_thumbnail(slot).ok());
    }
    LogCapture log;
    EXPECT_EQ(file().load_game(slot), FileError::Ok);
    EXPECT_FALSE(log.contains("ERROR"));
  }
  // The latest-slot record names a slot that exists.
  const std::string latest = store().global_info(SaveFiles::LATEST_SLOT_KEY).as_text();
  EXPECT_NE(std::find(slots.begin(), slots.end(), latest), slots.end()) << latest;
}

}  // namespace
}  // namespace zad::testing
