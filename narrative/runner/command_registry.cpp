/*
 * Maps service names to class descriptions and checks calls against them without needing a live
 * object. check_call() builds on find() and returns its finding as text, where an empty string
 * means the call fits.
 */
#include "narrative/runner/command_registry.h"

namespace zad {

CommandRegistry& CommandRegistry::global() {
  static CommandRegistry registry;
  return registry;
}

// Only the address is kept, so the ClassInfo must outlive its entry. Adding a name again replaces
// the entry.
void CommandRegistry::add_service(std::string name, const ClassInfo& info) { _services[std::move(name)] = &info; }

void CommandRegistry::remove_service(std::string_view name) {
  if (auto it = _services.find(name); it != _services.end()) _services.erase(it);
}

void CommandRegistry::clear() { _services.clear(); }

const ClassInfo* CommandRegistry::find(std::string_view name) const {
  auto it = _services.find(name);
  return it == _services.end() ? nullptr : it->second;
}

std::vector<std::string> CommandRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, info] : _services) out.push_back(name);
  return out;
}

std::string CommandRegistry::check_call(std::string_view service, std::string_view method,
                                        size_t argument_count) const {
  const ClassInfo* info = find(service);
  if (!info) return "unknown service '" + std::string(service) + "'";
  const MethodInfo* m = info->find_method(method);
  if (!m) return "'" + std::string(service) + "' has no method '" + std::string(method) + "'";
  // SIZE_MAX marks a method without a fixed argument count, so any number passes.
  if (m->arg_count == SIZE_MAX) return {};
  // With 3 arguments and 1 default, 2 are required, and a call with 1 reads "takes 2 to 3
  // arguments, not 1". The min keeps the unsigned subtraction from wrapping.
  const size_t required = m->arg_count - std::min(m->defaults.size(), m->arg_count);
  if (argument_count < required || argument_count > m->arg_count) {
    const std::string wanted = required == m->arg_count
                                   ? std::to_string(required)
                                   : std::to_string(required) + " to " + std::to_string(m->arg_count);
    return std::string(service) + "." + std::string(method) + " takes " + wanted + " argument" +
           (m->arg_count == 1 && required == 1 ? "" : "s") + ", not " + std::to_string(argument_count);
  }
  return {};
}

}  // namespace zad
