/*
 * Turns the JSON text of a scene or resource file into a PackedScene or a single resource. The
 * text is checked for depth, parsed, and handed to a Reader, which goes by the top-level keys to
 * choose a form. For a scene it first collects the inline resources, then builds and caches the
 * shared ones, then reads the node tree, because nodes refer to inline resources by id. Instanced
 * scenes are loaded through the ResourceLoader, which comes back here with a new Reader for each
 * file. The first problem stops the reading and becomes the error text.
 */
#include "engine/resources/scene_file_reader.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/class_registry.h"
#include "engine/core/node.h"
#include "engine/files/content_fs.h"
#include "engine/platform/json.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/scene_data.h"
#include "engine/resources/scene_properties.h"

namespace zad {
namespace {

using Json = nlohmann::ordered_json;

// The state of reading one file. A nested scene gets its own Reader, so inline ids and errors of
// two files never mix.
struct Reader {
  ResourceLoader& loader;
  std::string path;
  // The inline ids this file declares, filled by read_resources() before any property is
  // converted; convert() checks each "sub" reference against it.
  std::set<std::string> sub_ids;
  std::string error;

  // Always answers false, so a bool method can write `return fail(...)`. Methods that return a
  // pointer call it and then return nullptr themselves. Without a `where`, the reason stands
  // alone.
  bool fail(const std::string& where, const std::string& why) {
    error = where.empty() ? why : where + ": " + why;
    return false;
  }

  // JSON -> Value. One-key objects {"resource"|"texture"|"sub": text} are resource references and
  // become texts; an inline one becomes "<this file>::<id>".
  bool convert(const Json& j, Value& out, const std::string& where) {
    switch (j.type()) {
      case Json::value_t::null:
        out = Value();
        return true;
      case Json::value_t::boolean:
        out = Value(j.get<bool>());
        return true;
      case Json::value_t::number_integer:
        out = Value(j.get<int64_t>());
        return true;
      // The parser stores every integer without a minus sign as unsigned, so a plain 5 comes
      // through here and only negative ones through the case above. A number beyond the int64_t
      // range, such as 9223372036854775808, becomes a double rather than wrapping to a negative
      // value.
      case Json::value_t::number_unsigned: {
        uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
          out = Value(static_cast<double>(u));
        } else {
          out = Value(static_cast<int64_t>(u));
        }
        return true;
      }
      case Json::value_t::number_float:
        out = Value(j.get<double>());
        return true;
      case Json::value_t::string:
        out = Value(j.get<std::string>());
        return true;
      case Json::value_t::array: {
        ValueList list;
        list.reserve(j.size());
        for (const auto& item : j) {
          Value v;
          if (!convert(item, v, where)) return false;
          list.push_back(std::move(v));
        }
        out = Value(std::move(list));
        return true;
      }
      case Json::value_t::object: {
        // Only an object with exactly one key can be a reference. {"texture": "a.png", "scale": 2}
        // has two, so it stays an ordinary dictionary.
        if (j.size() == 1) {
          auto first = j.begin();
          const std::string& key = first.key();
          const Json& value = first.value();
          if (key == "resource" || key == "texture" || key == "sub") {
            if (!value.is_string()) return fail(where, "a {\"" + key + "\": ...} reference needs a text");
            std::string ref = value.get<std::string>();
            if (key == "sub") {
              // In "rooms/bedroom.json", {"sub": "outline"} becomes "rooms/bedroom.json::outline",
              // the key under which read_scene() caches the resource. A misspelt id is caught
              // here, where the error can still name the property.
              if (!sub_ids.count(ref)) return fail(where, "unknown inline resource '" + ref + "'");
              ref = path + "::" + ref;
            }
            out = Value(std::move(ref));
            return true;
          }
        }
        ValueDict dict;
        for (const auto& [key, value] : j.items()) {
          Value v;
          if (!convert(value, v, where)) return false;
          dict.set(key, std::move(v));
        }
        out = Value(std::move(dict));
        return true;
      }
      default:
        return fail(where, "binary data is not a value");
    }
  }

  bool read_properties(const Json& j, PropertyList& out, const std::string& where) {
    if (!j.is_object()) return fail(where, "\"properties\" must be an object");
    for (const auto& [key, value] : j.items()) {
      Value v;
      // The property's name goes into `where`, so an error deep inside a list or dictionary still
      // tells which property it belongs to.
      if (!convert(value, v, where + ": property '" + key + "'")) return false;
      out.emplace_back(key, std::move(v));
    }
    return true;
  }

