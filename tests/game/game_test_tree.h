#pragma once
// GameTestTree: a headless tree with what the game's start gives the real run: a content folder
// of the test's own (scenes are written into it), a resource loader, the null audio server, a
// dialogue runner with a small story, and the eight services created as the app creates them.

#include <memory>
#include <string>

#include "engine/audio/audio_server.h"
#include "engine/audio/audio_types.h"
#include "engine/files/content_fs.h"
#include "engine/files/data_dir.h"
#include "engine/resources/resource_loader.h"
#include "engine/text/text_types.h"
#include "engine/ui/ui_types.h"
#include "game/game_types.h"
#include "game/services/services.h"
#include "narrative/narrative_types.h"
#include "narrative/runner/dialogue_runner.h"
#include "support/headless_tree.h"
#include "support/temp_dir.h"

namespace zad::testing {

inline void register_game_test_types() {
  static const bool done = [] {
    register_text_types();
    register_ui_types();
    register_audio_types();
    register_narrative_types();
    game::register_game_types();
    return true;
  }();
  (void)done;
}

class GameTestTree : public HeadlessTree {
protected:
  static constexpr const char* VARIABLES = R"({
    "current_room_name": "",
    "current_music": "",
    "current_music_mute": false,
    "ZADRoute": {"day": 1, "is_night": false, "flashlight_active": false}
  })";

  GameTestTree() {
    register_game_test_types();
    // Records and saves go to the test's own data directory, never into the home.
    DataDir::set_override(data.str());
    fs.unmount_all();
    fs.mount(content.str(), true);
    loader.make_current();
    runner = add<DialogueRunner>("DialogueRunner");
    runner->variables().set_default_tree(*Value::parse(VARIABLES));
    runner->set_text_speed(0.0);
  }

  ~GameTestTree() override {
    // The nodes go first, while the audio server and the loader they use still exist.
    while (root()->child_count() > 0) root()->remove_child(root()->child(root()->child_count() - 1));
    DataDir::set_override("");
  }

  // Creates the services the way the app does (the runner first, then the eight in order).
  void start_services() { services = game::create_game_services(tree, runner); }

  // A scene file under the test content, by its content path.
  void write_content(const std::string& path, const std::string& text) {
    content.write(path, text);
    loader.clear_cache();
    loader.reload_identifiers();
  }

  void add_timeline(const std::string& name, std::string_view source) {
    runner->timelines().add(Timeline::from_source(name, source));
  }

  TempDir content;
  TempDir data;
  ContentFS fs;
  ResourceLoader loader{&fs};
  AudioServer audio;
  DialogueRunner* runner = nullptr;
  std::unique_ptr<game::GameServices> services;
};

}  // namespace zad::testing
