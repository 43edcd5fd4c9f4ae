#pragma once
// Value: the one dynamic value type of the engine and everything above it. Story variables, runner
// state, slot info, save files and method arguments are all Values.
//
// Kinds: null, flag, whole number (64-bit), real, text, list and insertion-ordered dictionary.
// Lists and dictionaries share their storage between copies and clone it on the first write
// (copy-on-write), so copying a Value is cheap and never aliases: changing a copy never changes the
// original. deep_copy() forces an unshared copy for callers that hand a value to another thread.
//
// Text form (to_text / parse): null, true, false, 3, -7, 2.5, 1e3, "quoted text", bare_word,
// [1, 2], {"a": 1}. parse("007") is 7, parse("1e3") is the real 1000.0, a bare word that is not a
// keyword or number reads as that text. Texts in lists and dictionaries are always quoted on output;
// a top-level text is quoted too unless to_text(false) is asked for (display form).
//
// Details of the text form, beyond the line above:
// - Output: reals always carry a '.' or an exponent (2.0, 1e+20) and use the shortest digits that
//   read back to the same double, so to_text -> parse is exact. Non-finite reals (nan, inf) have no
//   text form and are written as null. Texts are double-quoted with \" \\ \n \t \r, \u00XX for
//   other control characters; other bytes (UTF-8) pass through unchanged. Lists "[1, 2]", dicts
//   {"a": 1, "b": [true, null]} with keys always quoted.
// - Reader: whitespace (space, tab, CR, LF) is ignored around tokens; lists and dicts nest up to
//   256 deep; trailing commas are allowed; a repeated dict key keeps its first position and takes
//   the last value. Numbers: an optional sign, digits with an optional '.' part and exponent.
//   ".5", "5." and "+5" are accepted (0.5, 5.0, 5). Leading zeros are fine ("007" is 7). Whole
//   numbers outside int64 read as reals; reals outside the double range (1e400, 1e-400) are an
//   error. Something that starts like a number must be one: "3x" is an error, not a word. Texts in
//   double or single quotes, with the escapes above plus \' \/ \b \f and \uXXXX (surrogate pairs
//   combine; a lone surrogate is an error). A bare word is a run of ASCII letters, digits, '_',
//   '.', '/', '-' and bytes >= 0x80 (UTF-8 letters), not starting with a digit; null, true and
//   false (lowercase only) are keywords, anything else is that text. Dict keys are quoted texts or
//   bare runs of the same characters (here a leading digit is allowed: {1: "a"} has the key "1").
//   Errors read "offset N: message" where N is the byte offset of the problem.
//
// Copy-on-write caveat: a reference returned by list_mut()/dict_mut() (or reached through one) is
// only valid until the Value is next copied, assigned or changed through another call; do not keep
// it across a copy of the Value, or writes through it would show in the copy too. A moved-from
// Value is null. Copies that share storage must stay on one thread; deep_copy() before handing a
// value over.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zad {

class Value;

enum class ValueType { Null, Bool, Int, Real, Text, List, Dict };

const char* value_type_name(ValueType type);

using ValueList = std::vector<Value>;

// Insertion-ordered dictionary with text keys. Small dicts are scanned; from 16 entries up a hash
// index of positions keeps lookups constant-time (it is kept up to date by set and erase).
class ValueDict {
public:
  using Entry = std::pair<std::string, Value>;

  ValueDict() = default;
  ValueDict(std::initializer_list<Entry> entries);

  bool has(std::string_view key) const;
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  // Returns the value at key, or null when absent.
  Value get(std::string_view key) const;
  Value get(std::string_view key, const Value& fallback) const;
  // Inserts at the end or replaces in place (keeps the key's position).
  void set(std::string key, Value value);
  Value& operator[](std::string_view key);  // inserts null when absent
  bool erase(std::string_view key);
  void clear();

  size_t size() const;
  bool empty() const;
  std::vector<std::string> keys() const;

  // Values may be changed through the mutable iterators; keys must not be (the index would go stale).
  std::vector<Entry>::const_iterator begin() const;
  std::vector<Entry>::const_iterator end() const;
  std::vector<Entry>::iterator begin();
  std::vector<Entry>::iterator end();

  bool operator==(const ValueDict& other) const;  // same entries in the same order

private:
  static constexpr size_t npos = static_cast<size_t>(-1);
  size_t position(std::string_view key) const;
  void rebuild_index();
  void index_insert(size_t pos);
  void index_erase(size_t pos);
  void appended();

  std::vector<Entry> _entries;
  // Hash index for larger dicts: open addressing with linear probing, each slot an entry position
  // (or empty). Empty below a size threshold, where a linear scan is faster. It holds positions
  // only, so a copied dict copies it as it is.
  std::vector<uint32_t> _slots;
};

