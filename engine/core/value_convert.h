/*
 * Turns C++ values into Values by overload and Values back into C++ by template specialisation.
 * Going out, integers and enums become Int and floating-point numbers become Real. Coming back,
 * each from() first checks the kind of the Value and only then writes, so a false return leaves
 * out as it was.
 */
#pragma once
// Conversions between C++ types and Values, used by registered properties and methods. Other
// layers add their own types by specialising ValueConvert<T> (from) and overloading to_value.

#include <string>
#include <type_traits>

#include "engine/core/value.h"

namespace zad {

// Left undefined here, so a type without a specialisation fails at compile time. Enable lets the
// specialisations below pick whole families of types by trait.
template <class T, class Enable = void>
struct ValueConvert;  // from(const Value&, T&) -> bool: false when the value does not fit

inline Value to_value(const Value& v) { return v; }
inline Value to_value(bool v) { return Value(v); }
inline Value to_value(const std::string& v) { return Value(v); }
// Without this overload a string literal would go to the bool one, since pointer to bool is a
// built-in conversion and beats building a std::string.
inline Value to_value(const char* v) { return Value(v); }
inline Value to_value(const ValueList& v) { return Value(v); }
inline Value to_value(const ValueDict& v) { return Value(v); }
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Value to_value(T v) {
  return Value(static_cast<long long>(v));
}
template <class T>
requires std::is_floating_point_v<T> Value to_value(T v) { return Value(static_cast<double>(v)); }
template <class T>
requires std::is_enum_v<T> Value to_value(T v) { return Value(static_cast<long long>(v)); }

template <>
struct ValueConvert<Value> {
  static bool from(const Value& v, Value& out) {
    out = v;
    return true;
  }
};
template <>
struct ValueConvert<bool> {
  static bool from(const Value& v, bool& out) {
    if (!v.is_bool() && !v.is_number()) return false;
    out = v.as_bool();
    return true;
  }
};
template <class T>
struct ValueConvert<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  // A real is truncated toward zero (2.7 gives 2) and true gives 1. A text is refused, even "12",
  // which as_int alone would read.
  static bool from(const Value& v, T& out) {
    if (!v.is_number() && !v.is_bool()) return false;
    out = static_cast<T>(v.as_int());
    return true;
  }
};
template <class T>
struct ValueConvert<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool from(const Value& v, T& out) {
    if (!v.is_number()) return false;
    out = static_cast<T>(v.as_real());
    return true;
  }
};
template <class T>
struct ValueConvert<T, std::enable_if_t<std::is_enum_v<T>>> {
  // Stricter than the integer case: a flag or a real such as 1.0 is refused.
  static bool from(const Value& v, T& out) {
    if (!v.is_int()) return false;
    out = static_cast<T>(v.as_int());
    return true;
  }
};
template <>
struct ValueConvert<std::string> {
  static bool from(const Value& v, std::string& out) {
    if (!v.is_text()) return false;
    out = v.as_text();
    return true;
  }
};
template <>
struct ValueConvert<ValueList> {
  static bool from(const Value& v, ValueList& out) {
    if (!v.is_list()) return false;
    out = v.as_list();
    return true;
  }
};
template <>
struct ValueConvert<ValueDict> {
  static bool from(const Value& v, ValueDict& out) {
    if (!v.is_dict()) return false;
    out = v.as_dict();
    return true;
  }
};

}  // namespace zad
