#pragma once
// A runner in a headless tree whose data directory is a fresh temporary folder, for the save
// store and seen-history tests. Timelines get storage paths, so their lines have seen-event keys.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/files/data_dir.h"
#include "engine/files/encrypted_file.h"
#include "narrative/history/seen_history.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"
#include "support/headless_tree.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zad::testing {

class SaveTest : public HeadlessTree {
protected:
  SaveTest() {
    DataDir::set_override(data.str());
    EncryptedFile::reset_caches();  // the salt of an earlier test's folder must not stay
    runner = add<DialogueRunner>("DialogueRunner");
    runner->variables().set_default_tree(
        *Value::parse(R"({"ZADRoute": {"day": 1, "relationship": 0, "is_night": false}, "current_room_name": ""})"));
    runner->set_text_speed(0.0);
    runner->saves().set_save_password("");
    runner->saves().set_default_slot_name("Default");
    frames(1);
  }
  ~SaveTest() override {
    DataDir::set_override("");
    EncryptedFile::reset_caches();
  }

  // A timeline with a storage path ("story/<name>.timeline"), added to the runner's library.
  std::shared_ptr<Timeline> timeline(const std::string& name, const std::string& source) {
    auto t = Timeline::from_file(name, "story/" + name + ".timeline", name + ".timeline",
                                 [source] { return std::optional<std::string>(source); });
    runner->timelines().add(t);
    return t;
  }
  std::filesystem::path saves_dir() const { return data.path() / "narrative" / "saves"; }
  SaveStore& store() { return runner->saves(); }
  SeenHistory& history() { return runner->seen_history(); }

  LogCapture logs;
  TempDir data;
  DialogueRunner* runner = nullptr;
};

}  // namespace zad::testing
