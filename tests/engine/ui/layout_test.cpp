/*
 * Checks where controls end up: anchors and offsets, minimum sizes, the box, grid, margin, center
 * and panel containers, wrapped labels and canvas layers. Tests build a small tree with the
 * headless fixture, set sizes and compare the resulting rectangles with numbers worked out by
 * hand. Changes to anchors, offsets and minimum size of a plain control are read back at once,
 * while containers place their children in a later pass, so the container tests run that pass
 * before they read anything.
 */
#include <gtest/gtest.h>

#include "engine/scene2d/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui_input.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/style_box_flat.h"
#include "support/headless_tree.h"

namespace zad {
namespace {

class LayoutTest : public testing::HeadlessTree {
protected:
  // Runs the pending container pass now, without a whole frame. Positions and sizes read before it
  // can still be those of the previous layout.
  void flush() { GuiInput::of(tree).flush_layout(); }
  // A control that needs exactly this much room.
  static std::unique_ptr<Control> sized(Vector2 min, int h_flags = Control::SIZE_FILL,
                                        int v_flags = Control::SIZE_FILL) {
    // The caller gets ownership and hands it on to add_child, which returns the plain pointer the
    // test keeps using.
    auto c = std::make_unique<Control>();
    c->set_custom_minimum_size(min);
    c->set_h_size_flags(h_flags);
    c->set_v_size_flags(v_flags);
    return c;
  }
};

TEST_F(LayoutTest, AnchorsFollowTheParentAndTheViewport) {
  auto* full = add<Control>("full");
  full->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
  EXPECT_EQ(full->get_size(), (Vector2{1920, 1080}));

  auto* child = full->make_child<Control>("child");
  child->set_custom_minimum_size({200, 100});
  child->set_anchors_and_offsets_preset(Control::LayoutPreset::Center);
  // (1920 - 200) / 2 = 860 and (1080 - 100) / 2 = 490.
  EXPECT_EQ(child->get_position(), (Vector2{860, 490}));

  auto* corner = full->make_child<Control>("corner");
  corner->set_size({50, 40});
  // The margin of 10 lies between the control and the parent's edges, so x = 1920 - 10 - 50 =
  // 1860.
  corner->set_anchors_and_offsets_preset(Control::LayoutPreset::BottomRight, 10);
  EXPECT_EQ(corner->get_position(), (Vector2{1920 - 60, 1080 - 50}));

  // The parent shrinks: anchored children move with it, in the same call.
  full->set_anchors_preset(Control::LayoutPreset::TopLeft);
  full->set_size({1000, 500});
  // The same centring in the smaller parent: (1000 - 200) / 2 = 400 and (500 - 100) / 2 = 200.
  EXPECT_EQ(child->get_position(), (Vector2{400, 200}));
  EXPECT_EQ(corner->get_position(), (Vector2{1000 - 60, 500 - 50}));
}

TEST_F(LayoutTest, SetAnchorKeepsTheEdgeWhereItIsUnlessAskedNot) {
  auto* parent = add<Control>("p");
  parent->set_size({400, 200});
  auto* c = parent->make_child<Control>("c");
  c->set_position({100, 20});
  c->set_size({50, 10});
  // The right edge is at 150 in a parent 400 wide, so to keep it there the offset becomes 150 -
  // 400 = -250. At a parent width of 500 the edge is then at 250, which makes the control 150
  // wide.
  c->set_anchor(Side::Right, 1.0);
  EXPECT_EQ(c->get_size(), (Vector2{50, 10}));
  parent->set_size({500, 200});
  EXPECT_EQ(c->get_size(), (Vector2{150, 10}));  // the right edge follows the parent's
  c->set_anchor(Side::Left, 0.5, true);          // keep the offset: the left edge jumps
  // The left offset of 100 now counts from the middle of the parent: 0.5 * 500 + 100 = 350.
  EXPECT_EQ(c->get_position().x, 350);
}

TEST_F(LayoutTest, MinimumSizeGrowsTheRectInItsGrowDirection) {
  auto* c = add<Control>("c");
  c->set_position({100, 100});
  c->set_size({10, 10});
  c->grow_horizontal = Control::GrowDirection::Begin;
  c->grow_vertical = Control::GrowDirection::Both;
  c->set_custom_minimum_size({30, 20});
  EXPECT_EQ(c->get_size(), (Vector2{30, 20}));
  // Begin holds the right edge at 110, so a width of 30 starts at 80. Both splits the 10 extra
  // pixels of height, 5 to each side, so y goes from 100 to 95.
  EXPECT_EQ(c->get_position(), (Vector2{80, 95}));
}

TEST_F(LayoutTest, BoxSharesFreeSpaceByStretchRatioAndPlacesAcross) {
  auto* box = add<VBoxContainer>("box");
  box->set_separation(10);
  box->set_size({300, 400});
  // Without the expand flag it keeps its height of 50 along the box, but fill still stretches it
  // to the full 300 across.
  auto* fixed = box->add_child(sized({100, 50}));
  auto* one = box->add_child(sized({0, 20}, Control::SIZE_FILL, Control::SIZE_EXPAND_FILL));
  auto* two = box->add_child(sized({0, 20}, Control::SIZE_SHRINK_CENTER, Control::SIZE_EXPAND_FILL));
  two->set_custom_minimum_size({60, 20});
  two->set_stretch_ratio(3);
  // A hidden child takes neither room nor a separation, which is why only two gaps are counted
  // below and its 500 shows up nowhere.
  auto* hidden = box->add_child(sized({0, 500}));
  hidden->hide();
  flush();
  // 400 - 50 - 20 - 20 - 2 * 10 = 290 free: one gets 1/4, two 3/4.
  EXPECT_EQ(fixed->get_position(), (Vector2{0, 0}));
  EXPECT_EQ(fixed->get_size(), (Vector2{300, 50}));
  EXPECT_EQ(one->get_position().y, 60);
  // A quarter of 290 is 72.5. Sizes land on whole pixels: this child gets 72 and the next one the
  // remaining 218, so together they still fill the box exactly.
  EXPECT_EQ(one->get_size().y, 20 + 72);
  EXPECT_EQ(two->get_position().y, 60 + 92 + 10);
  EXPECT_EQ(two->get_size().y, 20 + 218);
  EXPECT_EQ(two->get_size().x, 60);
  EXPECT_EQ(two->get_position().x, 120);  // centred across
  // The width is that of the widest visible child. The height is the three minimum heights plus
  // two separations of 10.
  EXPECT_EQ(box->get_combined_minimum_size(), (Vector2{100, 50 + 20 + 20 + 20}));
}

TEST_F(LayoutTest, BoxAlignmentWithoutExpandingChildren) {
  auto* box = add<HBoxContainer>("box");
  box->set_separation(0);
  box->set_size({100, 10});
  auto* a = box->add_child(sized({20, 10}));
  auto* b = box->add_child(sized({30, 10}));
  struct Case {
    BoxContainer::Alignment align;
    double first_x;
  };
  // The children use 20 + 30 of the 100 pixels, leaving 50: Begin puts none of it in front, Center
  // half and End all.
  for (const Case& c : {Case{BoxContainer::Alignment::Begin, 0}, Case{BoxContainer::Alignment::Center, 25},
                        Case{BoxContainer::Alignment::End, 50}}) {
    box->set_alignment(c.align);
    flush();
    EXPECT_EQ(a->get_position().x, c.first_x);
    EXPECT_EQ(b->get_position().x, c.first_x + 20);
  }
}

TEST_F(LayoutTest, NestedContainersSettleInOnePassAndFollowChanges) {
  auto* outer = add<VBoxContainer>("outer");
  outer->set_separation(0);
  auto* margin = outer->add_child(std::make_unique<MarginContainer>());
  margin->set_margins(5, 6, 7, 8);
  auto* inner = margin->add_child(std::make_unique<HBoxContainer>());
  inner->set_separation(4);
  auto* a = inner->add_child(sized({10, 30}));
  inner->add_child(sized({20, 10}));
  flush();
  // Sums go along the box and the maximum across: 10 + 4 + 20 = 34 wide, and 30 high from the
  // taller child.
  EXPECT_EQ(inner->get_combined_minimum_size(), (Vector2{34, 30}));
  // The margins are left, top, right, bottom: 5 + 34 + 7 = 46 and 6 + 30 + 8 = 44.
  EXPECT_EQ(margin->get_combined_minimum_size(), (Vector2{46, 44}));
  EXPECT_EQ(outer->get_size(), (Vector2{46, 44}));
  EXPECT_EQ(inner->get_position(), (Vector2{5, 6}));
  // A grandchild grows: every level follows after the next pass.
  a->set_custom_minimum_size({100, 30});
  flush();
  EXPECT_EQ(outer->get_size(), (Vector2{136, 44}));
  // Removing a child shrinks the box again.
  a->queue_free();
  // queue_free only takes effect as the tree runs, so this needs a frame and not just a layout
  // flush. With one child left the separation of 4 goes too.
  frames(1);
  EXPECT_EQ(outer->get_size().x, 5 + 20 + 7);
}

TEST_F(LayoutTest, GridColumnsTakeTheirWidestChildAndExpandingColumnsShare) {
  auto* grid = add<GridContainer>("grid");
  grid->set_columns(2);
  grid->add_theme_constant_override("h_separation", 10);
  grid->add_theme_constant_override("v_separation", 0);
  auto* a = grid->add_child(sized({30, 10}));
  auto* b = grid->add_child(sized({50, 20}, Control::SIZE_EXPAND_FILL));
  auto* c = grid->add_child(sized({40, 5}));
  flush();
  // The columns are 40 wide (the larger of 30 and 40) and 50. The rows are 20 and 5 high.
  EXPECT_EQ(grid->get_combined_minimum_size(), (Vector2{40 + 10 + 50, 20 + 5}));
  grid->set_size({200, 25});
  flush();
  EXPECT_EQ(a->get_size(), (Vector2{40, 20}));
  EXPECT_EQ(b->get_position(), (Vector2{50, 0}));
  // 200 - 40 - 10 = 150, since the first column does not expand and stays at 40.
  EXPECT_EQ(b->get_size().x, 150);  // the expanding column takes the free space
  EXPECT_EQ(c->get_position(), (Vector2{0, 20}));
}

TEST_F(LayoutTest, CenterAndPanelContainers) {
  auto* center = add<CenterContainer>("center");
  center->set_size({200, 100});
  auto* c = center->add_child(sized({50, 20}));
  auto* panel = add<PanelContainer>("panel");
  auto style = std::make_shared<StyleBoxFlat>();
  style->content_margin = {4, 3, 2, 1};
  panel->add_theme_stylebox_override("panel", style);
  auto* p = panel->add_child(sized({10, 10}));
  flush();
  EXPECT_EQ(c->get_position(), (Vector2{75, 40}));
  EXPECT_EQ(c->get_size(), (Vector2{50, 20}));
  // The panel wraps its child in the style's margins: 4 + 10 + 2 = 16 and 3 + 10 + 1 = 14.
  EXPECT_EQ(panel->get_size(), (Vector2{16, 14}));
  EXPECT_EQ(p->get_position(), (Vector2{4, 3}));
}

TEST_F(LayoutTest, WrappedLabelHeightFollowsTheWidthItIsGiven) {
  auto* box = add<VBoxContainer>("box");
  auto* label = box->add_child(std::make_unique<Label>("one two three four five six seven eight"));
  label->set_autowrap_mode(AutowrapMode::Word);
  // Wide enough for the text to stay on one line, which gives the height to compare with. The
  // height of 0 lets the box grow to whatever its label needs.
  box->set_size({2000, 0});
  flush();
  const double one_line = label->get_size().y;
  box->set_size({120, 0});
  flush();
  EXPECT_GT(label->get_line_count(), 2);
  EXPECT_EQ(label->get_size().x, 120);
  EXPECT_GT(box->get_size().y, one_line * 2);
}

TEST_F(LayoutTest, ScreenRectGoesThroughTheCanvasLayer) {
  auto* layer = add<CanvasLayer>("layer");
  layer->offset = {100, 200};
  auto* parent = layer->make_child<Control>("parent");
  parent->set_position({10, 20});
  auto* c = parent->make_child<Control>("c");
  c->set_position({1, 2});
  c->set_size({30, 40});
  // The global rect adds up the parents' positions only. The layer's offset comes in with the
  // screen rect.
  EXPECT_EQ(c->get_global_rect(), Rect2(11, 22, 30, 40));
  EXPECT_EQ(c->get_screen_rect(), Rect2(111, 222, 30, 40));
}

}  // namespace
}  // namespace zad
