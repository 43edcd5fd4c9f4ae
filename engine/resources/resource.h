#pragma once
// Resource: shared data loaded from the content (textures, sounds, scenes, materials). Resources
// are held by shared_ptr, cached by content path, and know their own content path and identifier
// (a scene's `uid`, or the identifier content/resource_ids.json gives other files).
//
// Registered properties of type std::shared_ptr<T> (T a Resource) read and write Values as
// resource references: a text that is a content path ("images/bed.png"), an identifier
// ("uid://bedroom") or a scene's inline resource ("rooms/bedroom.json::outline"). Setting one loads
// the resource through the current ResourceLoader; reading one gives its path (null when the
// resource has none). That is how scene files, animation tracks and tweens reach resources.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/class_registry.h"

namespace zad {

class Resource : public Registered<Resource, Object> {
public:
  static constexpr const char* TYPE_NAME = "Resource";
  static void bind(ClassBuilder<Resource>& b);

  const std::string& resource_path() const { return _path; }
  void set_resource_path(std::string path) { _path = std::move(path); }
  const std::string& resource_id() const { return _id; }
  void set_resource_id(std::string id) { _id = std::move(id); }
  // Marked in scene files: each instance of the scene gets its own copy.
  bool local_to_scene() const { return _local_to_scene; }
  void set_local_to_scene(bool local) { _local_to_scene = local; }
  // Bytes of memory the resource holds (decoded pixels), for caches that keep resources by size;
  // 0 for the small ones.
  virtual size_t memory_bytes() const { return 0; }

private:
  std::string _path;
  std::string _id;
  bool _local_to_scene = false;
};

// Resolves a resource reference (a text, or a one-key dictionary {"resource"|"texture"|"sub": x})
// through the current ResourceLoader. An empty text or null gives a null resource and true. False
// when it cannot be loaded or is not of `expected`; the reason goes to the loader's error report.
bool resolve_resource_ref(const Value& ref, const ClassInfo& expected, std::shared_ptr<Resource>& out);

template <class T>
requires std::is_base_of_v<Resource, T>
struct ValueConvert<std::shared_ptr<T>, void> {
  static bool from(const Value& v, std::shared_ptr<T>& out) {
    std::shared_ptr<Resource> r;
    if (!resolve_resource_ref(v, T::static_class(), r)) return false;
    out = std::dynamic_pointer_cast<T>(r);
    return out != nullptr || r == nullptr;
  }
};

template <class T>
requires std::is_base_of_v<Resource, T> Value to_value(const std::shared_ptr<T>& r) {
  if (!r || r->resource_path().empty()) return Value();
  return Value(r->resource_path());
}

}  // namespace zad