  bool read_resources(const Json& j, SceneData& scene) {
    if (!j.is_object()) return fail("", "\"resources\" must be an object of inline resources by id");
    // All ids are collected before any description is read, so a reference to a resource further
    // down passes this check. Whether it can be resolved depends on the order in which
    // read_scene() builds them.
    for (const auto& [id, _] : j.items()) sub_ids.insert(id);
    for (const auto& [id, desc] : j.items()) {
      const std::string where = "inline resource '" + id + "'";
      if (!desc.is_object()) return fail(where, "must be an object with a \"type\"");
      SceneResourceData res;
      res.id = id;
      for (const auto& [key, value] : desc.items()) {
        if (key == "type") {
          if (!value.is_string()) return fail(where, "\"type\" must be a text");
          std::string type = value.get<std::string>();
          res.type = ClassRegistry::instance().find(type);
          if (!res.type) return fail(where, "unknown type '" + type + "'");
          // An abstract class, or one that is not a Resource, is refused now, before anything
          // tries to build it.
          if (!res.type->is_a(Resource::static_class()) || !res.type->can_instantiate()) {
            return fail(where, "type '" + type + "' is not a resource type");
          }
        } else if (key == "properties") {
          if (!read_properties(value, res.properties, where)) return false;
        } else if (key == "local_to_scene") {
          if (!value.is_boolean()) return fail(where, "\"local_to_scene\" must be true or false");
          res.local_to_scene = value.get<bool>();
        } else {
          return fail(where, "unknown key '" + key + "'");
        }
      }
      if (!res.type) return fail(where, "missing \"type\"");
      // Kept in file order (the JSON type preserves it), which is also the order of building.
      scene.resources.push_back(std::move(res));
    }
    return true;
  }

  // Reads one node and, through "children", everything below it. Keys may come in any order, so
  // rules that tie two keys together are checked after the loop.
  bool read_node(const Json& j, SceneNodeData& node, const std::string& parent_path, bool is_root) {
    if (!j.is_object())
      return fail(parent_path.empty() ? "root" : "child of '" + parent_path + "'", "a node must be an object");
    // The name is fetched before the loop because the node's path, and with it every later error
    // text, depends on it. Until then errors can only name the parent.
    if (auto name = j.find("name"); name != j.end()) {
      if (!name->is_string() || name->get<std::string>().empty()) {
        return fail(parent_path.empty() ? "root" : "child of '" + parent_path + "'",
                    "\"name\" must be a non-empty text");
      }
      node.name = name->get<std::string>();
      // Both characters are kept out because '/' joins the names in node paths.
      if (node.name.find('/') != std::string::npos || node.name.find(':') != std::string::npos) {
        return fail("node '" + node.name + "'", "a name may not hold '/' or ':'");
      }
    }
    // Only an instance may go without a name; it then keeps the one of its scene's root.
    if (node.name.empty() && !j.contains("instance")) {
      return fail(parent_path.empty() ? "root" : "child of '" + parent_path + "'", "missing \"name\"");
    }
    // A root "Room" gives its child "Bed" the path "Room/Bed". An instanced root without a name
    // has the path ".", which is left out below it, so the child is plain "Bed".
    if (is_root) {
      node.path = node.name.empty() ? "." : node.name;
    } else {
      node.path = parent_path == "." ? node.name : parent_path + "/" + node.name;
    }
    const std::string where = "node '" + node.path + "'";

    std::set<std::string> child_names;
    for (const auto& [key, value] : j.items()) {
      if (key == "name") continue;
      if (key == "type") {
        if (!value.is_string()) return fail(where, "\"type\" must be a text");
        const std::string type = value.get<std::string>();
        node.type = ClassRegistry::instance().find(type);
        if (!node.type) return fail(where, "unknown type '" + type + "'");
        if (!node.type->is_a(Node::static_class())) return fail(where, "type '" + type + "' is not a node type");
        if (!node.type->can_instantiate()) return fail(where, "type '" + type + "' cannot be instanced");
      } else if (key == "instance") {
        if (!value.is_string() || value.get<std::string>().empty())
          return fail(where, "\"instance\" must name a scene");
        node.instance_ref = value.get<std::string>();
        // Checked apart from the load, so that a missing file and a scene that fails to load give
        // different errors.
        if (!loader.exists(node.instance_ref)) return fail(where, "missing instance '" + node.instance_ref + "'");
        std::string why;
        // May read another scene file through a new Reader. Its reason is added to this node's
        // error, so a failure several scenes deep reads as one chain. A scene that instances
        // itself is stopped by the loader.
        auto r = loader.load_checked(node.instance_ref, PackedScene::static_class(), why);
        if (!r) return fail(where, "instance '" + node.instance_ref + "' failed: " + why);
        node.instance = std::static_pointer_cast<PackedScene>(r);
      } else if (key == "properties") {
        if (!read_properties(value, node.properties, where)) return false;
      } else if (key == "overrides") {
        if (!value.is_object()) return fail(where, "\"overrides\" must be an object of node paths");
        for (const auto& [target, props] : value.items()) {
          PropertyList list;
          if (!read_properties(props, list, where + ": override of '" + target + "'")) return false;
          node.overrides.emplace_back(target, std::move(list));
        }
      } else if (key == "groups") {
        if (!value.is_array()) return fail(where, "\"groups\" must be a list of texts");
        for (const auto& g : value) {
          if (!g.is_string()) return fail(where, "\"groups\" must be a list of texts");
          node.groups.push_back(g.get<std::string>());
        }
      } else if (key == "children") {
        if (!value.is_array()) return fail(where, "\"children\" must be a list of nodes");
        for (const auto& c : value) {
          SceneNodeData child;
          if (!read_node(c, child, node.path, false)) return false;
          // A root may do without a name but a child may not: siblings are told apart by name, and
          // the duplicate test below needs one.
          if (child.name.empty()) return fail(where, "an instanced child needs a \"name\"");
          if (!child_names.insert(child.name).second) return fail(where, "two children named '" + child.name + "'");
          node.children.push_back(std::move(child));
        }
      } else {
        return fail(where, "unknown key '" + key + "'");
      }
    }
    // Exactly one of the two must be given; these two lines refuse both and neither. Overrides
    // address nodes inside an instance, so they mean nothing on a node with a type.
    if (node.type && node.instance) return fail(where, "a node has a \"type\" or an \"instance\", not both");
    if (!node.type && !node.instance) return fail(where, "missing \"type\"");
    if (!node.overrides.empty() && !node.instance) return fail(where, "\"overrides\" only apply to instances");
    return true;
  }

