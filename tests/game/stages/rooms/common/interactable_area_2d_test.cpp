#include "game/stages/rooms/common/interactable_area_2d.h"

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/render/viewport.h"
#include "engine/scene2d/animated_sprite2d.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/node2d.h"
#include "game/stages/rooms/room_interaction_test_tree.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {
namespace {

// An area whose action can be switched off and which counts its interactions.
class ProbeArea : public Registered<ProbeArea, InteractableArea2D> {
public:
  static constexpr const char* TYPE_NAME = "test_probe_area";
  bool action = true;
  int interactions = 0;
  bool available() { return _interaction_is_available(); }

protected:
  void _interact() override { ++interactions; }
  bool _has_available_action() override { return action; }
};

// A probe whose click starts a timeline.
class Talker : public Registered<Talker, ProbeArea> {
public:
  static constexpr const char* TYPE_NAME = "test_talker_area";

protected:
  void _interact() override {
    ProbeArea::_interact();
    runner()->start("story_talks");
  }
};

constexpr Vector2 CENTRE{500, 400};
constexpr Vector2 AWAY{1500, 900};

class InteractableAreaTest : public testing::RoomInteractionTestTree {
protected:
  InteractableAreaTest() { add_story_timeline("story_talks", "Someone is talking.\nStill talking.\n"); }

