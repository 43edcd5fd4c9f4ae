#pragma once
// RoomInteractionTestTree: the story test tree with the variables that clickable areas and doors
// read, the services started, and helpers to build areas with a rectangle shape and a sprite, to
// move the pointer and click, and to end the running timeline.

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/test_sounds.h"
#include "engine/files/image_io.h"
#include "engine/picking/collision_shape_2d.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"
#include "game/story_test_tree.h"

namespace zad::testing {

class RoomInteractionTestTree : public StoryTestTree {
protected:
  static constexpr const char* ROOM_VARIABLES = R"({
    "current_room_name": "apartment/hallway/hallway",
    "current_route": "zad",
    "current_music": "",
    "current_music_mute": false,
    "quest_state": "",
    "ZADRoute": {
      "day": 1, "is_night": false, "flashlight_active": false, "block_default_interactions": false,
      "relationship": 0, "zad_choices_counter": 0,
      "Temporary": {"night6_exit_door_clicks": 0},
      "SceneState": {"hallway_wc_door": false, "hallway_wc_door_2": false, "night6_cannot_go_to_wc": false},
      "TimelineConditions": {
        "first": false, "second": false, "third": false,
        "day2_no_kitchen": false, "hallway_day2_can_go_outside": false, "day4_leave_house_not_yet": false,
        "day5_can_exit_apartment": false, "night6_exit_door": false, "good_end_exit_door": false,
        "bad_end_exit": false
      }
    }
  })";

  RoomInteractionTestTree() {
    runner->variables().set_default_tree(*Value::parse(ROOM_VARIABLES));
    start_services();
    frames(1);
  }

  // An area of type T named `name` with a rectangle shape centred on `centre` and, when asked, a
  // sprite child "Sprite"; `configure` runs before it enters the tree under `parent` (the root by
  // default), as a scene file's properties would.
  template <class T>
  T* make_area(const std::string& name, Vector2 centre, Vector2 size = {200, 200}, bool with_sprite = true,
               Node* parent = nullptr, const std::function<void(T&)>& configure = {}) {
    auto area = std::make_unique<T>();
    area->set_name(name);
    auto* shape = area->template make_child<CollisionShape2D>("Shape");
    shape->size = size;
    shape->position = centre;
    if (with_sprite) area->template make_child<Sprite2D>("Sprite")->position = centre;
    if (configure) configure(*area);
    return (parent ? parent : root())->add_child(std::move(area));
  }

  // The outline parameter of an area's child sprite (-1 when it has no shader material).
  static double outline_of(const Node* area, const std::string& sprite = "Sprite") {
    auto* s = dynamic_cast<Sprite2D*>(area->get_node(sprite));
    auto* shader = s ? dynamic_cast<ShaderMaterial*>(s->material.get()) : nullptr;
    return shader ? shader->param_real("outline_thickness", -1.0) : -1.0;
  }

  void hover(Vector2 pos) {
    mouse_move(pos);
    frames(1);
  }
  // Press and release at the pointer's place, a frame apart.
  void click(Vector2 pos) {
    mouse_button(pos, true);
    frames(1);
    mouse_button(pos, false);
    frames(1);
  }
  void set_variable(const std::string& path, const Value& value) {
    ASSERT_TRUE(runner->variables().write(path, value)) << path;
  }
  void set_condition(const std::string& name, bool on = true) {
    set_variable("ZADRoute.TimelineConditions." + name, Value(on));
  }
  // Content files the areas load: a short sound, a small image.
  void write_sound(const std::string& path, double seconds = 0.3) {
    const auto bytes = make_wav(seconds);
    write_content(path, std::string(bytes.begin(), bytes.end()));
  }
  void write_image(const std::string& path) {
    std::filesystem::create_directories((content.path() / path).parent_path());
    ASSERT_TRUE(save_png(*Texture::filled(8, 8, {1, 1, 1, 1}), (content.path() / path).string()));
    loader.clear_cache();
  }

  // Ends the running timeline at once, as its last line would.
  void end_timeline() {
    runner->end_timeline(true);
    frames(1);
  }

  LogCapture log;
};

}  // namespace zad::testing
