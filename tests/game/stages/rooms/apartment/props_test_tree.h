#pragma once
// PropsTestTree: the story test tree with the variables the story-driven props read, the services
// started, log lines captured, and helpers to write the images and sounds they load.

#include <filesystem>
#include <string>

#include "engine/audio/test_sounds.h"
#include "engine/files/image_io.h"
#include "engine/render/texture.h"
#include "game/story_test_tree.h"

namespace zad::testing {

class PropsTestTree : public StoryTestTree {
protected:
  static constexpr const char* PROPS_VARIABLES = R"({
    "current_room_name": "apartment/bedroom/bedroom",
    "current_route": "zad",
    "current_music": "",
    "current_music_mute": false,
    "quest_state": "",
    "ZADRoute": {
      "day": 1, "is_night": false, "flashlight_active": false,
      "RoomDesign": {"office_style": ""},
      "ZADInteractions": {"attached_sticky_notes": false},
      "SceneState": {"unpacked": {"kitchen": false, "kitchen_corner": false}},
      "Night6InteractedObjects": {"night6_lamp": "", "night6_clock": "", "night6_sofa": "", "night6_tv": ""}
    }
  })";

  PropsTestTree() {
    runner->variables().set_default_tree(*Value::parse(PROPS_VARIABLES));
    start_services();
    frames(1);
  }

  void set_variable(const std::string& path, const Value& value) {
    ASSERT_TRUE(runner->variables().write(path, value)) << path;
  }
  void write_sound(const std::string& path, double seconds = 0.5, bool loop = false) {
    const auto bytes = make_wav(seconds, 22050, 1, loop);
    write_content(path, std::string(bytes.begin(), bytes.end()));
  }
  void write_image(const std::string& path) {
    std::filesystem::create_directories((content.path() / path).parent_path());
    ASSERT_TRUE(save_png(*Texture::filled(8, 8, {1, 1, 1, 1}), (content.path() / path).string()));
    loader.clear_cache();
  }
  // The content path of a texture ("" for none).
  static std::string path_of(const std::shared_ptr<Texture>& texture) {
    return texture ? texture->resource_path() : std::string();
  }

  LogCapture log;
};

}  // namespace zad::testing
