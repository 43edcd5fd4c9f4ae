#pragma once
// The parsed form of a scene file, as the scene file reader makes it and PackedScene instances it.
// Property values are already Values: resource references are texts (see resource.h).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace zad {

class ClassInfo;
class PackedScene;
class Resource;

using PropertyList = std::vector<std::pair<std::string, Value>>;

struct SceneNodeData {
  std::string name;                       // empty for an instance that keeps its root's name
  std::string path;                       // "Root/Child" for error lines
  const ClassInfo* type = nullptr;        // null for an instance
  std::shared_ptr<PackedScene> instance;  // the instanced sub-scene, or null
  std::string instance_ref;               // as the file wrote it
  PropertyList properties;
  std::vector<std::pair<std::string, PropertyList>> overrides;  // node path inside the instance
  std::vector<std::string> groups;
  std::vector<SceneNodeData> children;
};

struct SceneResourceData {
  std::string id;
  const ClassInfo* type = nullptr;
  PropertyList properties;
  bool local_to_scene = false;
  std::shared_ptr<Resource> shared;  // built at load; local ones are built per instance
};

struct SceneData {
  std::string path;
  std::string uid;
  std::vector<SceneResourceData> resources;
  SceneNodeData root;
};

}  // namespace zad
