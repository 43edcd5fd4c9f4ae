#pragma once
// The class registry: every scene node type registers once under a type name (the scene files'
// `type`), with its properties and callable methods by name. Classes derive through
// Registered<Self, Base> and describe themselves in a static bind(ClassBuilder<Self>&); the
// registry only learns a class when add<T>() is called, so registration order is explicit.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/value_convert.h"

namespace zad {

struct PropertyInfo {
  std::string name;
  std::function<Value(const Object&)> getter;
  std::function<bool(Object&, const Value&)> setter;  // null for read-only; false on a bad value
};

struct MethodInfo {
  std::string name;
  size_t arg_count = 0;  // declared parameters
  std::vector<std::string> arg_names;
  ValueList defaults;                                           // fill the last defaults.size() parameters when missing
  std::function<CallResult(Object&, const ValueList&)> invoke;  // receives the full list
};

class ClassInfo {
public:
  ClassInfo(std::string name, const ClassInfo* parent);

  const std::string& name() const { return _name; }
  const ClassInfo* parent() const { return _parent; }
  bool is_a(std::string_view type_name) const;
  bool is_a(const ClassInfo& other) const;
  bool can_instantiate() const { return static_cast<bool>(_factory); }
  std::unique_ptr<Object> instantiate() const;

  // Lookups walk up to the parent classes.
  const PropertyInfo* find_property(std::string_view name) const;
  const MethodInfo* find_method(std::string_view name) const;
  // Own and inherited, base class first.
  std::vector<const PropertyInfo*> properties() const;

  // Fills defaults and checks count, then invokes. Error texts name the class and the method.
  CallResult call(Object& self, std::string_view method, const ValueList& args) const;

  // Used by ClassBuilder.
  void add_property(PropertyInfo info);
  void add_method(MethodInfo info);
  void set_factory(std::function<std::unique_ptr<Object>()> factory) { _factory = std::move(factory); }

private:
  std::string _name;
  const ClassInfo* _parent;
  std::function<std::unique_ptr<Object>()> _factory;
  std::vector<PropertyInfo> _properties;
  std::vector<MethodInfo> _methods;
  std::unordered_map<std::string, size_t> _property_index;
  std::unordered_map<std::string, size_t> _method_index;
};

// How a bound method's parameter is held while a call converts its arguments: a string_view
// parameter is backed by a string that lives for the call.
template <class A>
using arg_storage_t =
    std::conditional_t<std::is_same_v<std::decay_t<A>, std::string_view>, std::string, std::decay_t<A>>;

template <class T>
class ClassBuilder {
public:
  explicit ClassBuilder(ClassInfo& info) : _info(info) {}

  // Property through a getter and an optional setter (member functions).
  template <class G, class S>
  ClassBuilder& property(std::string name, G getter, S setter) {
    PropertyInfo p;
    p.name = std::move(name);
    p.getter = [getter](const Object& o) { return to_value((static_cast<const T&>(o).*getter)()); };
    using Arg = std::decay_t<first_arg_t<S>>;
    p.setter = [setter](Object& o, const Value& v) {
      Arg converted{};
      if (!ValueConvert<Arg>::from(v, converted)) return false;
      (static_cast<T&>(o).*setter)(std::move(converted));
      return true;
    };
    _info.add_property(std::move(p));
    return *this;
  }
  template <class G>
  ClassBuilder& read_only(std::string name, G getter) {
    PropertyInfo p;
    p.name = std::move(name);
    p.getter = [getter](const Object& o) { return to_value((static_cast<const T&>(o).*getter)()); };
    _info.add_property(std::move(p));
    return *this;
  }
  // Property straight on a public data member.
  template <class M>
  ClassBuilder& field(std::string name, M T::*member) {
    PropertyInfo p;
    p.name = std::move(name);
    p.getter = [member](const Object& o) { return to_value(static_cast<const T&>(o).*member); };
    p.setter = [member](Object& o, const Value& v) {
      M converted{};
      if (!ValueConvert<M>::from(v, converted)) return false;
      static_cast<T&>(o).*member = std::move(converted);
      return true;
    };
    _info.add_property(std::move(p));
    return *this;
  }

