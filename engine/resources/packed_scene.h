#pragma once
// PackedScene: a scene file read into memory, ready to be instanced any number of times. It owns
// the parsed node descriptions and the scene's inline resources (shared by every instance, except
// those marked local to the scene, which each instance builds afresh). The loader builds one
// instance while loading, to check every type and property value; the first instantiate() hands
// that one out, later calls build new ones.
//
// The file format is described in docs/SCENES.md.

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/resources/resource.h"

namespace zad {

struct SceneData;

class PackedScene : public Registered<PackedScene, Resource> {
public:
  static constexpr const char* TYPE_NAME = "PackedScene";

  PackedScene();
  ~PackedScene() override;

  // A new instance, or null (with one error line) when a node cannot be built.
  std::unique_ptr<Node> instantiate();
  template <class T>
  std::unique_ptr<T> instantiate_as() {
    std::unique_ptr<Node> n = instantiate();
    if (auto* t = dynamic_cast<T*>(n.get())) {
      n.release();
      return std::unique_ptr<T>(t);
    }
    return nullptr;
  }

  // The scene's stable identifier (its "uid").
  const std::string& uid() const { return resource_id(); }
  // Registered type of the root node (of the instanced scene's root for an instance root).
  const ClassInfo* root_type() const;

  // Used by the scene file reader: takes the parsed scene and builds the checking instance.
  // Answers false (with `error`) when building fails.
  bool set_data(std::unique_ptr<SceneData> data, std::string& error);

private:
  std::unique_ptr<Node> build(std::string& error);

  std::unique_ptr<SceneData> _data;
  std::unique_ptr<Node> _prototype;
};

}  // namespace zad
