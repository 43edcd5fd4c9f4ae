#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/animation/animation_player.h"
#include "engine/camera/camera_2d.h"
#include "engine/files/content_fs.h"
#include "engine/picking/area_2d.h"
#include "engine/picking/collision_polygon_2d.h"
#include "engine/picking/collision_shape_2d.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/scene_file_reader.h"
#include "engine/scene2d/sprite2d.h"
#include "support/fixtures.h"
#include "support/log_capture.h"

namespace zad {
namespace {

using testing::LogCapture;

class SceneFiles : public ::testing::Test {
protected:
  SceneFiles() { EXPECT_TRUE(fs.mount(testing::fixture_dir("scenes"))); }

  std::unique_ptr<Node> instance(const std::string& ref) {
    auto scene = loader.load_as<PackedScene>(ref);
    return scene ? scene->instantiate() : nullptr;
  }
  size_t error_lines() const {
    return static_cast<size_t>(std::count_if(log.lines.begin(), log.lines.end(),
                                             [](const std::string& l) { return l.starts_with("ERROR: "); }));
  }

  LogCapture log;
  ContentFS fs;
  ResourceLoader loader{&fs};
};

TEST_F(SceneFiles, GoodSceneBuildsEveryNodeWithItsProperties) {
  std::unique_ptr<Node> room = instance("good/room.json");
  ASSERT_TRUE(room) << ::testing::PrintToString(log.lines);
  EXPECT_EQ(room->name(), "Room");
  EXPECT_EQ(room->type_name(), "Node2D");
  EXPECT_EQ(room->scene_file_path(), "good/room.json");

  auto* lamp = room->get_node_as<Sprite2D>("Lamp");
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->position, Vector2(100, 50));
  EXPECT_EQ(lamp->z_index, 2);
  ASSERT_TRUE(lamp->texture);
  EXPECT_EQ(lamp->texture->width(), 4);
  EXPECT_EQ(lamp->texture->height(), 2);
  EXPECT_EQ(lamp->texture->resource_path(), "images/red.png");
  EXPECT_EQ(lamp->texture->resource_id(), "uid://fixture_red");
  // A resource property reads back as its reference.
  EXPECT_EQ(lamp->get("texture"), Value("images/red.png"));
  auto* outline = dynamic_cast<ShaderMaterial*>(lamp->material.get());
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->shader(), "outline");
  EXPECT_TRUE(outline->local_to_scene());
  EXPECT_EQ(outline->get_shader_parameter("outline_thickness"), Value(0.0));

  auto* door = room->get_node_as<Area2D>("Door");
  ASSERT_TRUE(door);
  EXPECT_EQ(door->collision_layer, 3u);
  EXPECT_FALSE(door->monitoring);
  ASSERT_EQ(door->get_shapes().size(), 2u);
  EXPECT_EQ(room->get_node_as<CollisionShape2D>("Door/Shape")->size, Vector2(40, 80));
  EXPECT_EQ(room->get_node_as<CollisionPolygon2D>("Door/Outline")->polygon.size(), 3u);

  auto* look = room->get_node_as<Camera2D>("Look");
  ASSERT_TRUE(look);
  EXPECT_EQ(look->get_priority(), 3);
  EXPECT_EQ(look->limit_left, 0);
  EXPECT_EQ(look->get_follow_node(), room->get_node("Spot"));

  auto* animator = room->get_node_as<AnimationPlayer>("Animator");
  ASSERT_TRUE(animator);
  EXPECT_EQ(animator->get_animation_list(), (std::vector<std::string>{"blink", "show"}));
  EXPECT_EQ(animator->get_animation("blink")->resource_path(), "good/room.json::blink");
  EXPECT_DOUBLE_EQ(animator->get_animation("show")->length, 0.5);
  EXPECT_EQ(animator->autoplay, "blink");
  EXPECT_TRUE(log.lines.empty()) << ::testing::PrintToString(log.lines);
}

TEST_F(SceneFiles, InstancedSubScenesTakeNameOverridesGroupsAndChildren) {
  std::unique_ptr<Node> room = instance("good/room.json");
  ASSERT_TRUE(room);
  auto* chair = dynamic_cast<Node2D*>(room->get_node("Chair"));
  ASSERT_TRUE(chair);
  EXPECT_EQ(chair->scene_file_path(), "good/prop.json");
  EXPECT_EQ(chair->position, Vector2(5, 6));  // the instance's own value was (10, 20)
  EXPECT_TRUE(chair->is_in_group("props"));
  EXPECT_TRUE(chair->is_in_group("furniture"));
  EXPECT_TRUE(chair->get_node("Cushion"));
  EXPECT_EQ(chair->get_node_as<Sprite2D>("Body")->modulate, Color(0.5, 0.5, 0.5, 1));

  // Instanced by identifier, with nothing changed.
  auto* table = dynamic_cast<Node2D*>(room->get_node("Table"));
  ASSERT_TRUE(table);
  EXPECT_EQ(table->position, Vector2(10, 20));
  EXPECT_EQ(table->get_node_as<Sprite2D>("Body")->modulate, Color(1, 1, 1, 1));
  EXPECT_FALSE(table->get_node("Cushion"));
}