  // Method callable by name. Defaults fill the trailing parameters that a call leaves out.
  template <class R, class... A>
  ClassBuilder& method(std::string name, R (T::*fn)(A...), std::vector<std::string> arg_names = {},
                       ValueList defaults = {}) {
    return add_method<R, A...>(std::move(name), std::move(arg_names), std::move(defaults),
                               [fn](T& self, arg_storage_t<A>&... args) -> R { return (self.*fn)(args...); });
  }
  template <class R, class... A>
  ClassBuilder& method(std::string name, R (T::*fn)(A...) const, std::vector<std::string> arg_names = {},
                       ValueList defaults = {}) {
    return add_method<R, A...>(std::move(name), std::move(arg_names), std::move(defaults),
                               [fn](T& self, arg_storage_t<A>&... args) -> R { return (self.*fn)(args...); });
  }
  // Method that takes the raw argument list (any count).
  ClassBuilder& method_raw(std::string name, std::function<CallResult(T&, const ValueList&)> fn) {
    MethodInfo m;
    m.name = std::move(name);
    m.arg_count = SIZE_MAX;
    m.invoke = [fn = std::move(fn)](Object& o, const ValueList& args) { return fn(static_cast<T&>(o), args); };
    _info.add_method(std::move(m));
    return *this;
  }

private:
  template <class S>
  struct first_arg;
  template <class C, class R, class A>
  struct first_arg<R (C::*)(A)> {
    using type = A;
  };
  template <class S>
  using first_arg_t = typename first_arg<S>::type;

  template <class R, class... A, class F>
  ClassBuilder& add_method(std::string name, std::vector<std::string> arg_names, ValueList defaults, F call) {
    MethodInfo m;
    m.name = name;
    m.arg_count = sizeof...(A);
    m.arg_names = std::move(arg_names);
    m.defaults = std::move(defaults);
    m.invoke = [call, name](Object& o, const ValueList& args) -> CallResult {
      return invoke_converted<R, A...>(static_cast<T&>(o), name, args, call, std::index_sequence_for<A...>{});
    };
    _info.add_method(std::move(m));
    return *this;
  }

  template <class R, class... A, class F, size_t... I>
  static CallResult invoke_converted(T& self, const std::string& name, const ValueList& args, F& call,
                                     std::index_sequence<I...>) {
    std::tuple<arg_storage_t<A>...> converted;
    [[maybe_unused]] size_t bad = SIZE_MAX;
    [[maybe_unused]] auto convert = [&](auto index) {
      constexpr size_t i = decltype(index)::value;
      using Stored = std::tuple_element_t<i, std::tuple<arg_storage_t<A>...>>;
      if (bad == SIZE_MAX && !ValueConvert<Stored>::from(args[i], std::get<i>(converted))) bad = i;
    };
    (convert(std::integral_constant<size_t, I>{}), ...);
    if (bad != SIZE_MAX) {
      return CallResult::failure(name + ": argument " + std::to_string(bad + 1) + " has the wrong type (" +
                                 value_type_name(args[bad].type()) + ")");
    }
    if constexpr (std::is_void_v<R>) {
      call(self, std::get<I>(converted)...);
      return CallResult::success();
    } else {
      return CallResult::success(to_value(call(self, std::get<I>(converted)...)));
    }
  }

  ClassInfo& _info;
};

// Base for every registered class: class_info() answers Self's ClassInfo, built on first use from
// Self::TYPE_NAME and Self::bind (optional).
template <class Self, class Base>
class Registered : public Base {
public:
  using Base::Base;

  static const ClassInfo& static_class() {
    static const ClassInfo* info = build();
    return *info;
  }
  const ClassInfo& class_info() const override { return static_class(); }

private:
  static const ClassInfo* build() {
    auto* info = new ClassInfo(Self::TYPE_NAME, &Base::static_class());  // lives for the process
    ClassBuilder<Self> builder(*info);
    if constexpr (requires { Self::bind(builder); }) Self::bind(builder);
    if constexpr (std::is_default_constructible_v<Self> && !std::is_abstract_v<Self>) {
      info->set_factory([] { return std::unique_ptr<Object>(new Self()); });
    }
    return info;
  }
};

// Type name -> ClassInfo for every class that was added. Scene loading instantiates through it.
class ClassRegistry {
public:
  static ClassRegistry& instance();

  template <class T>
  void add() {
    add_info(T::static_class());
  }
  void add_info(const ClassInfo& info);
  const ClassInfo* find(std::string_view type_name) const;
  // Null (and logs an error) for an unknown or abstract type.
  std::unique_ptr<Object> create(std::string_view type_name) const;
  std::vector<std::string> type_names() const;

private:
  std::map<std::string, const ClassInfo*, std::less<>> _classes;
};

}  // namespace zad
