// The renderer leaves the target alone when a frame would draw what it already holds, and draws
// whenever anything that shows differs.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/canvas.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/point_light2d.h"
#include "engine/scene2d/sprite2d.h"
#include "render_fixture.h"

namespace zad {
namespace {

using testing::near_color;
using UnchangedFrameTest = testing::RenderTest;

const Color GREY{0.2, 0.2, 0.2, 1};
const Color RED{1, 0, 0, 1};

TEST_F(UnchangedFrameTest, AnUnchangedFrameIsNotDrawnAgainAndAChangeOfAnyKindIs) {
  background(GREY);
  auto* box = rect(root(), "box", {100, 100, 50, 50}, RED);
  auto* sprite = root()->make_child<Sprite2D>("sprite");
  sprite->texture = Texture::filled(20, 20, RED);
  sprite->position = {500, 500};
  auto* layer = add<CanvasLayer>("hud");
  auto* veil = rect(layer, "veil", {0, 0, 10, 10}, {1, 1, 1, 0.5});
  auto* light = root()->make_child<PointLight2D>("light");
  light->position = {800, 800};
  auto* rays = effect("god_rays", {{"speed", 0.0}});
  rays->color = {1, 1, 1, 0};

  render();
  EXPECT_TRUE(renderer.frame_changed());
  const uint64_t first = renderer.frame_signature();
  const Color drawn = px(120, 120);
  frames(5);  // time passes, nothing that shows moves
  render();
  EXPECT_FALSE(renderer.frame_changed());
  EXPECT_EQ(renderer.frame_signature(), first);
  EXPECT_EQ(px(120, 120), drawn);

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"position",
       [&] {
         box->set_position({101, 100});
       }},
      {"colour",
       [&] {
         box->color = {0.9, 0, 0, 1};
       }},
      {"modulate",
       [&] {
         sprite->modulate = {1, 1, 1, 0.5};
       }},
      {"pixels", [&] { sprite->texture->set_pixels(20, 20, std::vector<uint32_t>(400, 0xff00ff00u)); }},
      {"other image", [&] { sprite->texture = Texture::filled(20, 20, RED); }},
      {"layer item",
       [&] {
         veil->set_size({12, 10});
       }},
      {"hidden", [&] { veil->hide(); }},
      {"light", [&] { light->energy = 2.0; }},
      {"effect parameter", [&] { rays->set_shader_parameter("angle", 0.2); }},
      {"effect area",
       [&] {
         rays->set_size({1900, 1080});
       }},
      {"effect in motion", [&] { rays->set_shader_parameter("speed", 0.5); }},
      {"time while it moves", [&] { frames(1); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    render();
    EXPECT_TRUE(renderer.frame_changed());
    render();
    if (std::string(what) != "time while it moves" && std::string(what) != "effect in motion") {
      EXPECT_FALSE(renderer.frame_changed());
    }
  }
}

TEST_F(UnchangedFrameTest, WhatDrawsThroughTheDrawSignalCountsAndInvalidateForcesADraw) {
  auto* holder = rect(root(), "holder", {0, 0, 1, 1}, {0, 0, 0, 0});
  double x = 10;
  holder->draw.connect([&](Canvas* c) { c->draw_rect({x, 10, 10, 10}, RED); });
  render();
  render();
  EXPECT_FALSE(renderer.frame_changed());
  x = 30;
  render();
  EXPECT_TRUE(renderer.frame_changed());
  EXPECT_TRUE(near_color(px(35, 15), RED));
  renderer.clear_color = GREY;  // shows: nothing covers the screen
  render();
  EXPECT_TRUE(renderer.frame_changed());
  renderer.invalidate();
  render();
  EXPECT_TRUE(renderer.frame_changed());
  renderer.set_skip_unchanged(false);
  render();
  EXPECT_TRUE(renderer.frame_changed());
}

TEST_F(UnchangedFrameTest, WhatAnOpaqueFullScreenImageCoversIsNotDrawn) {
  rect(root(), "under", {0, 0, 100, 100}, RED);
  auto* world_light = root()->make_child<PointLight2D>("light");
  world_light->position = {50, 50};
  auto* layer = add<CanvasLayer>("front");
  auto* cover = layer->make_child<Sprite2D>("cover");
  cover->texture = Texture::filled(1920, 1080, GREY);
  cover->centered = false;
  rect(layer, "badge", {0, 0, 10, 10}, RED);
  render();
  EXPECT_EQ(renderer.stats().items, 2u);  // the cover and the badge
  EXPECT_EQ(renderer.stats().lights, 0u);
  EXPECT_TRUE(near_color(px(50, 50), GREY));
  EXPECT_TRUE(near_color(px(5, 5), RED));

  cover->modulate = {1, 1, 1, 0.5};  // no longer hides what is under it
  render();
  EXPECT_EQ(renderer.stats().items, 3u);
  EXPECT_EQ(renderer.stats().lights, 1u);
}

}  // namespace
}  // namespace zad

namespace zad {
namespace {

// A scaled image drawn the same way frame after frame is resampled once and then copied: the
// copy must be the very pixels the resampling gave, and a moved image is resampled anew.
TEST_F(UnchangedFrameTest, AScaledImageKeptBetweenFramesDrawsTheSamePixels) {
  renderer.set_skip_unchanged(false);
  background(GREY);
  std::vector<uint32_t> pixels(64 * 64);
  for (int i = 0; i < 64 * 64; ++i) pixels[i] = Texture::pack({(i % 64) / 64.0, (i / 64) / 64.0, 0.5, (i % 7) / 6.0});
  auto* s = root()->make_child<Sprite2D>("s");
  s->texture = std::make_shared<Texture>(64, 64, pixels);
  s->position = {200.3, 150.6};
  s->scale = {1.7, 1.7};
  s->modulate = {1, 0.8, 0.8, 0.9};
  std::vector<std::shared_ptr<Texture>> shots;
  for (int i = 0; i < 4; ++i) {
    render();
    shots.push_back(renderer.capture());
  }
  EXPECT_EQ(shots[3]->pixels(), shots[0]->pixels());
  EXPECT_EQ(shots[2]->pixels(), shots[0]->pixels());
  s->position = {210.3, 150.6};
  render();
  EXPECT_NE(renderer.capture()->pixels(), shots[0]->pixels());
  s->position = {200.3, 150.6};
  render();
  EXPECT_EQ(renderer.capture()->pixels(), shots[0]->pixels());
}

}  // namespace
}  // namespace zad
