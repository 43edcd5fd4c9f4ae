/*
 * Checks which collision objects lie under a point, under the mouse pointer or across one another,
 * in small scenes on a headless tree. Direct questions, through shape_at() or the tree's
 * PhysicsSpace, are answered at once from the current transforms. Signals and overlap lists are
 * different: the tests change a position, flag or canvas transform, then run frames before
 * looking, because the changes are noticed while frames run. Viewport pixels are mapped back
 * through the canvas an object belongs to, either its CanvasLayer or the world's canvas transform.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/picking/area_2d.h"
#include "engine/picking/collision_polygon_2d.h"
#include "engine/picking/collision_shape_2d.h"
#include "engine/picking/physics_space.h"
#include "engine/picking/static_body_2d.h"
#include "engine/render/viewport.h"
#include "engine/scene2d/canvas_layer.h"
#include "support/headless_tree.h"

namespace zad {
namespace {

class PickingTest : public testing::HeadlessTree {
protected:
  // The rectangle is centred on the given position: size 100 x 100 at (500, 500) covers 450 to 550
  // on both axes. The expected hits in the tests below rely on this.
  template <class T = Area2D>
  T* area_with_rect(Node* parent, const std::string& name, Vector2 at, Vector2 size) {
    auto* a = parent->make_child<T>(name);
    a->position = at;
    auto* s = a->template make_child<CollisionShape2D>("Shape");
    s->size = size;
    return a;
  }
  PhysicsSpace& space() { return PhysicsSpace::of(tree); }
  std::vector<std::string> names(const std::vector<PointHit>& hits) {
    std::vector<std::string> out;
    for (const PointHit& h : hits) out.push_back(h.collider->name());
    return out;
  }
};

TEST_F(PickingTest, ShapesHoldPointsInTheirOwnTransformedSpace) {
  auto* area = add<Area2D>("Area");
  area->position = {100, 100};
  auto* rect = area->make_child<CollisionShape2D>("Rect");
  rect->size = {40, 20};
  rect->rotation = std::numbers::pi / 2;  // now 20 wide, 40 tall
  auto* circle = area->make_child<CollisionShape2D>("Circle");
  circle->shape = ShapeKind::Circle;
  circle->radius = 10;
  circle->position = {200, 0};
  // The centre is at (300, 100) once the area's own position is added. Half the width is 20, so x
  // = 318 is inside and 322 is not; half the height stays 10, so y = 114 misses.
  circle->scale = {2, 1};  // an ellipse 40 x 20
  auto* capsule = area->make_child<CollisionShape2D>("Capsule");
  capsule->shape = ShapeKind::Capsule;
  capsule->radius = 5;
  // The height includes both caps. Around the centre (100, 300) the capsule ends at y = 315 and
  // its lower cap is centred at y = 310. (100, 314) is 4 from that point and inside, while (104,
  // 314) is about 5.7 away, beyond the radius of 5.
  capsule->height = 30;
  capsule->position = {0, 200};
  auto* poly = area->make_child<CollisionPolygon2D>("L");
  // An L: the square (0..20, 0..20) missing its top-right quarter.
  poly->polygon = {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {0, 20}};
  // With the area at (100, 100) the L starts at (500, 500). (515, 505) is local (15, 5), in the
  // notch, and (515, 515) is local (15, 15), in the foot.
  poly->position = {400, 400};
  auto* line = area->make_child<CollisionPolygon2D>("Line");
  // (125, 125) lies exactly on this segment and on no other shape, so a hit there could only come
  // from treating two points as a shape.
  line->polygon = {{0, 0}, {50, 50}};

  struct Case {
    Vector2 point;
    int shape;
  };
  // The number is the shape's index among the area's children, and -1 means that no shape holds
  // the point.
  const Case cases[] = {
      {{100, 100}, 0},  {{109, 119}, 0},  {{119, 100}, -1},  // rotated rectangle
      {{318, 100}, 1},  {{322, 100}, -1}, {{300, 114}, -1},  // stretched circle
      {{100, 314}, 2},  {{104, 314}, -1}, {{100, 290}, 2},   // capsule end cap and side
      {{505, 505}, 3},  {{515, 505}, -1}, {{515, 515}, 3},   // concave polygon and its notch
      {{125, 125}, -1},                                      // two points are no shape
  };
  for (const Case& c : cases) {
    EXPECT_EQ(area->shape_at(c.point), c.shape) << c.point.x << "," << c.point.y;
  }
  rect->disabled = true;
  EXPECT_EQ(area->shape_at({100, 100}), -1);
  // The index counts shapes in child order, disabled ones included.
  EXPECT_EQ(area->shape_at({505, 505}), 3);
}

TEST_F(PickingTest, PointQueryHonoursMaskLimitKindsAndOrder) {
  // Ten areas on one spot, on layers 1..10, z rising with the index; one body; one on layer 32.
  for (int i = 1; i <= 10; ++i) {
    auto* a = area_with_rect(root(), "A" + std::to_string(i), {500, 500}, {100, 100});
    // Layer i is bit i - 1, so A1 has bit 0 and A10 has bit 9.
    a->collision_layer = 1u << (i - 1);
    a->z_index = i % 3;  // z 1, 2, 0, 1, 2, 0, ...
  }
  auto* body = area_with_rect<StaticBody2D>(root(), "Body", {500, 500}, {100, 100});
  body->collision_layer = 1;
  auto* top_bit = area_with_rect(root(), "Layer32", {500, 500}, {100, 100});
  // The top bit is the one that 2147483647 leaves out, so Layer32 appears under the mask
  // 0xFFFFFFFF but not in the first two rows.
  top_bit->collision_layer = 0x80000000u;
  area_with_rect(root(), "Elsewhere", {900, 900}, {10, 10});

  struct Case {
    uint32_t mask;
    int limit;
    bool areas;
    bool bodies;
    std::vector<std::string> expected;
  };
  // The limit is applied after sorting: of the ten areas found by the first mask, a limit of 8
  // drops A6 and A3, the last in order. The mask 0b101 picks layers 1 and 3, and A1 precedes A3
  // because its z is 1 against 0. A limit of 0 or an empty mask finds nothing.
  const Case cases[] = {
      // z 2 first (A2, A5, A8 and later in the tree first), then z 1, then z 0; the body has z 0.
      {2147483647u, 8, true, false, {"A8", "A5", "A2", "A10", "A7", "A4", "A1", "A9"}},
      {2147483647u, 32, true, false, {"A8", "A5", "A2", "A10", "A7", "A4", "A1", "A9", "A6", "A3"}},
      {0xFFFFFFFFu, 32, true, false, {"A8", "A5", "A2", "A10", "A7", "A4", "A1", "Layer32", "A9", "A6", "A3"}},
      {0b101u, 8, true, false, {"A1", "A3"}},
      {0b1u, 8, true, true, {"A1", "Body"}},
      {0b1u, 8, false, true, {"Body"}},
      {0b1u, 0, true, true, {}},
      {0u, 8, true, true, {}},
      {0x80000000u, 1, true, true, {"Layer32"}},
  };
  for (const Case& c : cases) {
    auto hits = space().intersect_point({520, 520}, c.mask, c.limit, c.areas, c.bodies);
    EXPECT_EQ(names(hits), c.expected) << "mask " << c.mask << " limit " << c.limit;
  }
  EXPECT_TRUE(space().intersect_point({700, 700}, 0xFFFFFFFFu, 8, true, true).empty());
  auto hits = space().intersect_point({902, 902}, 0xFFFFFFFFu, 8, true, true);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].shape, 0);
}

TEST_F(PickingTest, PointQueriesAreCanvasLocalAndSkipOnlyDisabledOrDetachedShapes) {
  auto* world = area_with_rect(root(), "World", {0, 0}, {100, 100});
  auto* layer = add<CanvasLayer>("Layer");
  layer->offset = {1000, 0};
  auto* ui = area_with_rect(layer, "Ui", {0, 0}, {100, 100});
  world->hide();

  // World and Ui both cover (10, 10) in their own coordinates, so only the canvas tells them
  // apart. Left null, it means the world outside any layer.
  PointQuery q;
  q.position = {10, 10};
  q.collide_with_areas = true;
  EXPECT_EQ(names(space().intersect_point(q)), std::vector<std::string>{"World"});  // hidden still collides
  q.canvas = layer;
  EXPECT_EQ(names(space().intersect_point(q)), std::vector<std::string>{"Ui"});

  // In viewport pixels each object is tested in its own canvas: the layer is offset by 1000.
  EXPECT_EQ(names(space().intersect_viewport_point({1010, 10}, q)), std::vector<std::string>{"Ui"});
  // The world now appears 500 pixels further left. Viewport point (10, 10) becomes world (510,
  // 10), past World's edge at 50, and (-490, 10) becomes (10, 10), inside it.
  Viewport::of(tree).set_canvas_transform(Transform2D::make({-500, 0}, 0, {1, 1}));
  EXPECT_TRUE(space().intersect_viewport_point({10, 10}, q).empty());
  // q still names the layer as its canvas and World is found all the same, so the viewport form
  // does not restrict itself to q.canvas.
  EXPECT_EQ(names(space().intersect_viewport_point({-490, 10}, q)), std::vector<std::string>{"World"});

  ui->get_node_as<CollisionShape2D>("Shape")->disabled = true;
  q.canvas = layer;
  EXPECT_TRUE(space().intersect_point(q).empty());
  // The removed node stays alive in this pointer, so the empty result and the lower count come
  // from its leaving the tree, not from its destruction. The one object left is Ui, which still
  // counts although its only shape is disabled.
  std::unique_ptr<Node> gone = root()->remove_child(world);
  q.canvas = nullptr;
  EXPECT_TRUE(space().intersect_point(q).empty());
  EXPECT_EQ(space().object_count(), 1u);
}

TEST_F(PickingTest, PointerEnterAndExitFollowMotionVisibilityAndMovement) {
  auto* a = area_with_rect(root(), "A", {500, 500}, {100, 100});
  int entered = 0, exited = 0;
  a->mouse_entered.connect([&] { ++entered; });
  a->mouse_exited.connect([&] { ++exited; });

  // Starting off the area makes the later entry a real change of state.
  mouse_move({10, 10});
  frames();
  EXPECT_EQ(entered, 0);
  mouse_move({520, 530});
  frames();
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(a->is_mouse_over());
  mouse_move({530, 540});
  // Motion inside the area and idle frames must not repeat the entry.
  frames(3);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(exited, 0);

  // Hiding ends the hover, unlike the point queries above, which still find a hidden area.
  a->hide();
  frames();
  EXPECT_EQ(exited, 1);
  a->show();
  frames();
  EXPECT_EQ(entered, 2);

  // The area moves away from a pointer that stays put, and comes back.
  a->position = {800, 800};
  frames();
  EXPECT_EQ(exited, 2);
  a->position = {500, 500};
  frames();
  EXPECT_EQ(entered, 3);

  // Switching picking off under the pointer counts as an exit, and switching it on again as a new
  // entry, with no mouse motion in between.
  a->input_pickable = false;
  frames();
  EXPECT_EQ(exited, 3);
  a->input_pickable = true;
  frames();
  EXPECT_EQ(entered, 4);

  // The camera scrolls the world under the pointer.
  Viewport::of(tree).set_canvas_transform(Transform2D::make({300, 0}, 0, {1, 1}));
  // The world moved 300 to the right, so the pointer at (530, 540) now maps to world (230, 540),
  // left of the area's edge at 450.
  frames();
  EXPECT_EQ(exited, 4);

  // While paused the area keeps its state; it catches up when it can process again.
  Viewport::of(tree).set_canvas_transform({});
  tree.set_paused(true);
  frames();
  EXPECT_EQ(entered, 4);
  tree.set_paused(false);
  frames();
  EXPECT_EQ(entered, 5);
}

TEST_F(PickingTest, AreasInACanvasLayerArePickedThroughTheLayerNotTheCamera) {
  auto* layer = add<CanvasLayer>("Hud");
  layer->scale = {2, 2};
  auto* a = area_with_rect(layer, "Button", {100, 100}, {20, 20});
  int entered = 0;
  a->mouse_entered.connect([&] { ++entered; });
  // The layer's scale puts the button at pixels 180 to 220. If the camera applied to it as well,
  // the pointer would land thousands of units away and no entry would follow.
  Viewport::of(tree).set_canvas_transform(Transform2D::make({-5000, 0}, 0, {1, 1}));
  mouse_move({200, 200});  // layer point (100, 100)
  frames();
  EXPECT_EQ(entered, 1);
}

TEST_F(PickingTest, ClicksOverPickableAreasRaiseInputEventWithTheShapeIndex) {
  auto* a = area_with_rect(root(), "A", {500, 500}, {100, 100});
  auto* second = a->make_child<CollisionShape2D>("Second");
  second->position = {200, 0};
  second->size = {50, 50};
  std::vector<int> shapes;
  a->input_event.connect([&](Node* viewport, InputEvent* e, int shape) {
    EXPECT_EQ(viewport, root());
    // The signal carries a general input event, so the type is checked and only button events are
    // recorded.
    if (e->as<InputEventMouseButton>()) shapes.push_back(shape);
  });
  // The second shape covers x 675 to 725, so the press and the release there each give index 1.
  // (510, 510) falls in the first shape and gives 0, and (900, 900) touches neither.
  mouse_button({700, 500}, true);
  mouse_button({700, 500}, false);
  mouse_button({510, 510}, false);
  mouse_button({900, 900}, true);
  frames();
  EXPECT_EQ(shapes, (std::vector<int>{1, 1, 0}));
  a->input_pickable = false;
  mouse_button({510, 510}, true);
  frames();
  EXPECT_EQ(shapes.size(), 3u);
}

TEST_F(PickingTest, MonitoringAreasReportOverlapsAndCanBeSwitchedOff) {
  auto* watcher = area_with_rect(root(), "Watcher", {0, 0}, {100, 100});
  auto* other = area_with_rect(root(), "Other", {500, 0}, {20, 20});
  // Not monitoring only stops this area from reporting others; the watcher can still detect it.
  other->monitoring = false;
  auto* body = area_with_rect<StaticBody2D>(root(), "Wall", {0, 500}, {20, 20});
  std::vector<std::string> events;
  // Entries are logged with "+" and exits with "-", areas and bodies in one list, so that the
  // order between them can be checked too.
  watcher->area_entered.connect([&](Area2D* a) { events.push_back("+" + a->name()); });
  watcher->area_exited.connect([&](Area2D* a) { events.push_back("-" + a->name()); });
  watcher->body_entered.connect([&](CollisionObject2D* b) { events.push_back("+" + b->name()); });
  watcher->body_exited.connect([&](CollisionObject2D* b) { events.push_back("-" + b->name()); });
  int other_heard = 0;
  other->area_entered.connect([&](Area2D*) { ++other_heard; });

  frames();
  EXPECT_TRUE(events.empty());
  other->position = {55, 0};  // edges touch the 100 x 100 box from x = 45
  frames();
  EXPECT_EQ(events, std::vector<std::string>{"+Other"});
  EXPECT_TRUE(watcher->overlaps_area(other));
  EXPECT_EQ(other_heard, 0);  // it does not monitor
  // An overlap that merely continues is not reported again.
  frames(3);
  EXPECT_EQ(events.size(), 1u);

  // Clearing monitorable hides the area from the watcher without moving it, and the watcher
  // reports an ordinary exit.
  other->monitorable = false;
  frames();
  EXPECT_EQ(events.back(), "-Other");
  other->monitorable = true;
  frames();
  EXPECT_EQ(events.back(), "+Other");

  other->collision_layer = 2;  // not in the watcher's mask any more
  frames();
  EXPECT_EQ(events.back(), "-Other");
  other->collision_layer = 1;
  frames();

  // The wall now spans y 30 to 50, inside the watcher, which reaches to 50.
  body->position = {0, 40};
  frames();
  EXPECT_EQ(events.back(), "+Wall");
  EXPECT_EQ(watcher->get_overlapping_bodies().size(), 1u);

  // Switching monitoring off reports an exit for whatever is still inside, the area before the
  // body, and empties the overlap list.
  watcher->monitoring = false;
  frames();
  EXPECT_EQ(events,
            (std::vector<std::string>{"+Other", "-Other", "+Other", "-Other", "+Other", "+Wall", "-Other", "-Wall"}));
  EXPECT_FALSE(watcher->has_overlapping_areas());
}

TEST_F(PickingTest, CirclesCapsulesAndPolygonsOverlapByTheirRealOutlines) {
  auto* circle_area = add<Area2D>("Circle");
  auto* circle = circle_area->make_child<CollisionShape2D>("Shape");
  circle->shape = ShapeKind::Circle;
  circle->radius = 10;
  auto* poly_area = add<Area2D>("Poly");
  poly_area->monitoring = false;
  auto* poly = poly_area->make_child<CollisionPolygon2D>("Shape");
  poly->polygon = {{0, 0}, {100, 0}, {0, 100}};  // a right triangle
  // Entries add one and exits take one away, so the count is 1 while overlapping and 0 otherwise.
  // The last row overlaps, hence the final 1; a missed or doubled signal would shift it.
  int hits = 0;
  circle_area->area_entered.connect([&](Area2D*) { ++hits; });
  circle_area->area_exited.connect([&](Area2D*) { --hits; });

  struct Case {
    Vector2 circle_at;
    bool overlaps;
  };
  // The hypotenuse is the line x + y = 100, at a distance of (x + y - 100) / √2 from points beyond
  // it: (56, 56) gives 12 / √2 = 8.5, within the radius of 10. At (20, 20) the circle lies wholly
  // inside and crosses no edge, so comparing outlines alone would miss it.
  const Case cases[] = {
      {{-9, 50}, true},    // touching the left side
      {{-11, 50}, false},  // just clear of it
      {{50, 50}, true},    // the centre on the hypotenuse
      {{56, 56}, true},    // 8.5 from the hypotenuse
      {{58, 58}, false},   // 11.3 from it
      {{80, 80}, false},   // in the triangle's bounding box, outside the triangle
      {{20, 20}, true},    // inside
  };
  for (const Case& c : cases) {
    circle_area->position = c.circle_at;
    frames();
    EXPECT_EQ(circle_area->overlaps_area(poly_area), c.overlaps) << c.circle_at.x << "," << c.circle_at.y;
  }
  EXPECT_EQ(hits, 1);
}

}  // namespace
}  // namespace zad
