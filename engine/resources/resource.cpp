/*
 * Registers a resource's path and identifier as read-only properties and its local_to_scene flag
 * as a writable one.
 */
#include "engine/resources/resource.h"

namespace zad {

void Resource::bind(ClassBuilder<Resource>& b) {
  b.read_only("resource_path", &Resource::resource_path);
  b.read_only("resource_id", &Resource::resource_id);
  b.property("local_to_scene", &Resource::local_to_scene, &Resource::set_local_to_scene);
}

}  // namespace zad