TEST_F(SceneFiles, InstancesShareResourcesExceptThoseLocalToTheScene) {
  auto scene = loader.load_as<PackedScene>("good/room.json");
  ASSERT_TRUE(scene);
  std::unique_ptr<Node> a = scene->instantiate();
  std::unique_ptr<Node> b = scene->instantiate();
  ASSERT_TRUE(a && b);
  auto* lamp_a = a->get_node_as<Sprite2D>("Lamp");
  auto* lamp_b = b->get_node_as<Sprite2D>("Lamp");
  EXPECT_NE(lamp_a->material, lamp_b->material);
  EXPECT_EQ(lamp_a->texture, lamp_b->texture);
  EXPECT_EQ(a->get_node_as<Sprite2D>("Shade")->material, b->get_node_as<Sprite2D>("Shade")->material);
  // Animations are shared too: the players hold one resource.
  EXPECT_EQ(a->get_node_as<AnimationPlayer>("Animator")->get_animation("blink"),
            b->get_node_as<AnimationPlayer>("Animator")->get_animation("blink"));
}

TEST_F(SceneFiles, LoadsByIdentifierAndKnowsOwnPathAndIdentifier) {
  auto by_path = loader.load("good/room.json");
  auto by_id = loader.load("uid://fixture_room");
  ASSERT_TRUE(by_path);
  EXPECT_EQ(by_path, by_id);
  EXPECT_EQ(by_path->resource_path(), "good/room.json");
  EXPECT_EQ(by_path->resource_id(), "uid://fixture_room");

  auto red = loader.load_as<Texture>("uid://fixture_red");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->resource_path(), "images/red.png");
  EXPECT_EQ(loader.identifier_of("images/red.png"), "uid://fixture_red");
  // A scene not loaded yet gives its identifier from the file.
  EXPECT_EQ(loader.identifier_of("res://good/prop.json"), "uid://fixture_prop");
  EXPECT_EQ(loader.path_of("uid://fixture_prop"), "good/prop.json");
  EXPECT_EQ(loader.identifier_of("images/not_a_png.png"), "");

  auto material = loader.load_as<ShaderMaterial>("good/material.json");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->resource_id(), "uid://fixture_material");
  EXPECT_EQ(material->get_shader_parameter("outline_thickness"), Value(3.0));
  EXPECT_TRUE(log.lines.empty()) << ::testing::PrintToString(log.lines);
}

TEST_F(SceneFiles, LoadFailuresGiveOneLineNamingTheReference) {
  struct Case {
    const char* ref;
    const char* line;
  };
  const Case cases[] = {
      {"uid://nobody", "ERROR: Cannot load 'uid://nobody': unknown identifier"},
      {"images/gone.png", "ERROR: Cannot load 'images/gone.png': file not found"},
      {"images/not_a_png.png", "ERROR: Cannot load 'images/not_a_png.png': not a readable PNG image"},
      {"notes.txt", "ERROR: Cannot load 'notes.txt': no loader for '.txt' files"},
      {"../outside.json", "ERROR: Cannot load '../outside.json': not a content path"},
  };
  for (const Case& c : cases) {
    log.clear();
    EXPECT_FALSE(loader.load(c.ref)) << c.ref;
    EXPECT_EQ(error_lines(), 1u) << c.ref << ::testing::PrintToString(log.lines);
    EXPECT_TRUE(log.contains(c.line)) << c.ref << ::testing::PrintToString(log.lines);
  }
  log.clear();
  EXPECT_FALSE(loader.load_as<PackedScene>("images/red.png"));
  EXPECT_TRUE(log.contains("ERROR: Cannot load 'images/red.png': it is a Texture, not a PackedScene"))
      << ::testing::PrintToString(log.lines);
}

