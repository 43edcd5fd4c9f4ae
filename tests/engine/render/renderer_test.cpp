#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/render/canvas.h"
#include "engine/render/viewport.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/canvas_modulate.h"
#include "engine/scene2d/line2d.h"
#include "engine/scene2d/point_light2d.h"
#include "engine/scene2d/sprite2d.h"
#include "render_fixture.h"
#include "support/log_capture.h"

namespace zad {
namespace {

using testing::near_color;
using RendererTest = testing::RenderTest;

const Color GREY{0.2, 0.2, 0.2, 1};
const Color RED{1, 0, 0, 1};
const Color GREEN{0, 1, 0, 1};
const Color BLUE{0, 0, 1, 1};
const Color WHITE{1, 1, 1, 1};
const Color BLACK{0, 0, 0, 1};

Sprite2D* sprite(Node* parent, std::string name, Vector2 at, Vector2 size, Color c) {
  auto* s = parent->make_child<Sprite2D>(std::move(name));
  s->texture = Texture::filled(static_cast<int>(size.x), static_cast<int>(size.y), c);
  s->position = at;
  return s;
}

TEST_F(RendererTest, SmallSceneDrawsInZOrderWithTheCameraOnTheWorldOnly) {
  background(GREY);
  sprite(root(), "red", {300, 300}, {100, 100}, RED)->z_index = 1;
  sprite(root(), "blue", {330, 300}, {100, 100}, BLUE);  // later in the tree, lower z
  rect(root(), "veil", {600, 600, 100, 100}, {1, 1, 1, 0.5});
  auto* hud = add<CanvasLayer>("hud");
  rect(hud, "badge", {0, 0, 50, 50}, GREEN);
  Viewport::of(tree).set_canvas_transform(Transform2D::make({10, 0}, 0, {1, 1}));
  render();

  EXPECT_TRUE(near_color(px(265, 300), RED));   // 250..350 moved right by 10
  EXPECT_TRUE(near_color(px(355, 300), RED));   // red is over blue where they overlap
  EXPECT_TRUE(near_color(px(385, 300), BLUE));  // blue shows past red's edge (360)
  EXPECT_TRUE(near_color(px(255, 300), GREY));
  EXPECT_TRUE(near_color(px(650, 650), {0.6, 0.6, 0.6, 1}));  // half white over grey
  EXPECT_TRUE(near_color(px(5, 5), GREEN));                   // the layer is not moved
  EXPECT_TRUE(near_color(px(55, 5), GREY));
  EXPECT_EQ(renderer.stats().passes, 2u);
  keep_shot("small_scene");
}

TEST_F(RendererTest, RotatedScaledAndFlippedSpritesLandWhereTheirTransformSays) {
  background(BLACK);
  auto* bar = sprite(root(), "bar", {500, 500}, {200, 20}, RED);
  bar->rotation = std::numbers::pi / 2;
  auto* wide = sprite(root(), "wide", {1200, 500}, {10, 10}, GREEN);
  wide->scale = {20, 2};
  // Left half white, right half clear: mirrored, the white moves right of the origin.
  std::vector<uint32_t> half(20 * 10, 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) half[y * 20 + x] = Texture::pack(WHITE);
  auto* flipped = root()->make_child<Sprite2D>("flipped");
  flipped->texture = std::make_shared<Texture>(20, 10, half);
  flipped->position = {1600, 800};
  flipped->flip_h = true;
  render();

  EXPECT_TRUE(near_color(px(500, 590), RED));
  EXPECT_TRUE(near_color(px(590, 500), BLACK));
  EXPECT_TRUE(near_color(px(1295, 500), GREEN));
  EXPECT_TRUE(near_color(px(1200, 512), BLACK));
  EXPECT_TRUE(near_color(px(1605, 800), WHITE));
  EXPECT_TRUE(near_color(px(1595, 800), BLACK));
}

TEST_F(RendererTest, CanvasModulateTintsTheWorldButNotTheLayers) {
  background(WHITE);
  auto* night = add<CanvasModulate>("night");
  night->set_color({0.5, 0.25, 1, 1});
  auto* hud = add<CanvasLayer>("hud");
  rect(hud, "badge", {0, 0, 50, 50}, WHITE);
  render();
  EXPECT_TRUE(near_color(px(500, 500), {0.5, 0.25, 1, 1}));
  EXPECT_TRUE(near_color(px(10, 10), WHITE));
  night->hide();
  render();
  EXPECT_TRUE(near_color(px(500, 500), WHITE));
}

TEST_F(RendererTest, ItemsCanAddToTheirDrawingThroughTheDrawSignal) {
  background(BLACK);
  auto* holder = add<Node2D>("holder");
  holder->position = {100, 100};
  holder->draw.connect([](Canvas* c) { c->draw_rect({0, 0, 10, 10}, BLUE); });
  auto* line = add<Line2D>("line");
  line->points = {{0, 300}, {400, 300}};
  line->width = 6;
  line->default_color = GREEN;
  render();
  EXPECT_TRUE(near_color(px(105, 105), BLUE));
  EXPECT_TRUE(near_color(px(200, 301), GREEN));
  EXPECT_TRUE(near_color(px(200, 306), BLACK));
}

// A frame that cuts what its children draw to its own rectangle, as a scrolling panel does.
class ClipFrame : public Node2D {
public:
  Rect2 rect;
  Rect2 get_rect() const override { return rect; }
  bool is_clipping_children() const override { return true; }
};

TEST_F(RendererTest, ClippingItemsCutTheirDescendantsToTheirRectangle) {
  background(BLACK);
  auto* frame = add<ClipFrame>("frame");
  frame->position = {100, 100};
  frame->rect = {0, 0, 200, 100};
  auto* inner = frame->make_child<ClipFrame>("inner");
  inner->rect = {150, 0, 200, 50};  // only 150..200 of it is inside the outer frame
  sprite(frame, "wide", {100, 50}, {400, 40}, RED);
  sprite(inner, "deep", {200, 25}, {400, 20}, GREEN);
  auto* line = frame->make_child<Line2D>("line");
  line->points = {{-50, 90}, {400, 90}};
  line->width = 4;
  line->default_color = BLUE;
  render();
  EXPECT_TRUE(near_color(px(105, 150), RED));
  EXPECT_TRUE(near_color(px(295, 150), RED));
  EXPECT_TRUE(near_color(px(305, 150), BLACK));  // past the frame's right edge
  EXPECT_TRUE(near_color(px(80, 150), BLACK));   // left of it
  EXPECT_TRUE(near_color(px(260, 125), GREEN));  // inside both
  EXPECT_TRUE(near_color(px(240, 125), BLACK));  // left of the inner frame: cut
  EXPECT_TRUE(near_color(px(150, 190), BLUE));   // lines are cut as well
  EXPECT_TRUE(near_color(px(90, 190), BLACK));
}

// A 40 x 40 image: a red 20 x 20 square in the middle, transparent around it.
std::shared_ptr<Texture> square_in_margin() {
  std::vector<uint32_t> px(40 * 40, 0);
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 30; ++x) px[y * 40 + x] = Texture::pack(RED);
  return std::make_shared<Texture>(40, 40, px);
}

TEST_F(RendererTest, OutlineIsDrawnOnlyWhileTheThicknessIsAboveZero) {
  background(BLACK);
  auto* s = root()->make_child<Sprite2D>("prop");
  s->texture = square_in_margin();
  s->centered = false;
  s->position = {100, 100};  // the square covers 110..129
  auto m = std::make_shared<ShaderMaterial>("outline");
  m->set_shader_parameter("outline_color", Value::list({0.0, 1.0, 0.0, 1.0}));
  s->material = m;

  struct Case {
    double thickness;
    Color two_outside;   // 2 pixels left of the square
    Color five_outside;  // 5 pixels left of the square
  };
  const Case cases[] = {{0.0, BLACK, BLACK}, {3.0, GREEN, BLACK}, {6.0, GREEN, GREEN}};
  for (const Case& c : cases) {
    m->set_shader_parameter("outline_thickness", c.thickness);
    render();
    EXPECT_TRUE(near_color(px(108, 120), c.two_outside)) << c.thickness;
    EXPECT_TRUE(near_color(px(105, 120), c.five_outside)) << c.thickness;
    EXPECT_TRUE(near_color(px(120, 120), RED)) << c.thickness;    // the sprite stays on top
    EXPECT_TRUE(near_color(px(101, 101), BLACK)) << c.thickness;  // far from the silhouette
  }
  keep_shot("outline");
}

TEST_F(RendererTest, VignetteDarkensTheCornersAndLeavesTheCentre) {
  background(WHITE);
  auto* v = effect("vignette", {{"alpha", 1.0}, {"inner_radius", 0.3}, {"outer_radius", 0.95}});
  render();
  const double centre = testing::luma(px(960, 540));
  const double middle = testing::luma(px(960 + 500, 540 + 280));
  const double corner = testing::luma(px(2, 2));
  EXPECT_NEAR(centre, 1.0, 1e-9);
  EXPECT_LT(middle, centre);
  EXPECT_LT(corner, middle);
  EXPECT_LT(corner, 0.1);
  keep_shot("vignette");

  v->set_shader_parameter("alpha", 0.0);
  render();
  EXPECT_NEAR(testing::luma(px(2, 2)), 1.0, 1e-9);
}

// The weights are built for a quarter and mirrored: an odd-sized rectangle cut off by two screen
// edges still matches the radial formula at every pixel (its centre is off the pixel grid).
TEST_F(RendererTest, VignetteFollowsItsRadiiAtEveryPixelOfAnOddRectangleCutByTheScreen) {
  background(WHITE);
  const Rect2 r{-51, 899, 301, 201};
  auto* v = rect(root(), "vignette", r, WHITE);
  auto m = std::make_shared<ShaderMaterial>("vignette");
  m->set_shader_parameters({{"alpha", 1.0}, {"inner_radius", 0.2}, {"outer_radius", 0.9}});
  v->material = m;
  render();
  const double cx = r.position.x + r.size.x * 0.5, cy = r.position.y + r.size.y * 0.5;
  const double half_diag = 0.5 * std::hypot(r.size.x, r.size.y);
  int worst = 0;
  for (int y = 899; y < 1080; ++y) {
    for (int x = 0; x < 250; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / half_diag;
      const double t = std::clamp((d - 0.2) / 0.7, 0.0, 1.0);
      const int want = static_cast<int>(std::lround(255.0 * (1.0 - t * t * (3.0 - 2.0 * t))));
      const int got = static_cast<int>(std::lround(px(x, y).r * 255.0));
      worst = std::max(worst, std::abs(got - want));
    }
  }
  EXPECT_LE(worst, 2);
}

TEST_F(RendererTest, EdgeDarkeningShadowsTheChosenSideOnly) {
  struct Case {
    int side;
    Vector2 edge, opposite;
  };
  const Case cases[] = {
      {0, {2, 540}, {1917, 540}}, {1, {1917, 540}, {2, 540}}, {2, {960, 2}, {960, 1077}}, {3, {960, 1077}, {960, 2}}};
  background(WHITE);
  auto* shadow = effect("edge_darkening", {{"max_darkening", 0.6}, {"edge_color", Value::list({0.0, 0.0, 0.0, 1.0})}});
  for (const Case& c : cases) {
    shadow->set_shader_parameter("side", c.side);
    render();
    EXPECT_NEAR(testing::luma(px(c.edge.x, c.edge.y)), 0.4, 0.02) << c.side;
    EXPECT_NEAR(testing::luma(px(c.opposite.x, c.opposite.y)), 1.0, 1e-9) << c.side;
  }
  shadow->set_shader_parameter("max_darkening", 0.0);
  render();
  EXPECT_NEAR(testing::luma(px(960, 1077)), 1.0, 1e-9);
}

TEST_F(RendererTest, PointLightBrightensWhatIsUnderIt) {
  background({0.4, 0.4, 0.4, 1});
  auto* light = add<PointLight2D>("light");
  light->position = {500, 500};
  render();
  EXPECT_TRUE(near_color(px(500, 500), {0.8, 0.8, 0.8, 1}, 3));  // colour times (1 + full light)
  EXPECT_TRUE(near_color(px(500, 700), {0.4, 0.4, 0.4, 1}));     // beyond its 128 pixel radius
  const double halfway = testing::luma(px(564, 500));
  EXPECT_GT(halfway, 0.41);
  EXPECT_LT(halfway, 0.79);

  // In a dark-tinted room the light shows the real colours around it.
  add<CanvasModulate>("night")->set_color({0.25, 0.25, 0.25, 1});
  light->energy = 0.75;
  render();
  EXPECT_TRUE(near_color(px(500, 500), {0.4, 0.4, 0.4, 1}, 3));
  EXPECT_TRUE(near_color(px(900, 900), {0.1, 0.1, 0.1, 1}));
  keep_shot("light_in_the_dark");

  light->enabled = false;
  render();
  EXPECT_TRUE(near_color(px(500, 500), {0.1, 0.1, 0.1, 1}));
}

TEST_F(RendererTest, GodRaysLightTheTopMoreThanTheBottom) {
  background(BLACK);
  effect("god_rays", {{"godray_color", Value::list({1.0, 0.8, 0.5, 0.3})}});
  render();
  double top = 0, bottom = 0;
  for (int x = 0; x < 1920; x += 4) {
    top = std::max(top, testing::luma(px(x, 40)));
    bottom = std::max(bottom, testing::luma(px(x, 1070)));
  }
  EXPECT_GT(top, 0.05);
  EXPECT_LT(bottom, 0.01);
  keep_shot("god_rays");
}

// With a fade-in the shafts rise from nothing at the top edge instead of starting at full strength.
TEST_F(RendererTest, GodRaysFadeInSoftensTheTopEdge) {
  background(BLACK);
  effect("god_rays", {{"godray_color", Value::list({1.0, 0.8, 0.5, 0.3})}, {"fade_in", 0.2}});
  render();
  double edge = 0, below = 0;
  for (int x = 0; x < 1920; x += 4) {
    edge = std::max(edge, testing::luma(px(x, 1)));
    below = std::max(below, testing::luma(px(x, 300)));
  }
  EXPECT_LT(edge, 0.005);
  EXPECT_GT(below, 0.05);
}

TEST_F(RendererTest, StaticNoiseOnlyWhenEnabledAndMovingWithTime) {
  background({0.5, 0.5, 0.5, 1});
  auto* picture = effect("static_noise", {{"enabled", false}, {"overall_alpha", 0.5}});
  render();
  EXPECT_TRUE(near_color(px(100, 100), WHITE));  // the picture itself, no noise

  picture->set_shader_parameter("enabled", true);
  render();
  std::vector<double> first;
  for (int x = 0; x < 64; ++x) first.push_back(px(x, 10).r);
  EXPECT_GT(*std::max_element(first.begin(), first.end()) - *std::min_element(first.begin(), first.end()), 0.2);
  frames(3);  // 3/60 s later: a new pattern
  render();
  int differing = 0;
  for (int x = 0; x < 64; ++x) differing += std::abs(px(x, 10).r - first[x]) > 0.01;
  EXPECT_GT(differing, 32);
}

TEST_F(RendererTest, BlurSoftensEdgesAndColorShiftSplitsChannels) {
  background(BLACK);
  rect(root(), "white", {960, 0, 960, 1080}, WHITE);
  auto* blur = effect("blur", {{"blur_amount", 8.0}});
  blur->color = {0, 0, 0, 0};
  render();
  const double at_edge = testing::luma(px(960, 540));
  EXPECT_GT(at_edge, 0.2);
  EXPECT_LT(at_edge, 0.8);
  EXPECT_NEAR(testing::luma(px(100, 540)), 0.0, 0.01);
  EXPECT_NEAR(testing::luma(px(1800, 540)), 1.0, 0.01);

  blur->set_shader_parameter("blur_amount", 0.0);
  blur->set_shader_parameter("color_shift", 4.0);
  render();
  // Red moves right, blue left: just past the edge on the black side only blue is lit, just
  // inside the white side red is missing.
  EXPECT_TRUE(near_color(px(958, 540), BLUE));
  EXPECT_TRUE(near_color(px(961, 540), {0, 1, 1, 1}));
  EXPECT_TRUE(near_color(px(970, 540), WHITE));
}

TEST_F(RendererTest, UnknownShaderDrawsPlainlyAndWarnsOnce) {
  testing::LogCapture log;
  auto* r = effect("sparkles", {});
  r->color = GREEN;
  render();
  render();
  EXPECT_TRUE(near_color(px(10, 10), GREEN));
  EXPECT_EQ(log.count("no effect named \"sparkles\""), 1u);
}

TEST_F(RendererTest, CaptureCopiesTheFrameAndScalesDownBilinearly) {
  rect(root(), "left", {0, 0, 960, 1080}, RED);
  rect(root(), "right", {960, 0, 960, 1080}, BLUE);
  render();
  auto full = renderer.capture();
  ASSERT_EQ(full->width(), 1920);
  ASSERT_EQ(full->height(), 1080);
  EXPECT_EQ(full->pixel(10, 10), renderer.pixel(10, 10));
  auto thumb = renderer.capture_scaled(480, 270);
  ASSERT_EQ(thumb->width(), 480);
  ASSERT_EQ(thumb->height(), 270);
  EXPECT_TRUE(near_color(thumb->pixel(100, 135), RED));
  EXPECT_TRUE(near_color(thumb->pixel(380, 135), BLUE));
  const Color seam = thumb->pixel(240, 135);
  EXPECT_GT(seam.r + seam.b, 0.9);                       // the seam blends, it does not drop a colour
  EXPECT_TRUE(near_color(renderer.pixel(10, 10), RED));  // the frame itself is untouched
}

}  // namespace
}  // namespace zad
