/*
 * Keeps the open contexts as a per-thread linked list: construction pushes, destruction pops. They
 * must therefore be destroyed in reverse order of creation, as scoped locals are.
 */
#include "engine/resources/instance_context.h"

#include "engine/resources/resource.h"

namespace zad {
namespace {
thread_local InstanceContext* g_innermost = nullptr;
}

InstanceContext::InstanceContext() : _outer(g_innermost) { g_innermost = this; }

InstanceContext::~InstanceContext() { g_innermost = _outer; }

void InstanceContext::add(const std::string& ref, std::shared_ptr<Resource> resource) {
  // Adding the same reference again replaces the earlier copy.
  _local[ref] = std::move(resource);
}

std::shared_ptr<Resource> InstanceContext::find(std::string_view ref) {
  for (InstanceContext* c = g_innermost; c; c = c->_outer) {
    auto it = c->_local.find(std::string(ref));
    if (it != c->_local.end()) return it->second;
  }
  return nullptr;
}

}  // namespace zad
