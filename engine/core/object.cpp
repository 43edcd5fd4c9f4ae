/*
 * Gives each object its identity and alive token, and routes by-name access through the virtual
 * class_info, so a derived class's own registry entry answers.
 */
#include "engine/core/object.h"

#include <atomic>

#include "engine/core/class_registry.h"

namespace zad {
namespace {
// Atomic, so objects built on different threads get different ids; the first is 1.
std::atomic<uint64_t> g_next_object_id{1};
}

// The token's content is unused, only its lifetime matters. As a base member it outlasts the
// derived destructors, so weak handles still count as valid while those run.
Object::Object() : _id(g_next_object_id++), _alive(std::make_shared<char>(0)) {}

Object::~Object() = default;

const ClassInfo& Object::static_class() {
  static const ClassInfo* info = new ClassInfo("Object", nullptr);  // lives for the process
  return *info;
}

const ClassInfo& Object::class_info() const { return static_class(); }

const std::string& Object::type_name() const { return class_info().name(); }

bool Object::is_class(std::string_view name) const { return class_info().is_a(name); }

Value Object::get(std::string_view property) const {
  const PropertyInfo* p = class_info().find_property(property);
  return p ? p->getter(*this) : Value();
}

bool Object::set(std::string_view property, const Value& value) {
  const PropertyInfo* p = class_info().find_property(property);
  // A property without a setter is read-only and refuses the write.
  if (!p || !p->setter) return false;
  return p->setter(*this, value);
}

bool Object::has_property(std::string_view property) const { return class_info().find_property(property) != nullptr; }

bool Object::has_method(std::string_view method) const { return class_info().find_method(method) != nullptr; }

CallResult Object::call(std::string_view method, const ValueList& args) {
  return class_info().call(*this, method, args);
}

}  // namespace zad