  ProbeArea* probe(const std::string& name = "Probe", Node* parent = nullptr) {
    return make_area<ProbeArea>(name, CENTRE, {200, 200}, true, parent);
  }
};

TEST_F(InteractableAreaTest, SetupLeavesOverlapsAndGivesEverySpriteItsOwnLocalOutlineMaterial) {
  // Two areas whose sprites share one material that is not local to the scene, one area with a
  // local material of its own, and children that are not outlined.
  auto shared = std::make_shared<ShaderMaterial>("outline");
  auto local = std::make_shared<ShaderMaterial>("outline");
  local->set_local_to_scene(true);
  auto use = [](std::shared_ptr<Material> material) {
    return [material](ProbeArea& area) { area.get_node_as<Sprite2D>("Sprite")->material = material; };
  };
  auto* a = make_area<ProbeArea>("A", {300, 300}, {200, 200}, true, nullptr, use(shared));
  auto* b = make_area<ProbeArea>("B", {900, 300}, {200, 200}, true, nullptr, use(shared));
  auto* c = make_area<ProbeArea>("C", {1500, 300}, {200, 200}, true, nullptr, use(local));
  AnimatedSprite2D* animated = nullptr;
  Sprite2D* deeper = nullptr;
  auto* plain = make_area<ProbeArea>("Plain", {300, 800}, {200, 200}, true, nullptr, [&](ProbeArea& area) {
    animated = area.make_child<AnimatedSprite2D>("Animated");
    deeper = area.get_node("Sprite")->make_child<Sprite2D>("Deeper");
    area.make_child<Sprite2D>("Second");
  });
  frames(1);

  for (auto* area : {a, b, c, plain}) {
    EXPECT_FALSE(area->monitoring);
    EXPECT_FALSE(area->monitorable);
  }
  auto material_of = [](Node* area, const char* sprite) { return area->get_node_as<Sprite2D>(sprite)->material; };
  EXPECT_NE(material_of(a, "Sprite"), shared);
  EXPECT_NE(material_of(a, "Sprite"), material_of(b, "Sprite"));
  EXPECT_TRUE(material_of(a, "Sprite")->local_to_scene());
  EXPECT_EQ(material_of(c, "Sprite"), local);  // already its own: kept
  // Sprites without a material get copies of the highlight material, one each.
  ASSERT_TRUE(material_of(plain, "Sprite"));
  EXPECT_NE(material_of(plain, "Sprite"), material_of(plain, "Second"));
  EXPECT_TRUE(material_of(plain, "Second")->local_to_scene());
  EXPECT_EQ(animated->material, nullptr);
  EXPECT_EQ(deeper->material, nullptr);

  // Hovering A lights A's sprite only, at the set thickness.
  a->_outline_thickness = 5.0;
  hover({300, 300});
  EXPECT_EQ(outline_of(a), 5.0);
  EXPECT_EQ(outline_of(b), 0.0);
  EXPECT_EQ(outline_of(c), 0.0);
  hover(AWAY);
  EXPECT_EQ(outline_of(a), 0.0);
}

// The availability rule, case by case: what a hovered area shows and whether a click goes through.
TEST_F(InteractableAreaTest, AvailabilityNeedsVisibilityInTheTreeNoTimelineAndAnAction) {
  struct Case {
    const char* name;
    bool hide_area;
    bool hide_parent;
    bool timeline_running;
    bool action;
    bool available;
  };
  const Case cases[] = {
      {"all four hold", false, false, false, true, true},
      {"area hidden", true, false, false, true, false},
      {"parent hidden, area flagged visible", false, true, false, true, false},
      {"a timeline runs", false, false, true, true, false},
      {"no action", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* parent = add<Node2D>("Parent");
    ProbeArea* area = probe("Probe", parent);
    area->action = c.action;
    if (c.hide_area) area->hide();
    if (c.hide_parent) parent->hide();
    if (c.timeline_running) runner->start("story_talks");
    hover(CENTRE);

    EXPECT_EQ(area->available(), c.available);
    EXPECT_EQ(area->can_interact(), c.available);
    EXPECT_EQ(outline_of(area), c.available ? InteractableArea2D::DEFAULT_OUTLINE_THICKNESS : 0.0);
    click(CENTRE);
    EXPECT_EQ(area->interactions, c.available ? 1 : 0);

    if (runner->is_running()) end_timeline();
    parent->queue_free();
    hover(AWAY);
  }
}

TEST_F(InteractableAreaTest, TheReleaseOfTheLeftButtonClicksNotThePress) {
  ProbeArea* area = probe();
  hover(CENTRE);
  ASSERT_TRUE(area->can_interact());

  mouse_button(CENTRE, true);
  frames(3);
  EXPECT_EQ(area->interactions, 0);
  mouse_button(CENTRE, false);
  frames(1);
  EXPECT_EQ(area->interactions, 1);

  // Other buttons do nothing either way.
  mouse_button(CENTRE, true, MouseButton::Right);
  mouse_button(CENTRE, false, MouseButton::Right);
  frames(1);
  EXPECT_EQ(area->interactions, 1);

  // A release needs the hover: the same release outside the area does nothing.
  hover(AWAY);
  mouse_button(CENTRE, false);
  frames(1);
  EXPECT_EQ(area->interactions, 1);
}

TEST_F(InteractableAreaTest, OverlappingAreasBothReceiveOneClick) {
  ProbeArea* lower = probe("Lower");
  ProbeArea* upper = probe("Upper");
  hover(CENTRE);
  ASSERT_TRUE(lower->can_interact() && upper->can_interact());
  click(CENTRE);
  EXPECT_EQ(lower->interactions, 1);
  EXPECT_EQ(upper->interactions, 1);
}

TEST_F(InteractableAreaTest, AClickStartingATimelineLeavesTheOverlappedAreaUnavailable) {
  // The first area to hear the click starts a timeline; the second applies the rule after it.
  Talker* first = make_area<Talker>("First", CENTRE);
  Talker* second = make_area<Talker>("Second", CENTRE);
  hover(CENTRE);
  click(CENTRE);
  EXPECT_EQ(first->interactions + second->interactions, 1);
  EXPECT_FALSE(first->can_interact());
  EXPECT_FALSE(second->can_interact());
  EXPECT_EQ(outline_of(first), 0.0);
  EXPECT_EQ(outline_of(second), 0.0);
}

TEST_F(InteractableAreaTest, TheOutlineComesBackWhenTheTimelineEndsWithoutPointerMotion) {
  ProbeArea* area = probe();
  hover(CENTRE);
  ASSERT_EQ(outline_of(area), InteractableArea2D::DEFAULT_OUTLINE_THICKNESS);
  runner->start("story_talks");
  frames(1);
  EXPECT_FALSE(area->can_interact());
  EXPECT_EQ(outline_of(area), 0.0);
  EXPECT_TRUE(area->is_hovering());
  click(CENTRE);  // no click goes through while the story talks
  EXPECT_EQ(area->interactions, 0);

  runner->end_timeline(true);
  frames(1);
  EXPECT_TRUE(area->can_interact());
  EXPECT_EQ(outline_of(area), InteractableArea2D::DEFAULT_OUTLINE_THICKNESS);
}

TEST_F(InteractableAreaTest, ASubclassRefreshesWhenItsActionChanges) {
  ProbeArea* area = probe();
  hover(CENTRE);
  area->action = false;
  area->refresh_interaction_state();
  EXPECT_FALSE(area->can_interact());
  EXPECT_EQ(outline_of(area), 0.0);
  area->action = true;
  area->refresh_interaction_state();
  EXPECT_TRUE(area->can_interact());
}

TEST_F(InteractableAreaTest, HidingWhileHoveredClearsTheStateAndShowingRetestsThePointer) {
  auto* parent = add<Node2D>("Parent");
  ProbeArea* area = probe("Probe", parent);
  hover(CENTRE);
  ASSERT_TRUE(area->can_interact());

  parent->hide();
  EXPECT_FALSE(area->is_hovering());
  EXPECT_FALSE(area->can_interact());
  EXPECT_EQ(outline_of(area), 0.0);
  frames(2);
  EXPECT_FALSE(area->is_hovering());

  parent->show();  // the pointer has not moved: hovered again at once
  EXPECT_TRUE(area->is_hovering());
  EXPECT_TRUE(area->can_interact());
  EXPECT_EQ(outline_of(area), InteractableArea2D::DEFAULT_OUTLINE_THICKNESS);
}

TEST_F(InteractableAreaTest, ThePointQueryFindsEightAreasAtMostOnLayersOneTo31) {
  // Nine areas on one spot: the query answers the eight topmost (the later ones in the tree), so
  // the first counts as not under the pointer although it is.
  std::vector<ProbeArea*> stack;
  for (int i = 0; i < 9; ++i) stack.push_back(probe("Stacked" + std::to_string(i)));
  // An area only on layer 32 is outside the query's mask.
  ProbeArea* layer32 = make_area<ProbeArea>("Layer32", {1200, 400});
  layer32->collision_layer = 1u << 31;
  ProbeArea* layer31 = make_area<ProbeArea>("Layer31", {1200, 400});
  layer31->collision_layer = 1u << 30;

  hover(CENTRE);
  EXPECT_FALSE(stack[0]->is_hovering());
  for (int i = 1; i < 9; ++i) EXPECT_TRUE(stack[i]->is_hovering()) << i;
  click(CENTRE);
  EXPECT_EQ(stack[0]->interactions, 0);
  EXPECT_EQ(stack[8]->interactions, 1);

  hover({1200, 400});
  EXPECT_FALSE(layer32->can_interact());
  EXPECT_TRUE(layer31->can_interact());
}

TEST_F(InteractableAreaTest, AreasTestThePointerInTheirOwnCanvas) {
  // The camera has scrolled the world by 300: an area of the world moves with it, one in a
  // canvas layer stays where the layer puts it.
  Viewport::of(tree).set_canvas_transform(Transform2D::make({-300, 0}, 0.0, {1, 1}));
  ProbeArea* world = probe("World");
  auto* layer = add<CanvasLayer>("Layer");
  ProbeArea* overlay = make_area<ProbeArea>("Overlay", {1400, 400}, {200, 200}, true, layer);
  hover({CENTRE.x - 300, CENTRE.y});
  EXPECT_TRUE(world->can_interact());
  hover(CENTRE);
  EXPECT_FALSE(world->can_interact());
  hover({1400, 400});
  EXPECT_TRUE(overlay->can_interact());
}

class TouchVariantTest : public InteractableAreaTest {
protected:
  TouchVariantTest() { platform.set_feature("mobile", true); }
  Platform platform;
};

TEST_F(TouchVariantTest, ATouchPressInsideInteractsAtOnceAndNothingIsEverOutlined) {
  ProbeArea* area = probe();
  hover(CENTRE);  // a pointer may pass over it: still no hover on a touch screen
  EXPECT_FALSE(area->is_hovering());
  EXPECT_FALSE(area->can_interact());
  EXPECT_EQ(outline_of(area), 0.0);
  click(CENTRE);  // nor clicks of a mouse
  EXPECT_EQ(area->interactions, 0);

  touch(0, AWAY, true);
  touch(0, AWAY, false);
  frames(1);
  EXPECT_EQ(area->interactions, 0);

  touch(0, CENTRE, true);
  frames(1);
  EXPECT_EQ(area->interactions, 1);
  EXPECT_EQ(outline_of(area), 0.0);
  touch(0, CENTRE, false);  // the release does nothing
  frames(1);
  EXPECT_EQ(area->interactions, 1);

  // A second finger counts like the first; an unavailable area ignores touches.
  touch(1, CENTRE, true);
  frames(1);
  EXPECT_EQ(area->interactions, 2);
  area->action = false;
  touch(0, CENTRE, true);
  frames(1);
  EXPECT_EQ(area->interactions, 2);
}

}  // namespace
}  // namespace zad::game
