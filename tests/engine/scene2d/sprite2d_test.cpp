/*
 * Checks where sprites and texture rectangles place their image and which part of it they use.
 * Geometry is read from the items directly or, for the texture rectangles, by passing a recorder
 * to _draw and comparing the draw calls it collected, so no pixels are rendered. The pixel test
 * reads the texture's own data.
 */
#include "engine/scene2d/sprite2d.h"

#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/scene2d/texture_rect.h"

namespace zad {
namespace {

// Records the textures an item asks to draw, with their source rectangles and flips.
class TextureRecorder : public Canvas {
public:
  struct TextureDraw {
    // Points at the texture that was drawn without owning it, so the texture must outlive any use
    // of the record.
    const Texture* texture;
    Rect2 dst, src;
    bool flip_h, flip_v;
  };
  std::vector<TextureDraw> textures;
  std::vector<Rect2> rects;

  void draw_rect(const Rect2& rect, const Color&, bool, double) override { rects.push_back(rect); }
  void draw_texture(const Texture& texture, const Rect2& dst, const Rect2& src, const Color&, bool flip_h,
                    bool flip_v) override {
    textures.push_back({&texture, dst, src, flip_h, flip_v});
  }
  void draw_line(Vector2, Vector2, const Color&, double) override {}
  void draw_polygon(const std::vector<Vector2>&, const Color&) override {}
  void draw_circle(Vector2, double, const Color&) override {}
};

TEST(Sprite2D, RectFollowsCenteringOffsetRegionAndSheetFrames) {
  Sprite2D s;
  s.texture = Texture::filled(100, 40, {1, 1, 1, 1});
  EXPECT_EQ(s.get_rect(), Rect2(-50, -20, 100, 40));
  s.offset = {5, 5};
  s.centered = false;
  EXPECT_EQ(s.get_rect(), Rect2(5, 5, 100, 40));

  s.region_enabled = true;
  s.region_rect = {20, 0, 80, 40};
  s.hframes = 4;
  s.vframes = 2;
  // Frames count along the rows: 6 = 1 * 4 + 2. The cell starts at 20 + 2 * 20 = 60 across, as the
  // region's own offset is added.
  s.set_frame(6);  // column 2, row 1 of 20 x 20 cells inside the region
  EXPECT_EQ(s.source_rect(), Rect2(60, 20, 20, 20));
  // A frame past the end is clamped to the last one, 4 * 2 - 1 = 7.
  s.set_frame(99);
  EXPECT_EQ(s.get_frame(), 7);

  Sprite2D empty;
  EXPECT_EQ(empty.get_rect(), Rect2());
  TextureRecorder canvas;
  empty._draw(canvas);
  EXPECT_TRUE(canvas.textures.empty());
}

TEST(Sprite2D, PixelTestFollowsTheFlippedImage) {
  // Left half opaque, right half clear.
  std::vector<uint32_t> px(4 * 2, 0);
  for (int y = 0; y < 2; ++y) px[y * 4] = px[y * 4 + 1] = Texture::pack({1, 0, 0, 1});
  Sprite2D s;
  s.texture = std::make_shared<Texture>(4, 2, px);
  s.centered = false;
  EXPECT_TRUE(s.is_pixel_opaque({0.5, 0.5}));
  EXPECT_FALSE(s.is_pixel_opaque({3.5, 0.5}));
  // The test point is mirrored along with the image: x = 3.5 now falls on the opaque half.
  s.flip_h = true;
  EXPECT_FALSE(s.is_pixel_opaque({0.5, 0.5}));
  EXPECT_TRUE(s.is_pixel_opaque({3.5, 0.5}));
  EXPECT_FALSE(s.is_pixel_opaque({4.5, 0.5}));  // outside the sprite
}

// One stretch mode with the draw call it should lead to. An empty src is expected where the whole
// image is scaled into dst.
struct StretchCase {
  StretchMode mode;
  Rect2 dst, src;
};

// The image fits the box at scale 2 across and 4 down. KeepAspect takes the smaller, giving 200 x
// 100, and centring puts that at y = 50. KeepAspectCovered takes the larger, so 200 / 4 = 50 image
// pixels fit across and 25 are cut from each side.
TEST(TextureRect, StretchModesPlaceTheImage) {
  // A 100 x 50 image in a 200 x 200 rectangle.
  const StretchCase cases[] = {
      {StretchMode::Scale, {0, 0, 200, 200}, {}},
      {StretchMode::Keep, {0, 0, 100, 50}, {0, 0, 100, 50}},
      {StretchMode::KeepCentered, {50, 75, 100, 50}, {0, 0, 100, 50}},
      {StretchMode::KeepAspect, {0, 0, 200, 100}, {}},
      {StretchMode::KeepAspectCentered, {0, 50, 200, 100}, {}},
      {StretchMode::KeepAspectCovered, {0, 0, 200, 200}, {25, 0, 50, 50}},
  };
  for (const StretchCase& c : cases) {
    TextureRect r;
    r.texture = Texture::filled(100, 50, {1, 1, 1, 1});
    r.set_size({200, 200});
    r.stretch_mode = c.mode;
    TextureRecorder canvas;
    r._draw(canvas);
    ASSERT_EQ(canvas.textures.size(), 1u) << static_cast<int>(c.mode);
    EXPECT_EQ(canvas.textures[0].dst, c.dst) << static_cast<int>(c.mode);
    EXPECT_EQ(canvas.textures[0].src, c.src) << static_cast<int>(c.mode);
  }
}

TEST(TextureRect, TileRepeatsAndCutsTheLastRowAndColumn) {
  TextureRect r;
  r.texture = Texture::filled(100, 50, {1, 1, 1, 1});
  r.set_size({250, 60});
  r.stretch_mode = StretchMode::Tile;
  TextureRecorder canvas;
  r._draw(canvas);
  // 250 holds two full tiles and 50 pixels of a third; 60 holds one full row and 10 pixels of a
  // second. The cut tiles shrink dst and src alike, so the image is cropped and not squeezed.
  ASSERT_EQ(canvas.textures.size(), 6u);  // 3 columns x 2 rows
  EXPECT_EQ(canvas.textures.back().dst, Rect2(200, 50, 50, 10));
  EXPECT_EQ(canvas.textures.back().src, Rect2(0, 0, 50, 10));

  TextureRect natural;
  natural.texture = r.texture;
  EXPECT_EQ(natural.get_rect(), Rect2(0, 0, 100, 50));  // no size: the image's
}

}  // namespace
}  // namespace zad