TEST_F(SceneFiles, BrokenSceneFilesFailWithOneErrorLine) {
  struct Case {
    const char* file;
    const char* what;  // what the one line says after "Cannot load '<file>': "
  };
  const Case cases[] = {
      {"broken/bad_json.json", "bad JSON at line 3, column 45: syntax error while parsing object key - unexpected ','"},
      {"broken/unknown_type.json", "node 'Root/Thing': unknown type 'NoSuchType'"},
      {"broken/bad_value.json", "node 'Root/Spot': bad value for property 'position': \"left\""},
      {"broken/unknown_property.json", "node 'Root': unknown property 'postion' of Node2D"},
      {"broken/missing_instance.json", "node 'Root/Ghost': missing instance 'good/nowhere.json'"},
      {"broken/broken_instance.json",
       "node 'Root/Inner': instance 'broken/unknown_type.json' failed: cannot load 'broken/unknown_type.json': node "
       "'Root/Thing': unknown type 'NoSuchType'"},
      {"broken/missing_texture.json",
       "node 'Root': bad value for property 'texture': \"images/gone.png\" (cannot load 'images/gone.png': file not "
       "found)"},
      {"broken/not_png.json", "(cannot load 'images/not_a_png.png': not a readable PNG image)"},
      {"broken/self_instance.json",
       "instance 'broken/self_instance.json' failed: cannot load "
       "'broken/self_instance.json': it instances itself"},
      {"broken/missing_uid.json", "missing \"uid\""},
      {"broken/bad_track.json", "(animation 'fade': track 1: key 1: a key needs a number \"time\")"},
      {"broken/unknown_sub.json", "node 'Root': property 'material': unknown inline resource 'nothing'"},
      {"broken/not_a_node.json", "node 'Root': type 'ShaderMaterial' is not a node type"},
      {"broken/duplicate_child.json", "node 'Root': two children named 'A'"},
  };
  for (const Case& c : cases) {
    log.clear();
    EXPECT_FALSE(loader.load(c.file)) << c.file;
    EXPECT_EQ(error_lines(), 1u) << c.file << ::testing::PrintToString(log.lines);
    const std::string prefix = std::string("ERROR: Cannot load '") + c.file + "': ";
    ASSERT_FALSE(log.lines.empty()) << c.file;
    const std::string& line = log.lines.back();
    EXPECT_TRUE(line.starts_with(prefix)) << line;
    EXPECT_NE(line.find(c.what), std::string::npos) << c.file << "\n  got: " << line;
  }
}

TEST_F(SceneFiles, CacheIsWeakAndClearable) {
  auto first = loader.load("good/prop.json");
  ASSERT_TRUE(first);
  EXPECT_EQ(loader.load("res://good/prop.json"), first);
  EXPECT_EQ(loader.cached("good/prop.json"), first);
  first.reset();
  // Nothing holds the scene or its texture any more.
  EXPECT_FALSE(loader.cached("good/prop.json"));
  EXPECT_FALSE(loader.cached("images/red.png"));
  auto again = loader.load("good/prop.json");
  ASSERT_TRUE(again);
  loader.clear_cache();
  EXPECT_FALSE(loader.cached("good/prop.json"));
  EXPECT_NE(loader.load("good/prop.json"), again);
}

TEST_F(SceneFiles, PackMountedInFrontReplacesFilesWithTheSamePath) {
  {
    std::unique_ptr<Node> prop = instance("good/prop.json");
    ASSERT_TRUE(prop);
    EXPECT_EQ(prop->name(), "Prop");
    EXPECT_EQ(prop->get_node_as<Sprite2D>("Body")->texture->width(), 4);
  }
  ASSERT_TRUE(fs.mount(testing::fixture_dir("scenes/.pack_override"), true));
  loader.clear_cache();
  std::unique_ptr<Node> prop = instance("good/prop.json");
  ASSERT_TRUE(prop);
  EXPECT_EQ(prop->name(), "PackedProp");
  // Its texture reference is served by the pack too.
  EXPECT_EQ(prop->get_node_as<Sprite2D>("Body")->texture->width(), 8);
  // The room instances the replaced prop; everything else still comes from the base content.
  std::unique_ptr<Node> room = instance("good/room.json");
  ASSERT_TRUE(room);
  EXPECT_EQ(room->get_node("Table")->get_node_as<Sprite2D>("Body")->texture->width(), 8);
}

TEST_F(SceneFiles, InlineResourceReferencesWorkFromCode) {
  auto scene = loader.load_as<PackedScene>("good/room.json");
  ASSERT_TRUE(scene);
  Sprite2D sprite;
  EXPECT_TRUE(sprite.set("material", Value("good/room.json::shared_look")));
  EXPECT_EQ(sprite.material, scene->instantiate()->get_node_as<Sprite2D>("Shade")->material);
  EXPECT_TRUE(sprite.set("texture", Value::dict({{"texture", "images/red.png"}})));
  EXPECT_TRUE(sprite.texture);
  EXPECT_TRUE(sprite.set("texture", Value()));
  EXPECT_FALSE(sprite.texture);
  log.clear();
  EXPECT_FALSE(sprite.set("texture", Value("good/room.json::nothing")));
  EXPECT_TRUE(log.contains("ERROR: Cannot load 'good/room.json::nothing': no inline resource 'nothing'"))
      << ::testing::PrintToString(log.lines);
  // A reference of the wrong kind is refused.
  log.clear();
  EXPECT_FALSE(sprite.set("texture", Value("good/material.json")));
  EXPECT_TRUE(log.contains("it is a ShaderMaterial, not a Texture"));
}

