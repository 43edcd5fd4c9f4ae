/*
 * Checks PNG encoding and decoding, loading from disk and from mounted content, and bilinear
 * resizing. A generated pattern gives neighbouring pixels different values, so swapped channels or
 * shifted rows show up when whole pixel vectors are compared. Failures are expected as empty
 * results, with log lines captured where the wording matters.
 */
#include "engine/files/image_io.h"

#include <gtest/gtest.h>

#include "engine/files/atomic_write.h"
#include "engine/files/content_fs.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zad {
namespace {

using testing::TempDir;

// Packs red into the lowest byte and alpha into the highest. The casts come before the shifts,
// because an alpha of 128 or more shifted by 24 would not fit a signed int.
uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}

// Fills row by row, index y * w + x. Channel values wrap at 256: at x = 63 red is 441 - 256 = 185.
Texture pattern(int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      px[static_cast<size_t>(y) * w + x] = rgba(uint8_t(x * 7), uint8_t(y * 13), uint8_t(x ^ y), uint8_t(255 - x));
    }
  }
  return Texture(w, h, std::move(px));
}

TEST(ImageIO, EncodeDecodeKeepsEveryChannelAndOrder) {
  Texture src = pattern(37, 11);  // odd sizes catch row stride mistakes
  std::vector<uint8_t> png = encode_png(src);
  ASSERT_GT(png.size(), 8u);
  // A PNG signature has the letters PNG from its second byte on.
  EXPECT_EQ(png[1], 'P');
  auto back = load_png(png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 37);
  EXPECT_EQ(back->height(), 11);
  EXPECT_EQ(back->pixels(), src.pixels());
  // R in the lowest byte: a pure red, half transparent pixel.
  Texture red(1, 1, {rgba(255, 0, 0, 128)});
  auto red_back = load_png(encode_png(red));
  ASSERT_TRUE(red_back);
  // Alpha 128 is 0x80 in the top byte and red 255 is 0xFF in the bottom one.
  EXPECT_EQ(red_back->pixels()[0], 0x800000FFu);
}

TEST(ImageIO, BadInputGivesNullAndOneWarning) {
  testing::LogCapture logs;
  const std::vector<uint8_t> garbage = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_FALSE(load_png(garbage, "garbage.png"));
  EXPECT_EQ(logs.count("WARNING: Cannot read PNG garbage.png"), 1u);

  std::vector<uint8_t> png = encode_png(pattern(20, 20));
  png.resize(png.size() / 2);  // a truncated file must not crash or give half an image
  EXPECT_FALSE(load_png(png));
  EXPECT_TRUE(encode_png(Texture()).empty());
}

TEST(ImageIO, SaveAndLoadFromContentAndDisk) {
  TempDir dir;
  Texture src = pattern(16, 9);
  // Nothing here creates the images folder, so save_png has to do it.
  const std::string path = (dir.path() / "images" / "thumb.png").string();
  ASSERT_TRUE(save_png(src, path));
  auto disk = load_png_from_disk(path);
  ASSERT_TRUE(disk);
  EXPECT_EQ(disk->pixels(), src.pixels());

  ContentFS fs;
  ASSERT_TRUE(fs.mount(dir.str()));
  auto content = load_png_file("res://images/thumb.png");
  ASSERT_TRUE(content);
  EXPECT_EQ(content->resource_path(), "images/thumb.png");
  EXPECT_EQ(content->pixels(), src.pixels());

  testing::LogCapture logs;
  EXPECT_FALSE(load_png_file("images/missing.png"));
  EXPECT_TRUE(logs.contains("Cannot open image images/missing.png"));
}

TEST(ImageIO, ResizeStretchesACopyBilinearly) {
  Texture src = pattern(64, 36);
  const auto before = src.pixels();
  Texture small = resize_bilinear(src, 48, 27);
  EXPECT_EQ(small.width(), 48);
  EXPECT_EQ(small.height(), 27);
  EXPECT_EQ(small.pixels().size(), 48u * 27u);
  EXPECT_EQ(src.pixels(), before);

  // A flat colour stays exactly that colour; aspect is not kept.
  Texture flat(10, 10, std::vector<uint32_t>(100, rgba(10, 200, 30, 255)));
  Texture wide = resize_bilinear(flat, 40, 5);
  ASSERT_EQ(wide.pixels().size(), 200u);
  for (uint32_t p : wide.pixels()) EXPECT_EQ(p, rgba(10, 200, 30, 255));

  // Blending, not nearest: between a black and a white pixel the result is grey.
  Texture two(2, 1, {rgba(0, 0, 0, 255), rgba(255, 255, 255, 255)});
  Texture four = resize_bilinear(two, 4, 1);
  ASSERT_EQ(four.pixels().size(), 4u);
  // Nearest-neighbour scaling would give 0, 0, 255, 255 and fail both strict checks. Reading the
  // low byte is enough because the pixels are grey.
  const int g1 = four.pixels()[1] & 0xFF, g2 = four.pixels()[2] & 0xFF;
  EXPECT_GT(g1, 0);
  EXPECT_LT(g2, 255);
  EXPECT_LE(g1, g2);

  // A zero target size or an empty source gives an empty texture.
  EXPECT_EQ(resize_bilinear(src, 0, 10).width(), 0);
  EXPECT_EQ(resize_bilinear(Texture(), 10, 10).width(), 0);
}

}  // namespace
}  // namespace zad
