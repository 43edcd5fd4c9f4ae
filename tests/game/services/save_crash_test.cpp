// A crash at any moment leaves every slot file either old or new: a child process plays lines as
// fast as it can (an autosave of the default slot on each, a manual save now and then) and is
// killed with SIGKILL at a random moment of the burst, many times over the same data directory;
// afterwards every slot reads and loads, its info matches its state, and what the kills cut
// short is cleared away at the next start. The child is this test program started afresh (a copy
// made by fork alone could inherit locks other threads of the parent held).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/scene_tree.h"
#include "engine/files/atomic_write.h"
#include "engine/files/data_dir.h"
#include "engine/files/value_file.h"
#include "game/services/file_saves_fixture.h"

extern char** environ;

namespace zad::testing {
namespace {

namespace fs = std::filesystem;

constexpr int RUNS = 120;
constexpr const char* LINES = "one\ntwo\nthree\nfour\nfive\nsix\n";
constexpr const char* DATA_ENV = "ZAD_SAVE_CRASH_DATA";
constexpr const char* RUN_ENV = "ZAD_SAVE_CRASH_RUN";
constexpr const char* READY_ENV = "ZAD_SAVE_CRASH_READY";

// The child: its own tree and services on the given data directory. It says it is ready once
// its first save is on disk, then shows lines until it is killed.
[[noreturn]] void play_until_killed(const std::string& data_dir, int run, const std::string& ready_file) {
  log::set_console_enabled(false);
  DataDir::set_override(data_dir);
  register_game_test_types();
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
  bool ready = false;
  game::file().save_completed.connect([&](const std::string&, bool, int) {
    if (!ready) std::ofstream(ready_file) << "ready";
    ready = true;
  });
  runner->saves().set_autosave_enabled(true);
  for (int line = 0;; ++line) {
    runner->variables().write("ZADRoute.day", Value(line));
    runner->variables().write("ZADRoute.notes", Value::list({run, line, std::string(line % 50, 'x')}));
    if (!runner->is_running() || !runner->advance()) runner->start("lines");
    if (line % 9 == 0) (void)game::file().save_game("Save " + std::to_string(line % 4));
    tree.step();
  }
}

TEST(SaveCrashChild, PlaysUntilKilled) {
  const char* data = std::getenv(DATA_ENV);
  if (!data) GTEST_SKIP() << "started by SaveCrashTest only";
  play_until_killed(data, std::atoi(std::getenv(RUN_ENV)), std::getenv(READY_ENV));
}

// Starts this program again as the child of one run.
pid_t start_child(const std::string& data_dir, int run, const std::string& ready_file) {
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e) env_text.emplace_back(*e);
  env_text.push_back(std::string(DATA_ENV) + "=" + data_dir);
  env_text.push_back(std::string(RUN_ENV) + "=" + std::to_string(run));
  env_text.push_back(std::string(READY_ENV) + "=" + ready_file);
  std::vector<char*> env;
  for (auto& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  std::string program = fs::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=SaveCrashChild.PlaysUntilKilled";
  char* argv[] = {program.data(), filter.data(), nullptr};
  const pid_t child = fork();
  if (child == 0) {
    execve(program.c_str(), argv, env.data());
    _exit(127);
  }
  return child;
}

class SaveCrashTest : public FileSavesTest {
protected:
  SaveCrashTest() { add_timeline("lines", LINES); }
};

TEST_F(SaveCrashTest, SlotsKilledDuringABurstOfAutosavesAllLoad) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delay_ms(0, 60);
  TempDir signals;
  for (int run = 0; run < RUNS; ++run) {
    const std::string ready = (signals.path() / ("ready" + std::to_string(run))).string();
    const pid_t child = start_child(data.str(), run, ready);
    ASSERT_GT(child, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(ready) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const bool started = fs::exists(ready);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(started) << "run " << run << " never saved";
    ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << " ended before it was killed";
  }

  // Temporary files left behind are writes the kill cut short.
  int cut_short = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir().root())) {
    if (entry.path().filename().string().find(".tmp") != std::string::npos) ++cut_short;
  }
  RecordProperty("writes_cut_short", cut_short);

  dir().remove_stale_files();
  remove_stale_temp_files(data.str());
  for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
  }

  const std::vector<std::string> slots = store().slot_names();
  ASSERT_FALSE(slots.empty());
  EXPECT_NE(std::find(slots.begin(), slots.end(), "Default"), slots.end());
  for (const std::string& slot : slots) {
    SCOPED_TRACE(slot);
    auto state = dir().read_slot_file(slot, SaveFiles::STATE_FILE, "");
    ASSERT_TRUE(state.ok()) << state.message;
    EXPECT_TRUE(state->as_dict().get("variables").is_dict());
    // A slot is switched whole: its info describes exactly the state beside it.
    auto info = dir().read_slot_file(slot, SaveFiles::INFO_FILE, "");
    ASSERT_TRUE(info.ok()) << info.message;
    EXPECT_EQ(info->as_dict().get("day"),
              state->as_dict().get("variables").as_dict().get("ZADRoute").as_dict().get("day"));
    if (fs::exists(slot_path(slot, SaveFiles::THUMBNAIL_FILE))) {
      EXPECT_TRUE(dir().read_thumbnail(slot).ok());
    }
    LogCapture log;
    EXPECT_EQ(file().load_game(slot), FileError::Ok);
    EXPECT_FALSE(log.contains("ERROR"));
  }
  // The latest-slot record, once there is one (it is written last, so a slow run may be killed
  // before any job got that far), names a slot that exists.
  const Value latest = store().global_info(SaveFiles::LATEST_SLOT_KEY);
  if (!latest.is_null()) {
    EXPECT_NE(std::find(slots.begin(), slots.end(), latest.as_text()), slots.end()) << latest.as_text();
  }
}

}  // namespace
}  // namespace zad::testing
