#pragma once
// FontLibrary: where fonts come from. It opens font files once (from the content, else from the
// system's font folders, so tests run without a content mount), builds the default family and owns
// the text cache. One instance for the process (instance()); tests may clear() it.
//
// The default family is DejaVu Sans in its four styles, then WQY Micro Hei for Chinese (a
// collection: face 0). The build copies these files from the Debian packages into the built
// content under fonts/.

#include <map>
#include <memory>
#include <string>

#include "engine/text/text_cache.h"

namespace zad {

class Font;
class FontFace;

class FontLibrary {
public:
  static constexpr const char* REGULAR = "fonts/DejaVuSans.ttf";
  static constexpr const char* BOLD = "fonts/DejaVuSans-Bold.ttf";
  static constexpr const char* ITALIC = "fonts/DejaVuSans-Oblique.ttf";
  static constexpr const char* BOLD_ITALIC = "fonts/DejaVuSans-BoldOblique.ttf";
  static constexpr const char* CHINESE = "fonts/wqy-microhei.ttc";

  static FontLibrary& instance();

  // A face by content path (or real path), opened once. Null with one error line when missing.
  std::shared_ptr<FontFace> face(const std::string& path, int index = 0);
  // The file as the first face of a family, with the default family behind it.
  std::shared_ptr<Font> family_from_file(const std::string& path);
  std::shared_ptr<Font> default_font();

  TextCache& cache() { return _cache; }
  // Forgets faces, the default family and cached runs (a remounted content, tests).
  void clear();

private:
  FontLibrary() = default;
  std::map<std::string, std::shared_ptr<FontFace>> _faces;
  std::shared_ptr<Font> _default;
  bool _default_failed = false;
  TextCache _cache;
};

}  // namespace zad