TEST_F(SceneFiles, SceneFromTextNeedsNoFile) {
  // Scenes can be read from memory (tools, tests); references still resolve through the content.
  std::string error;
  auto r = SceneFileReader::read_text(loader, "memory/scene.json",
                                      R"({"uid": "uid://mem", "root": {"name": "M", "type": "Sprite2D",
                                             "properties": {"texture": {"resource": "uid://fixture_red"}}}})",
                                      error);
  ASSERT_TRUE(r) << error;
  auto scene = std::dynamic_pointer_cast<PackedScene>(r);
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->uid(), "uid://mem");
  std::unique_ptr<Node> node = scene->instantiate();
  ASSERT_TRUE(node);
  EXPECT_EQ(node->scene_file_path(), "memory/scene.json");
  EXPECT_EQ(node->get("texture"), Value("images/red.png"));
}

TEST_F(SceneFiles, TheDocumentedExampleLoads) {
  std::ifstream in(testing::repo_path("docs/SCENES.md"));
  std::stringstream doc;
  doc << in.rdbuf();
  const std::string text = doc.str();
  const size_t start = text.find("```jsonc\n");
  ASSERT_NE(start, std::string::npos);
  const size_t end = text.find("\n```", start + 9);
  ASSERT_NE(end, std::string::npos);
  std::string error;
  auto r = SceneFileReader::read_text(loader, "example/kitchen.json", text.substr(start + 9, end - start - 9), error);
  ASSERT_TRUE(r) << error;
  std::unique_ptr<Node> kitchen = std::static_pointer_cast<PackedScene>(r)->instantiate();
  ASSERT_TRUE(kitchen);
  EXPECT_EQ(kitchen->get_node_as<Sprite2D>("Lamp")->texture->resource_id(), "uid://example_lamp");
  EXPECT_EQ(kitchen->get_node("KitchenDoor")->scene_file_path(), "example/door.json");
  EXPECT_TRUE(kitchen->get_node_as<Sprite2D>("KitchenDoor/Sprite")->flip_h);
  EXPECT_TRUE(kitchen->get_node("KitchenDoor/Hint"));
  EXPECT_EQ(kitchen->get_node("Radio")->scene_file_path(), "example/radio.json");
  EXPECT_EQ(kitchen->get_node_as<AnimationPlayer>("LampPlayer")->get_animation_list().size(), 2u);
  EXPECT_TRUE(log.lines.empty()) << ::testing::PrintToString(log.lines);
}

// A scene nested thousands deep, or a property value nested as deep, is one error line with the
// place, never a crash.
TEST_F(SceneFiles, NestingTooDeepIsAnErrorWithTheLine) {
  std::string nodes = R"({"uid": "uid://deep", "root": )";
  for (int i = 0; i < 9000; ++i) nodes += "{\"name\": \"N\", \"type\": \"Node2D\", \"children\": [\n";
  nodes += "{\"name\": \"Leaf\", \"type\": \"Node2D\"}";
  for (int i = 0; i < 9000; ++i) nodes += "]}";
  nodes += "}";
  std::string values = R"({"uid": "uid://deep2", "root": {"name": "R", "type": "Node2D", "metadata": )";
  values += std::string(9000, '[') + std::string(9000, ']') + "}}";
  struct Case {
    const std::string& text;
    const char* what;
  };
  for (const Case& c : {Case{nodes, "bad JSON at line 128, column 45: nested deeper than 256 levels"},
                        Case{values, "bad JSON at line 1, column 330: nested deeper than 256 levels"}}) {
    std::string error;
    EXPECT_FALSE(SceneFileReader::read_text(loader, "memory/deep.json", c.text, error));
    EXPECT_EQ(error, c.what);
  }
  // Brackets inside texts and comments are no nesting.
  std::string error;
  EXPECT_TRUE(SceneFileReader::read_text(
      loader, "memory/texts.json",
      "// [[[[\n{\"uid\": \"uid://t\", \"root\": {\"name\": \"" + std::string(300, '[') + "\", \"type\": \"Node2D\"}}",
      error))
      << error;
}

}  // namespace
}  // namespace zad
