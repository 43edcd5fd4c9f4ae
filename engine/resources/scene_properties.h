#pragma once
// Applying the properties a scene or resource file gives to a freshly made object, and building a
// resource from its type and properties. One error text per failure, naming the property.

#include <memory>
#include <string>

#include "engine/resources/scene_data.h"

namespace zad {

class Object;

// Sets each property in order. False at the first one that is unknown, read-only or refused,
// with `error` saying which and why.
bool apply_properties(Object& object, const PropertyList& properties, std::string& error);

// A new resource of `type` with the properties applied; null with `error` on failure.
std::shared_ptr<Resource> build_resource(const ClassInfo& type, const PropertyList& properties, std::string& error);

}  // namespace zad
