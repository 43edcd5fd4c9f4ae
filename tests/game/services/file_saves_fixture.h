#pragma once
// FileSavesTest: the game's services on a headless tree with a data directory of the test's own,
// a viewport capture that paints each capture in a new colour (so a thumbnail tells which capture
// it came from), every save_completed recorded, and ways to hold the save worker on a file.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/encrypted_file.h"
#include "engine/files/file_lock.h"
#include "engine/files/value_file.h"
#include "engine/render/texture.h"
#include "game/game_test_tree.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "game/services/services.h"
#include "narrative/history/seen_history.h"
#include "narrative/saves/save_store.h"
#include "support/log_capture.h"

namespace zad::testing {

// Holds the lock of one file on a thread of its own, so the save worker stops when it reaches
// that file ("a save is being written") while the main loop goes on.
class FileHolder {
public:
  explicit FileHolder(std::string path) {
    _thread = std::thread([this, path = std::move(path)] {
      FileLock lock(path);
      std::unique_lock guard(_mutex);
      _held = true;
      _changed.notify_all();
      _changed.wait(guard, [this] { return _release; });
    });
    std::unique_lock guard(_mutex);
    _changed.wait(guard, [this] { return _held; });
  }
  ~FileHolder() { release(); }
  FileHolder(const FileHolder&) = delete;
  FileHolder& operator=(const FileHolder&) = delete;

  void release() {
    {
      std::lock_guard guard(_mutex);
      _release = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
  }
  // Lets go from the holder's thread after `delay`, without the main loop's help.
  void release_after(std::chrono::milliseconds delay) {
    std::thread([this, delay] {
      std::this_thread::sleep_for(delay);
      {
        std::lock_guard guard(_mutex);
        _release = true;
      }
      _changed.notify_all();
    }).detach();
  }

private:
  std::thread _thread;
  std::mutex _mutex;
  std::condition_variable _changed;
  bool _held = false;
  bool _release = false;
};

// The colour of the n-th capture.
inline Color capture_colour(int n) { return Color((n * 37 % 255) / 255.0, (n * 91 % 255) / 255.0, 0.5, 1.0); }

struct Completion {
  std::string slot;
  bool is_autosave = false;
  int error = 0;
  bool operator==(const Completion&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Completion& c) {
  return os << "{" << c.slot << ", " << (c.is_autosave ? "auto" : "manual") << ", " << c.error << "}";
}

class FileSavesTest : public GameTestTree {
protected:
  FileSavesTest() {
    EncryptedFile::reset_caches();  // the salt of an earlier test's folder must not stay
    runner->saves().set_save_password("");
    runner->saves().set_default_slot_name("Default");
    start_services();
    frames(1);  // File's delayed start
    file().set_viewport_capture([this] {
      ++captures;
      return Texture::filled(1920, 1080, colour(captures));
    });
    file().save_completed.connect([this](const std::string& slot, bool is_autosave, int error) {
      completions.push_back({slot, is_autosave, error});
    });
  }
  ~FileSavesTest() override {
    // Saves still queued are written when the nodes go, after this fixture's members are gone.
    if (game::has_game_services()) game::file().save_completed.disconnect_all();
    EncryptedFile::reset_caches();
  }

  game::File& file() { return game::file(); }
  game::Global& run() { return game::global(); }
  SaveStore& store() { return runner->saves(); }
  SaveFiles dir() { return store().files(); }
  std::filesystem::path slot_path(const std::string& slot, const char* file_name = SaveFiles::STATE_FILE) {
    return std::filesystem::path(dir().root()) / slot / file_name;
  }

  static Color colour(int n) { return capture_colour(n); }

  // Steps frames (each one delivers finished saves) until `count` completions have arrived.
  bool wait_for_completions(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (completions.size() < count && std::chrono::steady_clock::now() < deadline) {
      frames(1);
      if (completions.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return completions.size() >= count;
  }

  // Steps frames until the worker has nothing left to write.
  bool wait_until_written() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto busy = [&] { return file().has_writes_pending(); };
    frames(1);
    while (busy() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      frames(1);
    }
    return !busy();
  }

  Value stored_state(const std::string& slot) {
    auto read = dir().read_slot_file(slot, SaveFiles::STATE_FILE, store().save_password());
    return read ? *read : Value();
  }
  Value stored_info(const std::string& slot) {
    auto read = dir().read_slot_file(slot, SaveFiles::INFO_FILE, store().save_password());
    return read ? *read : Value();
  }
  // The colour of the slot's thumbnail file, or nullopt when it has none that reads.
  std::optional<Color> thumbnail_colour(const std::string& slot) {
    auto image = dir().read_thumbnail(slot);
    if (!image || !*image) return std::nullopt;
    EXPECT_EQ((*image)->width(), 480);
    EXPECT_EQ((*image)->height(), 270);
    return (*image)->pixel(240, 135);
  }
  static bool near(const std::optional<Color>& a, const Color& b) {
    return a && std::abs(a->r - b.r) < 0.02 && std::abs(a->g - b.g) < 0.02 && std::abs(a->b - b.b) < 0.02;
  }

  int64_t day_of(const Value& state) {
    return state.as_dict().get("variables").as_dict().get("ZADRoute").as_dict().get("day").as_int(-1);
  }

  int captures = 0;
  std::vector<Completion> completions;
};

}  // namespace zad::testing
