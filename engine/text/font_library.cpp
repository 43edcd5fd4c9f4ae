/*
 * Turns font paths into shared faces and builds font families from them. A request goes through
 * face(), which answers from _faces and only on a miss reads the bytes and hands them to FontFace.
 * default_font() and family_from_file() both get their faces there, so families share face
 * objects. Failures are remembered as well as successes, until clear() empties everything.
 */
#include "engine/text/font_library.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/files/content_fs.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"

namespace zad {
namespace {

// Where Debian's font packages put the default family's files.
constexpr const char* SYSTEM_FONT_DIRS[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/wqy"};

std::optional<std::vector<uint8_t>> read_real(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A relative path that the content lacks is looked up by file name alone: "fonts/DejaVuSans.ttf"
// becomes "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf". An absolute path is never redirected
// to the system folders.
std::optional<std::vector<uint8_t>> read_font_file(const std::string& path) {
  if (ContentFS* fs = ContentFS::current()) {
    if (fs->exists(path)) return fs->read_bytes(path);
  }
  std::filesystem::path p(path);
  if (p.is_absolute()) return read_real(p);
  for (const char* dir : SYSTEM_FONT_DIRS) {
    auto candidate = std::filesystem::path(dir) / p.filename();
    if (std::filesystem::exists(candidate)) return read_real(candidate);
  }
  return std::nullopt;
}

}  // namespace

FontLibrary& FontLibrary::instance() {
  static FontLibrary library;
  return library;
}

std::shared_ptr<FontFace> FontLibrary::face(const std::string& path, int index) {
  // One collection file can hold several faces, so "a.ttc#0" and "a.ttc#1" are separate entries.
  std::string key = path + "#" + std::to_string(index);
  auto it = _faces.find(key);
  if (it != _faces.end()) return it->second;
  auto bytes = read_font_file(path);
  if (!bytes) {
    log::error("font not found: " + path);
    // The null entry makes later requests return at the lookup above, without another search or
    // log line.
    _faces[key] = nullptr;
    return nullptr;
  }
  std::string error;
  auto face = FontFace::from_bytes(std::move(*bytes), index, path, error);
  if (!face) log::error("font " + path + ": " + error);
  _faces[key] = face;
  return face;
}

std::shared_ptr<Font> FontLibrary::family_from_file(const std::string& path) {
  auto f = face(path, 0);
  if (!f) return nullptr;
  auto family = std::make_shared<Font>();
  family->add_face(FontStyle::Regular, f);
  if (auto def = default_font()) family->add_fallbacks(*def);
  return family;
}

std::shared_ptr<Font> FontLibrary::default_font() {
  // A null _default can mean "not built yet" or "tried and failed"; the flag tells them apart.
  if (_default || _default_failed) return _default;
  auto font = std::make_shared<Font>();
  auto chinese = face(CHINESE);
  const std::pair<FontStyle, const char*> styles[] = {{FontStyle::Regular, REGULAR},
                                                      {FontStyle::Bold, BOLD},
                                                      {FontStyle::Italic, ITALIC},
                                                      {FontStyle::BoldItalic, BOLD_ITALIC}};
  for (const auto& [style, path] : styles) {
    font->add_face(style, face(path));
    // The Chinese face has one style; SDL_ttf fakes the others.
    font->add_face(style, chinese, static_cast<SynthStyle>(static_cast<int>(style)));
  }
  if (font->empty()) {
    _default_failed = true;
    return nullptr;
  }
  font->set_resource_path("default_font");
  _default = font;
  return _default;
}

void FontLibrary::clear() {
  _cache.clear();
  _default.reset();
  // Lets the next default_font() try again, for instance once the content holds the files.
  _default_failed = false;
  _faces.clear();
}

}  // namespace zad