  // Needs an object with a "root", which read_text() has checked; `root` is therefore set when it
  // is used below.
  std::shared_ptr<Resource> read_scene(const Json& j) {
    auto scene = std::make_unique<SceneData>();
    scene->path = path;
    const Json* root = nullptr;
    for (const auto& [key, value] : j.items()) {
      if (key == "uid") {
        if (!value.is_string() || !value.get<std::string>().starts_with(ResourceLoader::IDENTIFIER_PREFIX)) {
          fail("", "\"uid\" must be a text starting with " + std::string(ResourceLoader::IDENTIFIER_PREFIX));
          return nullptr;
        }
        scene->uid = value.get<std::string>();
      } else if (key == "root") {
        // Only remembered here: the nodes can be read only after the inline resources, wherever
        // "root" stands in the file.
        root = &value;
      } else if (key != "resources") {
        fail("", "unknown key '" + key + "'");
        return nullptr;
      }
    }
    if (scene->uid.empty()) {
      fail("", "missing \"uid\"");
      return nullptr;
    }
    if (auto res = j.find("resources"); res != j.end() && !read_resources(*res, *scene)) return nullptr;
    // Shared inline resources are made now and cached under "<file>::<id>", so that nodes (and
    // later inline resources) refer to them like to any other resource.
    for (SceneResourceData& res : scene->resources) {
      // Local resources are built per instance, so they are neither made nor cached here.
      if (res.local_to_scene) continue;
      std::string why;
      res.shared = build_resource(*res.type, res.properties, why);
      if (!res.shared) {
        fail("inline resource '" + res.id + "'", why);
        return nullptr;
      }
      // The path must be set before cache(), which takes its key from it. The cache holds the
      // resource weakly; `shared` in the scene data keeps it alive.
      res.shared->set_resource_path(path + "::" + res.id);
      loader.cache(res.shared);
    }
    if (!read_node(*root, scene->root, "", true)) return nullptr;
    auto packed = std::make_shared<PackedScene>();
    std::string why;
    if (!packed->set_data(std::move(scene), why)) {
      // The reason from set_data() is passed on as it is, without a node or resource in front.
      error = why;
      return nullptr;
    }
    return packed;
  }

