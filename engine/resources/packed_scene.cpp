/*
 * Turns parsed scene data into node trees. set_data() builds the first tree and keeps it as the
 * prototype; instantiate() hands that out once and afterwards calls build() afresh. build() makes
 * the scene's local resources first, then the nodes depth-first, and calls itself on other scenes
 * for instanced nodes. A failure at any depth gives null, with the reason passed up through the
 * error text.
 */
#include "engine/resources/packed_scene.h"

#include "engine/resources/instance_context.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/scene_data.h"
#include "engine/resources/scene_properties.h"

namespace zad {
namespace {

std::unique_ptr<Node> fail(std::string& error, const SceneNodeData& node, const std::string& why) {
  error = "node '" + node.path + "': " + why;
  return nullptr;
}

}  // namespace

PackedScene::PackedScene() = default;
PackedScene::~PackedScene() = default;

const ClassInfo* PackedScene::root_type() const {
  if (!_data) return nullptr;
  // An instance root has its type in the other scene, so this follows the chain until a root names
  // a type itself.
  if (_data->root.instance) return _data->root.instance->root_type();
  return _data->root.type;
}

bool PackedScene::set_data(std::unique_ptr<SceneData> data, std::string& error) {
  _data = std::move(data);
  // The data must not be null here, though build() itself accepts a scene without data.
  if (!_data->uid.empty()) set_resource_id(_data->uid);
  _prototype = build(error);
  return _prototype != nullptr;
}

std::unique_ptr<Node> PackedScene::instantiate() {
  if (_prototype) return std::move(_prototype);
  std::string error;
  std::unique_ptr<Node> n = build(error);
  if (!n) ResourceLoader::report_error("cannot instance '" + resource_path() + "': " + error);
  return n;
}

std::unique_ptr<Node> PackedScene::build(std::string& error) {
  if (!_data) {
    error = "the scene is empty";
    return nullptr;
  }
  // Also reached from an outer scene's build, which may thus use up this scene's prototype. The
  // move leaves it null, so no tree is handed out twice.
  if (_prototype) return std::move(_prototype);

  // Has to stay open until the nodes are built, since their properties look up the local copies.
  // Copies are added in list order, so while one is built only those before it are present.
  InstanceContext context;
  for (const SceneResourceData& res : _data->resources) {
    if (!res.local_to_scene) continue;
    std::string why;
    auto copy = build_resource(*res.type, res.properties, why);
    if (!copy) {
      error = "inline resource '" + res.id + "': " + why;
      return nullptr;
    }
    copy->set_local_to_scene(true);
    context.add(_data->path + "::" + res.id, std::move(copy));
  }

  // Depth-first, so that a child is complete before it is added to its parent.
  auto build_node = [&](auto&& self, const SceneNodeData& nd) -> std::unique_ptr<Node> {
    std::unique_ptr<Node> node;
    if (nd.instance) {
      std::string why;
      node = nd.instance->build(why);
      if (!node) return fail(error, nd, "instance '" + nd.instance_ref + "': " + why);
    } else {
      std::unique_ptr<Object> object = nd.type->instantiate();
      // Ownership is released only after the cast succeeds; on failure object still frees what was
      // made.
      auto* raw = dynamic_cast<Node*>(object.get());
      if (!raw) return fail(error, nd, nd.type->name() + " is not a node type");
      object.release();
      node.reset(raw);
    }
    if (!nd.name.empty()) node->set_name(nd.name);

    std::string why;
    if (!apply_properties(*node, nd.properties, why)) return fail(error, nd, why);
    // Overrides come after the node's own properties and before this scene's children are added,
    // so their paths are looked up among the nodes the instance brought with it.
    for (const auto& [path, props] : nd.overrides) {
      Node* target = node->get_node(path);
      if (!target) return fail(error, nd, "no node '" + path + "' in the instance to override");
      if (!apply_properties(*target, props, why)) return fail(error, nd, "override of '" + path + "': " + why);
    }
    for (const std::string& g : nd.groups) node->add_to_group(g);
    for (const SceneNodeData& c : nd.children) {
      std::unique_ptr<Node> child = self(self, c);
      // The inner call has already set the error; returning frees the part of the tree built so
      // far.
      if (!child) return nullptr;
      node->add_child(std::move(child));
    }
    return node;
  };
  std::unique_ptr<Node> root = build_node(build_node, _data->root);
  // When the root is itself an instance, this replaces the path its own build had set.
  if (root) root->set_scene_file_path(_data->path);
  return root;
}

}  // namespace zad
