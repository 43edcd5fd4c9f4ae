#pragma once
// PNG reading and writing and bilinear resizing for Textures. Decoded pixels are RGBA with R in
// the lowest byte (the Texture layout). Everything here is safe on the worker thread: it touches
// only the images it is given.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/file_error.h"
#include "engine/render/texture.h"

namespace zad {

// Decodes a PNG held in memory; null (with a warning naming `what`) when it is not a readable PNG.
std::shared_ptr<Texture> load_png(std::span<const uint8_t> bytes, std::string_view what = "image");
// The same without logging, for format loaders: the reason goes to `error`.
std::shared_ptr<Texture> decode_png(std::span<const uint8_t> bytes, std::string& error);
// Loads a PNG from the content; the texture's resource path is set to the normalised content path.
std::shared_ptr<Texture> load_png_file(std::string_view content_path);
// Loads a PNG from a real file path (the data directory: save thumbnails).
std::shared_ptr<Texture> load_png_from_disk(const std::string& path);

// Encodes as 8-bit RGBA PNG. Fast zlib settings: thumbnails are written on every autosave.
std::vector<uint8_t> encode_png(const Texture& image);
// Encodes and writes through atomic_write (the old file stays whole on failure), under the
// file's FileLock, as the disk reader reads under it.
bool save_png(const Texture& image, const std::string& path);
FileStatus save_png_status(const Texture& image, const std::string& path);

// A new image of exactly w x h, stretched with bilinear filtering (the aspect is not kept). The
// source is never changed. An empty source or size gives an empty texture.
Texture resize_bilinear(const Texture& image, int width, int height);

}  // namespace zad