  // Reads a file that holds a single resource. Needs a "type" key, which read_text() has checked:
  // any value that is not a usable type returns inside the loop, so `type` is set when it is used
  // below.
  std::shared_ptr<Resource> read_resource_file(const Json& j) {
    const ClassInfo* type = nullptr;
    PropertyList props;
    std::string uid;
    bool local = false;
    for (const auto& [key, value] : j.items()) {
      if (key == "type") {
        if (!value.is_string()) {
          fail("", "\"type\" must be a text");
          return nullptr;
        }
        type = ClassRegistry::instance().find(value.get<std::string>());
        if (!type) {
          fail("", "unknown type '" + value.get<std::string>() + "'");
          return nullptr;
        }
        // PackedScene is a resource type too, but a scene is described by "root" and cannot be
        // built from a list of properties.
        if (!type->is_a(Resource::static_class()) || !type->can_instantiate() ||
            type->is_a(PackedScene::static_class())) {
          fail("", "type '" + value.get<std::string>() + "' is not a resource type");
          return nullptr;
        }
      } else if (key == "uid") {
        if (!value.is_string() || !value.get<std::string>().starts_with(ResourceLoader::IDENTIFIER_PREFIX)) {
          fail("", "\"uid\" must be a text starting with " + std::string(ResourceLoader::IDENTIFIER_PREFIX));
          return nullptr;
        }
        uid = value.get<std::string>();
      } else if (key == "properties") {
        if (!read_properties(value, props, "")) return nullptr;
      } else if (key == "local_to_scene") {
        if (!value.is_boolean()) {
          fail("", "\"local_to_scene\" must be true or false");
          return nullptr;
        }
        local = value.get<bool>();
      } else {
        fail("", "unknown key '" + key + "'");
        return nullptr;
      }
    }
    std::string why;
    // Built after the loop, because "properties" may stand before "type" in the file.
    auto r = build_resource(*type, props, why);
    if (!r) {
      fail("", why);
      return nullptr;
    }
    r->set_local_to_scene(local);
    // The loader reads this id after the load and puts it in its index; without a "uid" it looks
    // for one there instead.
    if (!uid.empty()) r->set_resource_id(uid);
    return r;
  }
};

// "line 3, column 7" for a byte offset (1-based, as the parser counts).
std::string position_of(const std::string& text, size_t byte) {
  size_t line = 1, column = 1;
  size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::shared_ptr<Resource> SceneFileReader::read(ResourceLoader& loader, const std::string& path, std::string& error) {
  ContentFS* fs = loader.fs();
  auto text = fs ? fs->read_text(path) : std::nullopt;
  if (!text) {
    error = "the file could not be read";
    return nullptr;
  }
  return read_text(loader, path, *text, error);
}

std::shared_ptr<Resource> SceneFileReader::read_text(ResourceLoader& loader, const std::string& path,
                                                     const std::string& text, std::string& error) {
  // The readers below walk the nodes recursively: refuse a hostile depth before parsing.
  if (std::string problem = json_nesting_problem(text); !problem.empty()) {
    error = "bad JSON at " + problem;
    return nullptr;
  }
  Json j;
  try {
    // The arguments are no callback, exceptions on and comments allowed. Exceptions are wanted
    // here, unlike in the loader's own scans, because they carry the position and the reason.
    j = Json::parse(text, nullptr, true, true);
  } catch (const Json::parse_error& e) {
    // The library's message reads "[json.exception.parse_error.101] parse error at line L, column
    // C: reason"; keep the reason, count the position ourselves.
    std::string what = e.what();
    // The search starts at "column", since a colon may come earlier in the message. If either text
    // is missing, the result is npos and the whole message is used.
    size_t colon = what.find(": ", what.find("column"));
    std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    error = "bad JSON at " + position_of(text, e.byte) + ": " + reason;
    return nullptr;
  } catch (const Json::exception& e) {
    error = std::string("bad JSON: ") + e.what();
    return nullptr;
  }
  if (!j.is_object()) {
    error = "the file is not a JSON object";
    return nullptr;
  }
  Reader reader{loader, path, {}, {}};
  std::shared_ptr<Resource> r;
  // "root" decides first. A file with both keys is read as a scene and fails there, because "type"
  // is an unknown key at the top of a scene.
  if (j.contains("root")) {
    r = reader.read_scene(j);
  } else if (j.contains("type")) {
    r = reader.read_resource_file(j);
  } else {
    error = "neither a scene (no \"root\") nor a resource (no \"type\")";
    return nullptr;
  }
  // Copied only on failure, so a successful read leaves the caller's text alone.
  if (!r) error = reader.error;
  return r;
}

}  // namespace zad
