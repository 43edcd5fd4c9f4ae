/*
 * Looks up classes, properties and methods by name, and calls methods after checking the argument
 * count. Each ClassInfo holds only what its own class declares and points to its parent; lookups
 * start at the class itself and climb, so a subclass's entry hides one of the same name above it.
 * ClassRegistry maps type names to these infos and creates objects through their factories.
 */
#include "engine/core/class_registry.h"

#include "engine/core/log.h"

namespace zad {

ClassInfo::ClassInfo(std::string name, const ClassInfo* parent) : _name(std::move(name)), _parent(parent) {}

bool ClassInfo::is_a(std::string_view type_name) const {
  for (const ClassInfo* c = this; c; c = c->_parent) {
    if (c->_name == type_name) return true;
  }
  return false;
}

bool ClassInfo::is_a(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->_parent) {
    // Compares identity, not name: two infos with equal names are still different classes here.
    if (c == &other) return true;
  }
  return false;
}

std::unique_ptr<Object> ClassInfo::instantiate() const { return _factory ? _factory() : nullptr; }

const PropertyInfo* ClassInfo::find_property(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->_parent) {
    auto it = c->_property_index.find(std::string(name));
    // Points into the vector, so a property added to that class later can invalidate it.
    if (it != c->_property_index.end()) return &c->_properties[it->second];
  }
  return nullptr;
}

const MethodInfo* ClassInfo::find_method(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->_parent) {
    auto it = c->_method_index.find(std::string(name));
    if (it != c->_method_index.end()) return &c->_methods[it->second];
  }
  return nullptr;
}

std::vector<const PropertyInfo*> ClassInfo::properties() const {
  std::vector<const ClassInfo*> chain;
  for (const ClassInfo* c = this; c; c = c->_parent) chain.insert(chain.begin(), c);
  std::vector<const PropertyInfo*> out;
  for (const ClassInfo* c : chain) {
    for (const auto& p : c->_properties) out.push_back(&p);
  }
  return out;
}

CallResult ClassInfo::call(Object& self, std::string_view method, const ValueList& args) const {
  const MethodInfo* m = find_method(method);
  if (!m) return CallResult::failure(_name + " has no method '" + std::string(method) + "'");
  // SIZE_MAX marks a raw method, which takes any count and does its own checking.
  if (m->arg_count == SIZE_MAX) return m->invoke(self, args);
  // The min keeps the unsigned subtraction from wrapping when there are more defaults than
  // parameters.
  const size_t required = m->arg_count - std::min(m->defaults.size(), m->arg_count);
  if (args.size() < required || args.size() > m->arg_count) {
    std::string expected = required == m->arg_count ? std::to_string(m->arg_count)
                                                    : std::to_string(required) + " to " + std::to_string(m->arg_count);
    return CallResult::failure(_name + "." + m->name + " takes " + expected + " argument(s), got " +
                               std::to_string(args.size()));
  }
  if (args.size() == m->arg_count) return m->invoke(self, args);
  ValueList full = args;
  // defaults cover the last defaults.size() parameters
  const size_t first_default = m->arg_count - m->defaults.size();
  // With 3 parameters and 1 default, 2 arguments are required and first_default is 2; a call with
  // 2 arguments gets defaults[0] as its third.
  for (size_t i = args.size(); i < m->arg_count; ++i) full.push_back(m->defaults[i - first_default]);
  return m->invoke(self, full);
}

void ClassInfo::add_property(PropertyInfo info) {
  auto it = _property_index.find(info.name);
  if (it != _property_index.end()) {
    // Replacing in place keeps the property's position, so the indices stored for the others
    // remain valid.
    _properties[it->second] = std::move(info);
    return;
  }
  _property_index.emplace(info.name, _properties.size());
  _properties.push_back(std::move(info));
}

void ClassInfo::add_method(MethodInfo info) {
  auto it = _method_index.find(info.name);
  if (it != _method_index.end()) {
    _methods[it->second] = std::move(info);
    return;
  }
  _method_index.emplace(info.name, _methods.size());
  _methods.push_back(std::move(info));
}

ClassRegistry& ClassRegistry::instance() {
  static ClassRegistry registry;
  return registry;
}

// Keeps only the address, so the info must outlive its use through the registry. A second info
// with the same name replaces the first.
void ClassRegistry::add_info(const ClassInfo& info) { _classes[info.name()] = &info; }

const ClassInfo* ClassRegistry::find(std::string_view type_name) const {
  auto it = _classes.find(type_name);
  return it == _classes.end() ? nullptr : it->second;
}

std::unique_ptr<Object> ClassRegistry::create(std::string_view type_name) const {
  const ClassInfo* info = find(type_name);
  if (!info) {
    log::error("unknown type '" + std::string(type_name) + "'");
    return nullptr;
  }
  // Infos without a factory, such as those of abstract classes, stop here with an error of their
  // own.
  if (!info->can_instantiate()) {
    log::error("type '" + std::string(type_name) + "' cannot be instantiated");
    return nullptr;
  }
  return info->instantiate();
}

std::vector<std::string> ClassRegistry::type_names() const {
  std::vector<std::string> out;
  for (const auto& [name, info] : _classes) out.push_back(name);
  return out;
}

}  // namespace zad
