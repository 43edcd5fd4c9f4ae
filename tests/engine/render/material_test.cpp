/*
 * Checks the parameter store of ShaderMaterial: typed reads with a fallback, duplication, access
 * by registered name and building from a description. Parameters are kept as loosely typed Values,
 * and it is the reading call that converts them or falls back. The tests need no renderer or tree,
 * since they look at the stored data alone.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

namespace zad {
namespace {

TEST(ShaderMaterial, TypedReadsFallBackForMissingOrMistypedParameters) {
  ShaderMaterial m("vignette");
  m.set_shader_parameter("alpha", 0.5);
  m.set_shader_parameter("side", 2);
  m.set_shader_parameter("enabled", true);
  m.set_shader_parameter("edge_color", Value::list({1.0, 0.5, 0.0}));
  m.set_shader_parameter("name", "not a number");

  EXPECT_DOUBLE_EQ(m.param_real("alpha", 1.0), 0.5);
  EXPECT_DOUBLE_EQ(m.param_real("side", 0.0), 2.0);  // a whole number reads as a real
  EXPECT_EQ(m.param_int("side", 0), 2);
  EXPECT_TRUE(m.param_bool("enabled", false));
  // Three numbers are enough for a colour; alpha is then 1.
  EXPECT_EQ(m.param_color("edge_color", {}), (Color{1, 0.5, 0, 1}));
  // The key exists but holds a text, and that gives the fallback just as a missing key does.
  EXPECT_DOUBLE_EQ(m.param_real("name", 7.0), 7.0);
  EXPECT_DOUBLE_EQ(m.param_real("missing", 7.0), 7.0);
  // The result is white and not the black fallback, so a text that names no colour still counts as
  // present.
  EXPECT_EQ(m.param_color("name", {0, 0, 0, 1}), (Color{1, 1, 1, 1}));  // a text reads as a html colour

  // A removal has to raise the revision as well, or a holder comparing revisions would miss it.
  const uint64_t before = m.revision();
  m.set_shader_parameter("alpha", Value());  // null removes
  EXPECT_FALSE(m.has_shader_parameter("alpha"));
  EXPECT_GT(m.revision(), before);
}

TEST(ShaderMaterial, DuplicateIsIndependentAndKeepsTheLocalMark) {
  auto original = std::make_shared<ShaderMaterial>("outline");
  original->set_resource_path("materials/outline.json");
  original->set_local_to_scene(true);
  original->set_shader_parameter("outline_thickness", 3.0);
  original->set_shader_parameter("outline_color", Value::list({1.0, 1.0, 1.0, 1.0}));

  auto copy = std::dynamic_pointer_cast<ShaderMaterial>(original->duplicate());
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->shader(), "outline");
  EXPECT_TRUE(copy->local_to_scene());
  // The path stays with the original, while the local mark above is copied.
  EXPECT_TRUE(copy->resource_path().empty());
  // Changing the copy must not reach the original, so the two can't share one parameter table.
  copy->set_shader_parameter("outline_thickness", 0.0);
  EXPECT_EQ(original->get_shader_parameter("outline_thickness"), Value(3.0));
  EXPECT_EQ(copy->shader_parameters().size(), 2u);

  auto plain = Material().duplicate();
  // A plain Material has to duplicate as one, not as a ShaderMaterial.
  EXPECT_EQ(dynamic_cast<ShaderMaterial*>(plain.get()), nullptr);
}

TEST(ShaderMaterial, RegisteredPropertiesAndMethodsWorkByName) {
  ShaderMaterial m;
  EXPECT_TRUE(m.set("shader", "god_rays"));
  EXPECT_TRUE(m.set("shader_parameters", Value::dict({{"godray_color", Value::list({1.0, 0.8, 0.5, 0.3})}})));
  EXPECT_EQ(m.shader(), "god_rays");
  ASSERT_TRUE(m.call("set_shader_parameter", {"speed", 0.1}).ok);
  EXPECT_EQ(m.call("get_shader_parameter", {"speed"}).value, Value(0.1));
  // The property holds a text, so a number is refused and reported by the return value.
  EXPECT_FALSE(m.set("shader", 3));
}

TEST(ShaderMaterial, FromValueReadsADescriptionAndRejectsMalformedOnes) {
  std::string error;
  auto m = ShaderMaterial::from_value(
      Value::dict({{"shader", "blur"}, {"parameters", Value::dict({{"blur_amount", 2.0}})}, {"local_to_scene", true}}),
      &error);
  ASSERT_TRUE(m) << error;
  EXPECT_EQ(m->shader(), "blur");
  EXPECT_TRUE(m->local_to_scene());
  EXPECT_EQ(m->get_shader_parameter("blur_amount"), Value(2.0));

  // One defect each: not a dictionary, no shader, parameters that are not a dictionary, and a mark
  // that is a text instead of a boolean.
  const Value bad[] = {Value("blur"), Value::dict({{"parameters", Value::dict()}}),
                       Value::dict({{"shader", "blur"}, {"parameters", 3}}),
                       Value::dict({{"shader", "blur"}, {"local_to_scene", "yes"}})};
  for (const Value& v : bad) {
    // Emptied each time, so a message left by the previous row can't pass for this one's.
    error.clear();
    EXPECT_EQ(ShaderMaterial::from_value(v, &error), nullptr) << v.to_text();
    EXPECT_FALSE(error.empty()) << v.to_text();
  }
}

}  // namespace
}  // namespace zad
