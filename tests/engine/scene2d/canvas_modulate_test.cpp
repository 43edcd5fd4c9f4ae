/*
 * Checks that a colour set on a modulate node reaches the canvas it belongs to, the viewport's or
 * that of the layer above it, and that the canvas returns to white once the node is hidden,
 * removed or freed.
 */
#include "engine/scene2d/canvas_modulate.h"

#include <gtest/gtest.h>

#include "engine/render/viewport.h"
#include "engine/scene2d/canvas_layer.h"
#include "support/headless_tree.h"

namespace zad {
namespace {

using CanvasModulateTest = testing::HeadlessTree;

const Color WHITE{1, 1, 1, 1};
const Color NIGHT{0.2, 0.2, 0.4, 1};

TEST_F(CanvasModulateTest, TintsTheWorldWhileVisibleAndInTheTree) {
  Viewport& viewport = Viewport::of(tree);
  auto* m = add<CanvasModulate>("night");
  m->set_color(NIGHT);
  EXPECT_EQ(viewport.canvas_modulate, NIGHT);

  m->hide();
  EXPECT_EQ(viewport.canvas_modulate, WHITE);
  m->show();
  EXPECT_EQ(viewport.canvas_modulate, NIGHT);

  // Hidden through an ancestor counts as hidden.
  auto* holder = add<Node2D>("holder");
  // Removal hands ownership back, so the same node, still set to NIGHT, can go under holder and
  // must tint again without another set_color.
  std::unique_ptr<Node> moved = root()->remove_child(m);
  EXPECT_EQ(viewport.canvas_modulate, WHITE);
  holder->add_child(std::move(moved));
  EXPECT_EQ(viewport.canvas_modulate, NIGHT);
  holder->hide();
  EXPECT_EQ(viewport.canvas_modulate, WHITE);
}

TEST_F(CanvasModulateTest, InsideALayerTintsOnlyThatLayer) {
  auto* layer = add<CanvasLayer>("ui");
  auto* m = layer->make_child<CanvasModulate>("tint");
  m->set_color(NIGHT);
  EXPECT_EQ(layer->canvas_modulate, NIGHT);
  EXPECT_EQ(Viewport::of(tree).canvas_modulate, WHITE);
  // The node is released during the next frame, so one frame has to run before the check.
  m->queue_free();
  frames(1);
  EXPECT_EQ(layer->canvas_modulate, WHITE);
}

}  // namespace
}  // namespace zad
