#pragma once
// SceneFileReader: the ".json" format of the resource loader. A file with a "root" is a scene
// (read into a PackedScene), a file with a "type" is a single resource (a material, say). JSON
// comments are allowed. Errors come back as one text naming what is wrong and where (the JSON
// line and column, or the node path); the loader puts the file name in front.

#include <memory>
#include <string>

namespace zad {

class Resource;
class ResourceLoader;

class SceneFileReader {
public:
  static std::shared_ptr<Resource> read(ResourceLoader& loader, const std::string& path, std::string& error);
  // The same from a text in memory (the path is what the scene reports as its own).
  static std::shared_ptr<Resource> read_text(ResourceLoader& loader, const std::string& path, const std::string& text,
                                             std::string& error);
};

}  // namespace zad
