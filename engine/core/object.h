#pragma once
// Object: the base of everything the class registry knows (nodes, resources, services). It owns
// an alive token so that weak handles can tell whether it still exists, and it answers the
// registry's by-name property and method access through its ClassInfo.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace zad {

class ClassInfo;

// Result of a by-name call: ok with a value, or an error text (unknown method, wrong argument
// count, wrong argument type). Failures are values, never exceptions.
struct [[nodiscard]] CallResult {
  bool ok = true;
  Value value;
  std::string error;

  static CallResult success(Value v = {}) { return {true, std::move(v), {}}; }
  static CallResult failure(std::string message) { return {false, {}, std::move(message)}; }
};

class Object {
public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t object_id() const { return _id; }

  // Every registered class overrides this through Registered<Self, Base>.
  virtual const ClassInfo& class_info() const;
  static const ClassInfo& static_class();
  // Type name as the scene files write it ("Node2D", "zad_box").
  const std::string& type_name() const;
  bool is_class(std::string_view type_name) const;

  // By-name access through the registry. get answers null for an unknown property; set answers
  // false (and changes nothing) for an unknown property.
  Value get(std::string_view property) const;
  bool set(std::string_view property, const Value& value);
  bool has_property(std::string_view property) const;
  bool has_method(std::string_view method) const;
  CallResult call(std::string_view method, const ValueList& args = {});

  // Shared token that lives exactly as long as the object; weak handles watch it.
  const std::shared_ptr<void>& alive_token() const { return _alive; }

private:
  uint64_t _id;
  std::shared_ptr<void> _alive;
};

// Weak handle: says whether the object still exists and gives it back only then. Code keeps one
// of these, never a raw pointer, across a wait.
template <class T>
class Weak {
public:
  Weak() = default;
  Weak(T* object) { reset(object); }  // NOLINT: implicit from a pointer is the common use

  void reset(T* object = nullptr) {
    _ptr = object;
    _alive = object ? std::weak_ptr<void>(static_cast<const Object*>(object)->alive_token()) : std::weak_ptr<void>();
  }
  T* get() const { return _alive.expired() ? nullptr : _ptr; }
  bool valid() const { return !_alive.expired(); }
  explicit operator bool() const { return valid(); }
  T* operator->() const { return get(); }
  bool operator==(const Weak& other) const { return get() == other.get(); }

private:
  T* _ptr = nullptr;
  std::weak_ptr<void> _alive;
};

}  // namespace zad
