/*
 * Checks what a 2D item takes over from the nodes above it: transform, colour, z order and
 * material. Apart from the free-standing items in the material tests, each test builds a small
 * tree by hand, sets plain fields on it and asks a node for its combined value. No scene tree is
 * needed, as the nodes work these values out from their parents.
 */
#include "engine/scene2d/node2d.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/render/material.h"
#include "engine/scene2d/canvas_layer.h"
#include "support/headless_tree.h"

namespace zad {
namespace {

constexpr double HALF_PI = std::numbers::pi / 2;

TEST(Node2DTransform, ComposesParentTranslationRotationAndScale) {
  Node2D parent;
  parent.position = {100, 50};
  parent.rotation = HALF_PI;
  parent.scale = {2, 2};
  auto* child = parent.make_child<Node2D>("child");
  child->position = {10, 0};
  auto* grandchild = child->make_child<Node2D>("grandchild");
  grandchild->position = {0, 5};

  // (10, 0) scaled by 2 and turned a quarter: (0, 20) from the parent's origin.
  EXPECT_TRUE(child->get_global_position().is_equal_approx({100, 70}));
  // The grandchild's (0, 5) turns to (-10, 0) after scale and rotation.
  EXPECT_TRUE(grandchild->get_global_position().is_equal_approx({90, 70}));
  // The round trip must give the point back, which holds only if to_local undoes the rotation and
  // scale of the whole chain.
  EXPECT_TRUE(grandchild->to_local(grandchild->to_global({3, 4})).is_equal_approx({3, 4}));
}

TEST(Node2DTransform, SetGlobalPositionUnderATransformedParent) {
  Node2D parent;
  parent.position = {-40, 300};
  parent.rotation = 0.7;
  parent.scale = {0.5, 3};
  auto* child = parent.make_child<Node2D>("child");
  // The setter has to work out a local position by inverting the parent's transform; the uneven
  // scale and the rotation together show up a wrong order of steps.
  child->set_global_position({12, 34});
  EXPECT_TRUE(child->get_global_position().is_equal_approx({12, 34}, 1e-9));
}

// A node without a 2D transform breaks the chain, so the (500, 500) of top does not reach the
// nodes below. The layer found is the one above the item, or null when there is none.
TEST(Node2DTransform, PlainNodeAndCanvasLayerStartTheChainAgain) {
  Node2D top;
  top.position = {500, 500};
  auto* plain = top.make_child<Node>("plain");
  auto* below_plain = plain->make_child<Node2D>("a");
  below_plain->position = {1, 2};
  auto* layer = top.make_child<CanvasLayer>("layer");
  auto* in_layer = layer->make_child<Node2D>("b");
  in_layer->position = {3, 4};

  EXPECT_EQ(below_plain->get_global_position(), (Vector2{1, 2}));
  EXPECT_EQ(in_layer->get_global_position(), (Vector2{3, 4}));
  EXPECT_EQ(in_layer->get_canvas_layer(), layer);
  EXPECT_EQ(below_plain->get_canvas_layer(), nullptr);
}

TEST(CanvasItemModulate, MultipliesDownTheTreeButSelfModulateStaysOnTheItem) {
  Node2D parent;
  parent.modulate = {0.5, 1, 1, 1};
  parent.self_modulate = {1, 0.5, 1, 1};
  auto* child = parent.make_child<Node2D>("child");
  child->modulate = {1, 1, 0.5, 0.5};

  // An item's own colour includes its self_modulate: red 0.5 * 1, green 1 * 0.5.
  EXPECT_EQ(parent.get_modulate_in_tree(), (Color{0.5, 0.5, 1, 1}));
  // The parent's self_modulate does not reach the child.
  EXPECT_EQ(child->get_modulate_in_tree(), (Color{0.5, 1, 0.5, 0.5}));
  // Registered by name, as scene files and tweens set it.
  EXPECT_TRUE(child->set("modulate", Value::list({0.2, 0.4, 0.6, 0.8})));
  EXPECT_EQ(child->modulate, (Color{0.2, 0.4, 0.6, 0.8}));
}

TEST(CanvasItemZIndex, RelativeAddsTheParentsAndAbsoluteDoesNot) {
  Node2D parent;
  parent.z_index = 5;
  auto* relative = parent.make_child<Node2D>("relative");
  relative->z_index = -2;
  auto* absolute = parent.make_child<Node2D>("absolute");
  absolute->z_index = 1;
  absolute->z_as_relative = false;
  auto* deep = relative->make_child<Node2D>("deep");
  deep->z_index = 10000;

  EXPECT_EQ(relative->get_effective_z_index(), 3);
  EXPECT_EQ(absolute->get_effective_z_index(), 1);
  // The relative sum is 5 - 2 + 10000 = 10003, which is clamped to 4096.
  EXPECT_EQ(deep->get_effective_z_index(), 4096);
}

TEST(CanvasItemMaterial, SharedUntilDuplicatedAndReachedThroughTheParent) {
  auto shared = std::make_shared<ShaderMaterial>("outline");
  Node2D a, b;
  a.material = shared;
  b.material = shared;
  auto* child = a.make_child<Node2D>("child");
  child->use_parent_material = true;

  EXPECT_TRUE(child->has_shader_material());
  EXPECT_EQ(child->effective_material(), shared);
  // The child has no material of its own, so the write lands in the one it reaches through a,
  // which b holds as well.
  child->set_shader_parameter("outline_thickness", 3.0);
  EXPECT_EQ(b.get_shader_parameter("outline_thickness"), Value(3.0));  // one material, every user

  // The copy takes along the value 3.0 set so far; from here on a change through a no longer shows
  // in b.
  b.material = shared->duplicate();
  a.set_shader_parameter("outline_thickness", 0.0);
  EXPECT_EQ(b.get_shader_parameter("outline_thickness"), Value(3.0));
  EXPECT_EQ(a.get_shader_parameter("outline_thickness"), Value(0.0));

  Node2D plain;
  plain.material = std::make_shared<Material>();
  EXPECT_FALSE(plain.has_shader_material());
  plain.set_shader_parameter("outline_thickness", 1.0);  // ignored without a shader material
  EXPECT_TRUE(plain.get_shader_parameter("outline_thickness").is_null());
  EXPECT_FALSE(Node2D().has_shader_material());
}

TEST(CanvasItemMaterial, ShaderParametersAreCallableByName) {
  Node2D node;
  node.material = std::make_shared<ShaderMaterial>("vignette");
  // Arguments go in as a list of values, and ok tells whether the call went through, so it is
  // asserted before the value is read.
  ASSERT_TRUE(node.call("set_shader_parameter", {"alpha", 0.25}).ok);
  CallResult r = node.call("get_shader_parameter", {"alpha"});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.value, Value(0.25));
  EXPECT_EQ(node.call("has_shader_material").value, Value(true));
}

}  // namespace
}  // namespace zad
