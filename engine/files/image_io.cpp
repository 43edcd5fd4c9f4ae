/*
 * Turns PNG bytes into Textures and back through libpng, and resizes Textures through SDL. The
 * loaders fetch bytes from the content or the disk and end in decode_png, which checks the
 * signature before decode does the libpng work; saving runs encode_png and then atomic_write.
 * libpng reaches memory through the small callbacks below, with a ReadCursor as source or a byte
 * vector as sink. An error inside libpng jumps back to the setjmp in decode or encode, which frees
 * the structs and returns false, so callers see a null texture, an empty vector or a failed
 * FileStatus.
 */
#include "engine/files/image_io.h"

#include <SDL.h>
#include <png.h>

#include <cstring>
#include <limits>

#include "engine/core/log.h"
#include "engine/files/atomic_write.h"
#include "engine/files/content_fs.h"
#include "engine/files/file_lock.h"

namespace zad {

namespace {

// Reading position for png_read_fn. It borrows the bytes, so the caller's buffer must outlive the
// decode, and pos stays at or below size.
struct ReadCursor {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

// libpng requires an error handler that does not return. The message is dropped here; decode_png
// gives one general reason instead.
void png_error_fn(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void png_warning_fn(png_structp, png_const_charp) {}

void png_read_fn(png_structp png, png_bytep out, png_size_t length) {
  auto* c = static_cast<ReadCursor*>(png_get_io_ptr(png));
  // Compared by subtraction because pos + length could wrap. With size 100 and pos 90, a request
  // for 20 bytes finds 10 left and ends in png_error before anything is copied.
  if (c->size - c->pos < length) png_error(png, "truncated");
  std::memcpy(out, c->data + c->pos, length);
  c->pos += length;
}

void png_write_fn(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
void png_flush_fn(png_structp) {}

// The libpng calls sit in their own frames so that the longjmp of an error skips no destructors.
bool decode(const uint8_t* data, size_t size, int& width, int& height, std::vector<uint32_t>& pixels) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, png_error_fn, png_warning_fn);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  ReadCursor cursor{data, size, 0};
  std::vector<png_bytep>* rows = new std::vector<png_bytep>();  // freed on both paths below
  // An error in the calls below returns here with a nonzero value. png, info and rows are set
  // before setjmp and keep their values until cleanup, so they can still be used after the jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    delete rows;
    return false;
  }
  png_set_read_fn(png, &cursor, png_read_fn);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info);
  const png_uint_32 h = png_get_image_height(png, info);
  // Checked before the pixel buffer is allocated: at the cap, 16384 x 16384 pixels of 4 bytes
  // already take 1 GiB.
  if (w == 0 || h == 0 || w > 16384 || h > 16384) png_error(png, "size");
  const int color = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  // These transforms bring the different colour types to 8-bit RGBA: palette and low-depth grey
  // are widened, grey becomes RGB, and alpha comes from the image's own channel, from tRNS, or
  // else from the opaque 0xFF filler.
  if (depth == 16) png_set_strip_16(png);
  if (color == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (color == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(color & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  }
  png_set_interlace_handling(png);
  // Applies the transforms to info, so it must follow them and precede png_get_rowbytes, which
  // would otherwise report the row size of the stored format.
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "layout");
  pixels.assign(static_cast<size_t>(w) * h, 0);
  rows->resize(h);
  // The rows point straight into pixels, which must not be resized until png_read_image has filled
  // them.
  for (png_uint_32 y = 0; y < h; ++y)
    (*rows)[y] = reinterpret_cast<png_bytep>(pixels.data() + static_cast<size_t>(y) * w);
  png_read_image(png, rows->data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  delete rows;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool encode(const Texture& image, std::vector<uint8_t>& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_error_fn, png_warning_fn);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  const int w = image.width();
  const int h = image.height();
  png_set_write_fn(png, &out, png_write_fn, png_flush_fn);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Level 1 with the Up filter, measured on frame-like images: a seventh of the default's time
  // (4.8 ms against 36 ms for a grainy 480 x 270) for a fifth more bytes.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_write_info(png, info);
  const uint32_t* px = image.pixels().data();
  for (int y = 0; y < h; ++y) {
    png_write_row(png, reinterpret_cast<png_const_bytep>(px + static_cast<size_t>(y) * w));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::shared_ptr<Texture> decode_png(std::span<const uint8_t> bytes, std::string& error) {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  // The size test comes first so that png_sig_cmp has its 8 bytes to read.
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    error = "not a PNG file";
    return nullptr;
  }
  if (!decode(bytes.data(), bytes.size(), w, h, pixels)) {
    error = "damaged or unsupported PNG";
    return nullptr;
  }
  return std::make_shared<Texture>(w, h, std::move(pixels));
}

std::shared_ptr<Texture> load_png(std::span<const uint8_t> bytes, std::string_view what) {
  std::string error;
  auto texture = decode_png(bytes, error);
  if (!texture) log::warning("Cannot read PNG " + std::string(what) + ": " + error);
  return texture;
}

std::shared_ptr<Texture> load_png_file(std::string_view content_path) {
  ContentFS* fs = ContentFS::current();
  auto path = ContentFS::normalize(content_path);
  std::optional<std::vector<uint8_t>> bytes;
  // bytes stays empty when no ContentFS is current, the path does not normalise or the read fails,
  // so one warning covers the three cases and *path is used below only when it exists.
  if (fs && path) bytes = fs->read_bytes(*path);
  if (!bytes) {
    log::warning("Cannot open image " + std::string(content_path));
    return nullptr;
  }
  auto texture = load_png(*bytes, *path);
  if (texture) texture->set_resource_path(*path);
  return texture;
}

std::shared_ptr<Texture> load_png_from_disk(const std::string& path) {
  FileResult<std::string> bytes;
  {
    FileLock lock(path);
    bytes = read_file(path);
  }
  // An unreadable file gives null without a log line here, while bad PNG data is logged by
  // load_png.
  if (!bytes) return nullptr;
  return load_png(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), path);
}

std::vector<uint8_t> encode_png(const Texture& image) {
  std::vector<uint8_t> out;
  if (image.width() <= 0 || image.height() <= 0 ||
      image.pixels().size() != static_cast<size_t>(image.width()) * static_cast<size_t>(image.height())) {
    return out;
  }
  // A first guess of 2 bytes per pixel, half the raw size: 480 x 270 reserves 259200 bytes. The
  // vector still grows if the PNG needs more.
  out.reserve(static_cast<size_t>(image.width()) * image.height() * 2);
  // A failed encode may leave the first chunks in out; clearing them lets an empty result mean
  // failure.
  if (!encode(image, out)) out.clear();
  return out;
}

FileStatus save_png_status(const Texture& image, const std::string& path) {
  std::vector<uint8_t> bytes = encode_png(image);
  if (bytes.empty()) return FileStatus::failure(FileError::InvalidParameter, "cannot encode an empty image as PNG");
  FileLock lock(path);  // encoded outside the lock: only the file itself is shared
  return atomic_write(path, bytes);
}

bool save_png(const Texture& image, const std::string& path) {
  FileStatus status = save_png_status(image, path);
  if (!status) log::warning("Cannot save PNG: " + status.message);
  return status.ok();
}

Texture resize_bilinear(const Texture& image, int width, int height) {
  if (width <= 0 || height <= 0 || image.width() <= 0 || image.height() <= 0) return Texture();
  std::vector<uint32_t> src = image.pixels();  // SDL wants a mutable source; the original stays
  std::vector<uint32_t> dst(static_cast<size_t>(width) * height);
  if (image.width() == width && image.height() == height) return Texture(width, height, std::move(src));
  // The surfaces borrow src and dst, so both vectors must outlive them, and SDL_FreeSurface leaves
  // the pixels alone. The pitch is 4 bytes per pixel.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), image.width(), image.height(), 32, image.width() * 4,
                                                      SDL_PIXELFORMAT_ABGR8888);
  SDL_Surface* d =
      SDL_CreateRGBSurfaceWithFormatFrom(dst.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
  bool ok = s && d && SDL_SoftStretchLinear(s, nullptr, d, nullptr) == 0;
  if (s) SDL_FreeSurface(s);
  if (d) SDL_FreeSurface(d);
  if (!ok) {
    log::warning(std::string("Cannot resize image: ") + SDL_GetError());
    return Texture();
  }
  return Texture(width, height, std::move(dst));
}

}  // namespace zad
