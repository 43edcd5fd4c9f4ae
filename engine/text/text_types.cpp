/*
 * Gives the engine its font class and one shared loader for three font extensions, which asks
 * FontLibrary for the font at the path.
 */
#include "engine/text/text_types.h"

#include "engine/core/class_registry.h"
#include "engine/resources/resource_loader.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"

namespace zad {

void register_text_types() {
  ClassRegistry::instance().add<Font>();
  for (const char* ext : {".ttf", ".otf", ".ttc"}) {
    ResourceLoader::register_format(ext, [](ResourceLoader&, const std::string& path, std::string& error) {
      auto font = FontLibrary::instance().family_from_file(path);
      if (!font) {
        error = "cannot open the font " + path;
        // The lambda's return type is deduced, so both returns must be exactly
        // shared_ptr<Resource>: an explicit empty pointer here, a cast below.
        return std::shared_ptr<Resource>();
      }
      return std::static_pointer_cast<Resource>(font);
    });
  }
}

}  // namespace zad
