// The loader keeps recently used images up to a budget of bytes, and decodes a scene's images in
// the background before the scene needs them.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/files/content_fs.h"
#include "engine/files/image_io.h"
#include "engine/render/texture.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/scene2d/sprite2d.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zad {
namespace {

constexpr size_t IMAGE_BYTES = 10 * 10 * 4;

class RetainedCache : public ::testing::Test {
protected:
  RetainedCache() {
    for (const char* name : {"a", "b", "c", "d"}) {
      std::filesystem::create_directories(dir.path() / "images");
      save_png(*Texture::filled(10, 10, {1, 0, 0, 1}), (dir.path() / "images" / (std::string(name) + ".png")).string());
    }
    dir.write("images/broken.png", "not an image");
    dir.write("part.json", R"({"uid": "uid://part", "root": {"name": "Part", "type": "Sprite2D",
        "properties": {"texture": "images/c.png"}}})");
    dir.write("room.json", R"({"uid": "uid://room", "root": {"name": "Room", "type": "Node2D", "children": [
        {"name": "A", "type": "Sprite2D", "properties": {"texture": "images/a.png"}},
        {"name": "B", "type": "Sprite2D", "properties": {"texture": {"texture": "uid://image_b"}}},
        {"name": "Part", "instance": "part.json"},
        {"name": "Note", "type": "Node2D", "groups": ["images/missing.png"]}]}})");
    EXPECT_TRUE(fs.mount(dir.str()));
    loader.add_identifier("uid://image_b", "images/b.png");
  }

  uint64_t load_and_drop(const std::string& path) {
    auto r = loader.load(path);
    EXPECT_TRUE(r) << path;
    return r ? r->object_id() : 0;
  }

  testing::TempDir dir;
  ContentFS fs;
  ResourceLoader loader{&fs};
};

TEST_F(RetainedCache, KeepsTheMostRecentlyUsedImagesWithinItsBudget) {
  // No budget: the cache stays weak.
  load_and_drop("images/a.png");
  EXPECT_FALSE(loader.cached("images/a.png"));

  loader.set_retained_bytes(2 * IMAGE_BYTES);
  const uint64_t a = load_and_drop("images/a.png");
  load_and_drop("images/b.png");
  EXPECT_EQ(load_and_drop("images/a.png"), a);  // kept, and now the most recent
  load_and_drop("images/c.png");                // b goes: the least recently used
  EXPECT_TRUE(loader.is_retained("images/a.png"));
  EXPECT_FALSE(loader.is_retained("images/b.png"));
  EXPECT_TRUE(loader.is_retained("images/c.png"));
  EXPECT_EQ(loader.retained_bytes(), 2 * IMAGE_BYTES);
  const uint64_t decoded = loader.decodes_here();
  EXPECT_EQ(load_and_drop("images/a.png"), a);
  EXPECT_EQ(loader.decodes_here(), decoded);  // a revisit decodes nothing

  loader.set_retained_bytes(IMAGE_BYTES);  // lowering the budget lets go at once
  EXPECT_EQ(loader.retained_bytes(), IMAGE_BYTES);
  EXPECT_TRUE(loader.is_retained("images/a.png"));
  loader.clear_cache();
  EXPECT_EQ(loader.retained_bytes(), 0u);
  EXPECT_FALSE(loader.cached("images/a.png"));
}

TEST_F(RetainedCache, ASceneDecodesItsImagesInTheBackgroundAndReportsBrokenOnes) {
  loader.set_retained_bytes(1 << 20);                // finished decodes move into the cache
  EXPECT_EQ(loader.preload_scene("room.json"), 3u);  // a, b by identifier, c through the instance
  EXPECT_FALSE(loader.preload_scene("room.json"));   // already on their way
  for (int i = 0; i < 500 && loader.pending_decodes() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    loader.preload("images/d.png");  // collects what is done
  }
  ASSERT_LE(loader.pending_decodes(), 1u);  // d may still be on its way
  auto scene = loader.load_as<PackedScene>("room.json");
  ASSERT_TRUE(scene);
  auto room = scene->instantiate();
  ASSERT_TRUE(room);
  EXPECT_EQ(room->get_node_as<Sprite2D>("A")->texture->width(), 10);
  EXPECT_EQ(room->get_node_as<Sprite2D>("B")->texture->resource_path(), "images/b.png");
  EXPECT_EQ(room->get_node_as<Sprite2D>("Part")->texture->width(), 10);
  EXPECT_EQ(loader.decodes_here(), 0u);
  EXPECT_EQ(loader.decodes_in_background(), 4u);

  // A broken image decoded in the background (or, not yet taken by a thread, by the load that
  // needs it) fails its load as a direct load would.
  EXPECT_TRUE(loader.preload("images/broken.png"));
  std::string error;
  EXPECT_FALSE(loader.load("images/broken.png", error));
  EXPECT_EQ(error, "cannot load 'images/broken.png': not a readable PNG image");
  EXPECT_FALSE(loader.preload("images/missing.png"));
  EXPECT_FALSE(loader.preload("room.json"));  // scenes are read on the main thread
  EXPECT_TRUE(loader.load("images/d.png"));
  EXPECT_EQ(loader.pending_decodes(), 0u);
}

// A load that needs an image still queued behind others decodes it itself instead of waiting for
// the queue; the queued job then does nothing.
TEST_F(RetainedCache, ALoadDoesNotWaitBehindTheQueueAndGetsTheSameImage) {
  for (int round = 0; round < 20; ++round) {
    loader.clear_cache();
    for (const char* p : {"images/a.png", "images/b.png", "images/c.png", "images/d.png"}) loader.preload(p);
    auto d = std::dynamic_pointer_cast<Texture>(loader.load("images/d.png"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->width(), 10);
    EXPECT_EQ(d->resource_path(), "images/d.png");
    EXPECT_EQ(loader.cached("images/d.png"), d);
  }
}

// After clear_cache (a pack mounted in front) a decode begun before is not what a load would read.
TEST_F(RetainedCache, ClearingTheCacheDropsDecodesOnTheirWay) {
  ASSERT_TRUE(loader.preload("images/a.png"));
  loader.clear_cache();
  EXPECT_EQ(loader.pending_decodes(), 0u);
  EXPECT_TRUE(loader.load("images/a.png"));
  EXPECT_EQ(loader.decodes_here(), 1u);
}

TEST_F(RetainedCache, ALoaderGoingAwayWaitsForItsDecodes) {
  {
    ResourceLoader short_lived{&fs};
    for (const char* p : {"images/a.png", "images/b.png", "images/c.png", "images/d.png"}) short_lived.preload(p);
  }
  loader.make_current();
  EXPECT_TRUE(loader.load("images/a.png"));
}

}  // namespace
}  // namespace zad
