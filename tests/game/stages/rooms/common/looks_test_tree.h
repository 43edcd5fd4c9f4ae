/*
 * Prepares a story tree in which the overlay, sky, night tint and filter nodes can be tested. The
 * constructor installs default variables and then starts the services; the add helpers assemble a
 * node while they still own it and hand it to the root, returning a plain pointer to a node the
 * tree now owns. The readers find children by the names the builders gave them, so both sides must
 * change together.
 */
#pragma once
// LooksTestTree: the story test tree with the four variables the time-of-day looks read, and
// helpers to build each look node the way its scene does (children in place before it enters).

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene2d/color_rect.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/scene2d/texture_rect.h"
#include "engine/ui/label.h"
#include "game/stages/main_scene/apartment_filter.h"
#include "game/stages/main_scene/night_canvas_modulate.h"
#include "game/stages/rooms/common/day_overlay.h"
#include "game/stages/rooms/common/night_overlay.h"
#include "game/stages/rooms/common/sky.h"
#include "game/story_test_tree.h"

namespace zad::testing {

class LooksTestTree : public StoryTestTree {
protected:
  // Dotted paths follow this nesting: ZADRoute.SceneState.dull_weather reaches the flag inside the
  // two inner objects. A test starts on day 1 with night, evening and dull weather all off.
  static constexpr const char* LOOKS_VARIABLES = R"({
    "current_room_name": "", "current_route": "zad", "current_music": "", "current_music_mute": false,
    "quest_state": "",
    "ZADRoute": {
      "day": 1, "is_night": false, "is_evening": false, "flashlight_active": false,
      "relationship": 0, "zad_choices_counter": 0,
      "SceneState": {"dull_weather": false},
      "RoomDesign": {"temperature": ""},
      "TimelineConditions": {}
    }
  })";

  static inline const Color NIGHT_TINT{0.3, 0.35, 0.6, 1.0};

  LooksTestTree() {
    // The parse result is dereferenced directly, so LOOKS_VARIABLES must stay valid JSON. The
    // defaults go in before the services start, so a service that reads a variable while starting
    // finds them.
    runner->variables().set_default_tree(*Value::parse(LOOKS_VARIABLES));
    start_services();
  }

  // The node is still outside the tree and belongs to the caller, who can add children and
  // settings before handing it on.
  template <class T>
  static std::unique_ptr<T> make(const std::string& name) {
    auto node = std::make_unique<T>();
    node->set_name(name);
    return node;
  }

  // Pass an overlay of your own to preset its fields; the default is a plain one. The rays' name
  // and _godrays must agree, as godrays_of looks up that same child. Each call creates its own
  // material, so two overlays never share a ray colour.
  game::DayOverlay* add_day_overlay(std::unique_ptr<game::DayOverlay> overlay = make<game::DayOverlay>("DayOverlay")) {
    auto rays = make<ColorRect>("GodRays");
    rays->material = std::make_shared<ShaderMaterial>("god_rays");
    overlay->add_child(std::move(rays));
    overlay->_godrays = "GodRays";
    overlay->set_layer(4);
    return root()->add_child(std::move(overlay));
  }

  // Blue, grey and red each get a background and a clouds texture, night a background only. The
  // textures are the fixture's members, so a test can tell the look by comparing pointers.
  game::Sky* add_sky() {
    auto sky = make<game::Sky>("Sky");
    sky->add_child(make<TextureRect>("Background"));
    sky->add_child(make<Sprite2D>("Clouds"));
    sky->add_child(make<Sprite2D>("Clouds2"));
    sky->_blue_bg = blue_bg, sky->_blue_clouds = blue_clouds;
    sky->_grey_bg = grey_bg, sky->_grey_clouds = grey_clouds;
    sky->_red_bg = red_bg, sky->_red_clouds = red_clouds;
    sky->_night_bg = night_bg;
    return root()->add_child(std::move(sky));
  }

  game::NightCanvasModulate* add_night_modulate() {
    auto modulate = make<game::NightCanvasModulate>("NightCanvasModulate");
    modulate->set_color(NIGHT_TINT);
    return root()->add_child(std::move(modulate));
  }

  // Returned without entering the tree, so a test can adjust the filter or choose another parent;
  // add_filter is the short way to the root.
  std::unique_ptr<game::ApartmentFilter> make_filter(bool dialog_filter = false) {
    auto filter = make<game::ApartmentFilter>(dialog_filter ? "DialogFilter" : "ApartmentFilter");
    filter->_is_dialog_filter = dialog_filter;
    filter->add_child(make<Label>("DebugLabel"));
    auto night_static = make<TextureRect>("NightStatic");
    // Hidden from the start, so night_static_shown turns true only when something has shown it.
    night_static->hide();
    filter->add_child(std::move(night_static));
    return filter;
  }
  game::ApartmentFilter* add_filter(bool dialog_filter = false) {
    return root()->add_child(make_filter(dialog_filter));
  }

  static std::string label_of(const game::ApartmentFilter& filter) {
    return filter.get_node_as<Label>("DebugLabel")->get_text();
  }
  static bool night_static_shown(const game::ApartmentFilter& filter) {
    return filter.get_node("NightStatic")->is_visible();
  }
  static Color godrays_of(const game::DayOverlay& overlay) {
    // The GodRays child needs a ShaderMaterial, as add_day_overlay gives it: for another kind of
    // material the cast yields null, and the result is used directly.
    auto material = std::dynamic_pointer_cast<ShaderMaterial>(overlay.get_node_as<ColorRect>("GodRays")->material);
    return material->param_color("godray_color", {0, 0, 0, 0});
  }

  // Silent writes, as a loaded save or the console would leave them.
  void write(const char* path, const Value& value) { runner->variables().write(path, value); }

  std::shared_ptr<Texture> blue_bg = Texture::filled(2, 2, {0, 0, 1, 1});
  std::shared_ptr<Texture> blue_clouds = Texture::filled(2, 2, {1, 1, 1, 1});
  std::shared_ptr<Texture> grey_bg = Texture::filled(2, 2, {0.5, 0.5, 0.5, 1});
  std::shared_ptr<Texture> grey_clouds = Texture::filled(2, 2, {0.7, 0.7, 0.7, 1});
  std::shared_ptr<Texture> red_bg = Texture::filled(2, 2, {1, 0.3, 0.2, 1});
  std::shared_ptr<Texture> red_clouds = Texture::filled(2, 2, {1, 0.8, 0.6, 1});
  std::shared_ptr<Texture> night_bg = Texture::filled(2, 2, {0, 0, 0.1, 1});
};

}  // namespace zad::testing
