#pragma once
// InstanceContext: while a scene is being instanced, the copies of its inline resources that are
// local to that instance. Resource references resolved meanwhile ("scene.json::id") find these
// copies before the shared ones. Contexts nest with instanced sub-scenes; the innermost is asked
// first. Main thread only (one stack per thread).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zad {

class Resource;

class InstanceContext {
public:
  InstanceContext();
  ~InstanceContext();
  InstanceContext(const InstanceContext&) = delete;
  InstanceContext& operator=(const InstanceContext&) = delete;

  void add(const std::string& ref, std::shared_ptr<Resource> resource);
  // The local copy for a reference in the open contexts, innermost first; null when none.
  static std::shared_ptr<Resource> find(std::string_view ref);

private:
  std::unordered_map<std::string, std::shared_ptr<Resource>> _local;
  InstanceContext* _outer;
};

}  // namespace zad