class Value {
public:
  Value();
  Value(std::nullptr_t);
  Value(bool v);
  Value(int v);
  Value(unsigned v);
  Value(long v);
  Value(long long v);
  // Unsigned values above INT64_MAX wrap to negative, keeping the bits (as to_value does), so
  // static_cast<uint64_t>(as_int()) gives them back.
  Value(unsigned long v);
  Value(unsigned long long v);
  Value(float v);
  Value(double v);
  Value(const char* v);  // a null pointer gives an empty text
  Value(std::string v);
  Value(std::string_view v);
  Value(ValueList v);
  Value(ValueDict v);

  Value(const Value&) = default;
  Value(Value&&) noexcept;  // leaves the source null
  // Assignment is safe when the source lives inside this value (v = v.as_list()[0]).
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;

  static Value list(std::initializer_list<Value> items = {});
  static Value dict(std::initializer_list<ValueDict::Entry> entries = {});

  ValueType type() const;
  bool is_null() const;
  bool is_bool() const;
  bool is_int() const;
  bool is_real() const;
  bool is_number() const;  // int or real
  bool is_text() const;
  bool is_list() const;
  bool is_dict() const;

  // Conversions are lenient and never throw: a number reads as a flag (non-zero), a flag as a
  // number (1 or 0), an int as a real and a real as an int (truncated toward zero, saturating at the
  // int64 limits; nan gives the fallback); a text reads through the text form when it holds a
  // number, true or false (" 12 " -> 12, "2.5" -> 2 as an int, "true" -> true); anything else
  // gives the fallback.
  bool as_bool(bool fallback = false) const;
  int64_t as_int(int64_t fallback = 0) const;
  double as_real(double fallback = 0.0) const;
  // The text itself for a text, otherwise the display text form.
  std::string as_text() const;

  // Read access; an empty list/dict for other kinds.
  const ValueList& as_list() const;
  const ValueDict& as_dict() const;
  // Write access; turns a non-list (non-dict) into an empty list (dict) first. Unshares storage.
  ValueList& list_mut();
  ValueDict& dict_mut();

  // Truthiness as the story's conditions see it: null, false, 0, 0.0, "", [] and {} are false.
  bool truthy() const;

  Value deep_copy() const;

  // Equality: same kind and content; an int and a real compare by number, exactly (1 == 1.0, but
  // 2^53 + 1 != 2^53 as a real). A flag never equals a number. Lists compare item by item, dicts
  // entry by entry in order.
  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

  std::string to_text(bool quote_top_level_text = true) const;
  // Reads the text form. Returns nullopt (and sets error, if given) for malformed input; a bare
  // word reads as text so that writers can type `set current_music title` without quotes.
  static std::optional<Value> parse(std::string_view text, std::string* error = nullptr);

private:
  union Scalar {
    bool flag;
    int64_t whole;
    double real;
  };

  const std::string& text_ref() const { return *static_cast<const std::string*>(_ptr.get()); }
  ValueList& list_ref() const { return *static_cast<ValueList*>(_ptr.get()); }
  ValueDict& dict_ref() const { return *static_cast<ValueDict*>(_ptr.get()); }
  void write(std::string& out, bool quote_text) const;  // to_text into out

  ValueType _type = ValueType::Null;
  Scalar _scalar{.whole = 0};  // Bool, Int, Real
  // Text: a std::string (never changed once made, so always shareable); List: a ValueList; Dict: a
  // ValueDict; null for the other kinds. One pointer for all three keeps a Value at 32 bytes and
  // its copy and move a few word copies.
  std::shared_ptr<void> _ptr;
};

inline Value::Value(Value&& other) noexcept : _type(other._type), _scalar(other._scalar), _ptr(std::move(other._ptr)) {
  other._type = ValueType::Null;
}

inline Value& Value::operator=(const Value& other) {
  std::shared_ptr<void> ptr = other._ptr;  // hold other's storage before releasing ours
  _type = other._type;
  _scalar = other._scalar;
  _ptr.swap(ptr);
  return *this;  // our old storage goes with ptr, after other was read
}

inline Value& Value::operator=(Value&& other) noexcept {
  // Take everything out of other first: it may live inside the storage released below.
  const ValueType type = other._type;
  const Scalar scalar = other._scalar;
  std::shared_ptr<void> ptr = std::move(other._ptr);
  other._type = ValueType::Null;
  _type = type;
  _scalar = scalar;
  _ptr.swap(ptr);
  return *this;
}

}  // namespace zad
