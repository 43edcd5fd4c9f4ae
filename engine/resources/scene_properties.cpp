/*
 * Turns a list of named values into state on an object through the setters registered for its
 * class. build_resource makes the instance and hands it to apply_properties; a failure there
 * discards the whole resource.
 */
#include "engine/resources/scene_properties.h"

#include "engine/core/class_registry.h"
#include "engine/resources/resource_loader.h"

namespace zad {
namespace {
// Long lists would drown the error line.
std::string short_text(const Value& v) {
  std::string t = v.to_text();
  return t.size() > 80 ? t.substr(0, 77) + "..." : t;
}
}  // namespace

bool apply_properties(Object& object, const PropertyList& properties, std::string& error) {
  const ClassInfo& info = object.class_info();
  // Nothing is rolled back: values set before a failing one stay on the object.
  for (const auto& [name, value] : properties) {
    const PropertyInfo* p = info.find_property(name);
    if (!p) {
      error = "unknown property '" + name + "' of " + info.name();
      return false;
    }
    if (!p->setter) {
      error = "property '" + name + "' of " + info.name() + " is read-only";
      return false;
    }
    // A fresh scope for each property ties the reason shown in parentheses to this setter call.
    ResourceLoader::ErrorScope scope;
    if (!p->setter(object, value)) {
      error = "bad value for property '" + name + "': " + short_text(value);
      if (scope.has_error()) error += " (" + scope.first() + ")";
      return false;
    }
  }
  return true;
}

std::shared_ptr<Resource> build_resource(const ClassInfo& type, const PropertyList& properties, std::string& error) {
  std::unique_ptr<Object> object = type.instantiate();
  auto* raw = dynamic_cast<Resource*>(object.get());
  if (!raw) {
    error = type.name() + " is not a resource type";
    return nullptr;
  }
  // Ownership moves only after the cast succeeded; until then the unique_ptr frees an object of
  // the wrong type.
  object.release();
  std::shared_ptr<Resource> resource(raw);
  if (!apply_properties(*resource, properties, error)) return nullptr;
  return resource;
}

}  // namespace zad
