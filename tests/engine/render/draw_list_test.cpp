/*
 * Checks how a node tree is flattened into draw passes: one for the world and one for each visible
 * CanvasLayer, in layer order. Inside a pass the commands are sorted by z index and then by tree
 * order, and lights go into a list of their own. Each test builds a small tree, calls build() and
 * compares item names, transforms or colours.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/render/viewport.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/color_rect.h"
#include "engine/scene2d/point_light2d.h"
#include "support/headless_tree.h"

namespace zad {
namespace {

class DrawListTest : public testing::HeadlessTree {
protected:
  std::vector<std::string> names(const DrawPass& pass) {
    std::vector<std::string> out;
    for (const DrawCommand& c : pass.items) out.push_back(c.item->name());
    return out;
  }
  // The result refers to the fixture's own list, which the next build() fills again, so finish
  // with it before building once more.
  const std::vector<DrawPass>& build() {
    list.build(root(), Viewport::of(tree));
    return list.passes();
  }
  DrawList list;
};

TEST_F(DrawListTest, ZIndexFirstThenTreeOrderParentsBeforeChildren) {
  auto* a = add<Node2D>("a");
  a->make_child<Node2D>("a_child");
  auto* b = add<Node2D>("b");
  b->z_index = -1;
  auto* c = add<Node2D>("c");
  auto* over = c->make_child<Node2D>("c_over");
  // Lifts the child above d, which comes later in the tree but stays at z 0; the parent c keeps
  // its place.
  over->z_index = 2;
  add<Node2D>("d");

  const auto& passes = build();
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(names(passes[0]), (std::vector<std::string>{"b", "a", "a_child", "c", "d", "c_over"}));
}

TEST_F(DrawListTest, HiddenSubtreesAndTransparentItemsAreLeftOut) {
  auto* hidden = add<Node2D>("hidden");
  hidden->make_child<Node2D>("under_hidden");
  // Hiding drops the whole subtree, while a plain Node merely has nothing to draw itself and its
  // children are still visited.
  hidden->hide();
  auto* plain = add<Node>("plain");
  plain->make_child<Node2D>("under_plain");
  auto* clear = add<Node2D>("clear");
  clear->modulate.a = 0;
  clear->make_child<Node2D>("under_clear");
  auto* ghost = add<Node2D>("ghost");
  // self_modulate affects the item's own drawing alone, so the child stays; the zero alpha in
  // modulate above is inherited and removes under_clear too.
  ghost->self_modulate.a = 0;
  ghost->make_child<Node2D>("under_ghost");

  EXPECT_EQ(names(build()[0]), (std::vector<std::string>{"under_plain", "under_ghost"}));
}

TEST_F(DrawListTest, LayersRunInLayerOrderAroundTheWorldAndIgnoreTheCamera) {
  Viewport::of(tree).set_canvas_transform(Transform2D::make({-100, 0}, 0, {1, 1}));
  auto* hud = add<CanvasLayer>("hud");
  hud->layer = 5;
  hud->make_child<Node2D>("in_hud")->position = {10, 10};
  auto* back = add<CanvasLayer>("back");
  back->layer = -1;
  back->make_child<Node2D>("in_back");
  auto* overlay = add<CanvasLayer>("overlay");
  // Same number as the world's place in the order: the tie puts the layer after the world.
  overlay->layer = 0;
  overlay->offset = {3, 4};
  overlay->make_child<Node2D>("in_overlay");
  add<Node2D>("world")->position = {10, 10};

  const auto& passes = build();
  ASSERT_EQ(passes.size(), 4u);
  EXPECT_EQ(passes[0].layer, back);
  // A null layer marks the world pass.
  EXPECT_EQ(passes[1].layer, nullptr);
  EXPECT_EQ(passes[2].layer, overlay);
  EXPECT_EQ(passes[3].layer, hud);
  EXPECT_EQ(names(passes[1]), (std::vector<std::string>{"world"}));
  // The camera moves the world only; a layer has its own offset.
  EXPECT_EQ(passes[1].items[0].transform.origin, (Vector2{-90, 10}));
  // The world item ended at 10 - 100 = -90, while this one has the same position and stays at 10.
  // The overlay item has no position of its own and shows just the layer's offset.
  EXPECT_EQ(passes[3].items[0].transform.origin, (Vector2{10, 10}));
  EXPECT_EQ(passes[2].items[0].transform.origin, (Vector2{3, 4}));

  hud->hide();
  // Back, world and overlay remain; a hidden layer leaves no empty pass.
  EXPECT_EQ(build().size(), 3u);
}

TEST_F(DrawListTest, LightsAreListedApartAndOnlyWhenEnabled) {
  auto* on = add<PointLight2D>("on");
  auto* off = add<PointLight2D>("off");
  off->enabled = false;
  add<ColorRect>("rect");
  const auto& passes = build();
  ASSERT_EQ(passes[0].lights.size(), 1u);
  EXPECT_EQ(passes[0].lights[0].light, on);
  EXPECT_EQ(names(passes[0]), (std::vector<std::string>{"rect"}));
}

TEST_F(DrawListTest, DrawnModulationCombinesTheChain) {
  auto* parent = add<Node2D>("parent");
  parent->modulate = {0.5, 0.5, 0.5, 1};
  parent->self_modulate = {1, 0, 1, 1};
  auto* child = parent->make_child<Node2D>("child");
  child->self_modulate = {1, 1, 0.5, 0.5};
  const auto& items = build()[0].items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].modulate, (Color{0.5, 0, 0.5, 1}));
  // The parent hands down modulate but not self_modulate: green is 0.5 x 1 = 0.5 here though the
  // parent's own green is 0, and blue is 0.5 x 0.5 = 0.25.
  EXPECT_EQ(items[1].modulate, (Color{0.5, 0.5, 0.25, 0.5}));
  EXPECT_EQ(items[1].modulate, child->get_modulate_in_tree());
}

}  // namespace
}  // namespace zad
