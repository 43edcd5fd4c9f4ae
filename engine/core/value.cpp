/*
 * Implements a tagged value, the insertion-ordered dict it can hold, and the text form both are
 * written to and read from. Text, lists and dicts sit behind a shared pointer, so several values
 * may share storage until list_mut() or dict_mut() clones it for writing. The dict keeps its
 * entries in a vector and, once large enough, adds a hash table of positions into that vector;
 * each insert or erase must keep the two in step. Value::parse() runs the recursive Reader, and
 * the as_bool(), as_int() and as_real() conversions reuse that Reader for numbers held as text.
 */
#include "engine/core/value.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace zad {

namespace {

constexpr size_t kIndexThreshold = 16;  // dicts smaller than this are scanned linearly
// Marks a free slot in the index. Slots hold entry positions, so this value can't serve as one.
constexpr uint32_t kEmptySlot = std::numeric_limits<uint32_t>::max();
// Bounds the recursion of the Reader. Its error message spells out the same number, so change both
// together.
constexpr int kMaxDepth = 256;

size_t hash_key(std::string_view key) { return std::hash<std::string_view>{}(key); }

// Static, so the reference as_list() hands out for a value that isn't a list stays valid after the
// call.
const ValueList& empty_list() {
  static const ValueList empty;
  return empty;
}

const ValueDict& empty_dict() {
  static const ValueDict empty;
  return empty;
}

}  // namespace

const char* value_type_name(ValueType type) {
  switch (type) {
    case ValueType::Null:
      return "null";
    case ValueType::Bool:
      return "bool";
    case ValueType::Int:
      return "int";
    case ValueType::Real:
      return "real";
    case ValueType::Text:
      return "text";
    case ValueType::List:
      return "list";
    case ValueType::Dict:
      return "dict";
  }
  return "unknown";
}

// ---------------------------------------------------------------------------------------------
// ValueDict

ValueDict::ValueDict(std::initializer_list<Entry> entries) {
  _entries.reserve(entries.size());
  // Goes through set(), so a repeated key keeps its first place and takes its last value: a: 1, b:
  // 2, a: 3 becomes a: 3, b: 2.
  for (const Entry& e : entries) set(e.first, e.second);
}

// Finds an entry by key, by plain scan while there is no index and by linear probing once there is
// one. The other lookups and the edits build on it.
size_t ValueDict::position(std::string_view key) const {
  if (_slots.empty()) {
    for (size_t i = 0; i < _entries.size(); ++i)
      if (_entries[i].first == key) return i;
    return npos;
  }
  // The slot count is a power of two, so masking with size - 1 works as a modulo and lets the
  // probe wrap around.
  const size_t mask = _slots.size() - 1;
  // Ends because the table is at most half full, so a probe for a missing key meets an empty slot.
  for (size_t i = hash_key(key) & mask;; i = (i + 1) & mask) {
    const uint32_t slot = _slots[i];
    if (slot == kEmptySlot) return npos;
    if (_entries[slot].first == key) return slot;
  }
}

// Puts an entry's position in the first free slot from its home on. It doesn't look for
// duplicates: the key must not be indexed yet.
void ValueDict::index_insert(size_t pos) {
  const size_t mask = _slots.size() - 1;
  size_t i = hash_key(_entries[pos].first) & mask;
  while (_slots[i] != kEmptySlot) i = (i + 1) & mask;
  _slots[i] = static_cast<uint32_t>(pos);
}

// Removes entry pos from the index while _entries still holds it: backward-shift deletion (no
// tombstones), then every later position moves down by one to match the vector erase.
void ValueDict::index_erase(size_t pos) {
  const size_t mask = _slots.size() - 1;
  // Searches for the position itself rather than the key, which needs no string compares but
  // relies on pos being indexed.
  size_t hole = hash_key(_entries[pos].first) & mask;
  while (_slots[hole] != pos) hole = (hole + 1) & mask;
  for (size_t j = (hole + 1) & mask; _slots[j] != kEmptySlot; j = (j + 1) & mask) {
    // With hole 5 and j 7, an entry whose home is 6 stays, since its probe never passes slot 5.
    // One whose home is 5 must move, or its probe would stop at the hole. With wrapping, hole 30
    // and j 1, a home of 31 stays and a home of 30 moves.
    const size_t home = hash_key(_entries[_slots[j]].first) & mask;
    // The entry at j may fill the hole unless its home lies cyclically in (hole, j].
    const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
    if (!stays) {
      _slots[hole] = _slots[j];
      hole = j;
    }
  }
  _slots[hole] = kEmptySlot;
  if (pos + 1 == _entries.size()) return;  // the last entry: no position moves
  // Erasing position 3 turns a stored 7 into 6. This walks the whole table, so an erase takes
  // linear time, as the vector erase does. Empty slots are skipped because their marker is larger
  // than pos too.
  for (uint32_t& slot : _slots)
    if (slot != kEmptySlot && slot > pos) --slot;
}

// Builds the index afresh from _entries, or drops it when the dict is small enough to scan.
void ValueDict::rebuild_index() {
  if (_entries.size() < kIndexThreshold) {
    _slots.clear();
    return;
  }
  size_t capacity = 32;
  while (capacity < _entries.size() * 2) capacity *= 2;  // load factor at most 1/2
  _slots.assign(capacity, kEmptySlot);
  for (size_t i = 0; i < _entries.size(); ++i) index_insert(i);
}

// Called after an entry was pushed at the end.
void ValueDict::appended() {
  // The 16th entry creates the index with 32 slots. The 17th makes 34 > 32, so the table is
  // rebuilt with 64. In between growths only the new entry is inserted, and a small dict without
  // an index needs nothing.
  if (_slots.empty() ? _entries.size() >= kIndexThreshold : _entries.size() * 2 > _slots.size())
    rebuild_index();
  else if (!_slots.empty())
    index_insert(_entries.size() - 1);
}

bool ValueDict::has(std::string_view key) const { return position(key) != npos; }

// The pointer leads into the entry vector, so it holds only until the next insert or erase.
const Value* ValueDict::find(std::string_view key) const {
  const size_t pos = position(key);
  return pos == npos ? nullptr : &_entries[pos].second;
}

Value* ValueDict::find(std::string_view key) {
  const size_t pos = position(key);
  return pos == npos ? nullptr : &_entries[pos].second;
}

// Returns a copy, and Null for a missing key. Use has() or find() to tell that from a stored Null.
Value ValueDict::get(std::string_view key) const {
  const Value* v = find(key);
  return v ? *v : Value();
}

Value ValueDict::get(std::string_view key, const Value& fallback) const {
  const Value* v = find(key);
  return v ? *v : fallback;
}

void ValueDict::set(std::string key, Value value) {
  const size_t pos = position(key);
  if (pos != npos) {
    // Replacing a value leaves the key and its position alone, so the index needs no update.
    _entries[pos].second = std::move(value);
    return;
  }
  _entries.emplace_back(std::move(key), std::move(value));
  appended();
}

// A missing key is added with a Null value, so even reading through this changes the dict. The
// reference is good until entries are next added or removed.
Value& ValueDict::operator[](std::string_view key) {
  const size_t pos = position(key);
  if (pos != npos) return _entries[pos].second;
  _entries.emplace_back(std::string(key), Value());
  appended();
  return _entries.back().second;
}

bool ValueDict::erase(std::string_view key) {
  const size_t pos = position(key);
  if (pos == npos) return false;
  // Must come before the vector erase: it hashes the key at pos and still needs the old positions.
  if (!_slots.empty()) index_erase(pos);
  _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(pos));
  // Dropped at 7 entries though built at 16. The gap keeps a dict that hovers around one size from
  // building and dropping its index over and over.
  if (!_slots.empty() && _entries.size() < kIndexThreshold / 2) _slots.clear();
  return true;
}

void ValueDict::clear() {
  _entries.clear();
  _slots.clear();
}

size_t ValueDict::size() const { return _entries.size(); }
bool ValueDict::empty() const { return _entries.empty(); }

std::vector<std::string> ValueDict::keys() const {
  std::vector<std::string> out;
  out.reserve(_entries.size());
  for (const Entry& e : _entries) out.push_back(e.first);
  return out;
}

std::vector<ValueDict::Entry>::const_iterator ValueDict::begin() const { return _entries.begin(); }
std::vector<ValueDict::Entry>::const_iterator ValueDict::end() const { return _entries.end(); }
// Callers may change values through the mutable iterators but not keys: a changed key would no
// longer match the slot it was hashed to.
std::vector<ValueDict::Entry>::iterator ValueDict::begin() { return _entries.begin(); }
std::vector<ValueDict::Entry>::iterator ValueDict::end() { return _entries.end(); }

// Compares the entries in order, so two dicts with the same pairs inserted in a different order
// are unequal.
bool ValueDict::operator==(const ValueDict& other) const { return _entries == other._entries; }

// ---------------------------------------------------------------------------------------------
// Value: construction and access

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool v) : _type(ValueType::Bool), _scalar{.flag = v} {}
Value::Value(int v) : _type(ValueType::Int), _scalar{.whole = v} {}
Value::Value(unsigned v) : _type(ValueType::Int), _scalar{.whole = v} {}
Value::Value(long v) : _type(ValueType::Int), _scalar{.whole = static_cast<int64_t>(v)} {}
Value::Value(long long v) : _type(ValueType::Int), _scalar{.whole = static_cast<int64_t>(v)} {}
// Values are stored as int64, so one above its maximum wraps to a negative number: 2^64 - 1
// becomes -1.
Value::Value(unsigned long v) : _type(ValueType::Int), _scalar{.whole = static_cast<int64_t>(v)} {}
Value::Value(unsigned long long v) : _type(ValueType::Int), _scalar{.whole = static_cast<int64_t>(v)} {}
Value::Value(float v) : _type(ValueType::Real), _scalar{.real = v} {}
Value::Value(double v) : _type(ValueType::Real), _scalar{.real = v} {}
// Without this overload a string literal would convert to bool, which C++ prefers over building a
// string. A null pointer becomes empty text.
Value::Value(const char* v) : Value(std::string(v ? v : "")) {}
Value::Value(std::string v) : _type(ValueType::Text), _ptr(std::make_shared<std::string>(std::move(v))) {}
Value::Value(std::string_view v) : Value(std::string(v)) {}
Value::Value(ValueList v) : _type(ValueType::List), _ptr(std::make_shared<ValueList>(std::move(v))) {}
Value::Value(ValueDict v) : _type(ValueType::Dict), _ptr(std::make_shared<ValueDict>(std::move(v))) {}

Value Value::list(std::initializer_list<Value> items) { return Value(ValueList(items)); }
Value Value::dict(std::initializer_list<ValueDict::Entry> entries) { return Value(ValueDict(entries)); }

ValueType Value::type() const { return _type; }
bool Value::is_null() const { return _type == ValueType::Null; }
bool Value::is_bool() const { return _type == ValueType::Bool; }
bool Value::is_int() const { return _type == ValueType::Int; }
bool Value::is_real() const { return _type == ValueType::Real; }
// A bool is not a number here, though as_int() and as_real() do convert it.
bool Value::is_number() const { return is_int() || is_real(); }
bool Value::is_text() const { return _type == ValueType::Text; }
bool Value::is_list() const { return _type == ValueType::List; }
bool Value::is_dict() const { return _type == ValueType::Dict; }

// A value of another type reads as an empty list, so callers can loop over the result without
// checking the type first.
const ValueList& Value::as_list() const { return is_list() ? list_ref() : empty_list(); }
const ValueDict& Value::as_dict() const { return is_dict() ? dict_ref() : empty_dict(); }

// Gives write access to a list nobody else shares. A value of another type is replaced by an empty
// list and loses its content. Fetch the reference again after copying the Value: writes through an
// older one would show in the copy too.
ValueList& Value::list_mut() {
  if (!is_list()) {
    *this = Value(ValueList());
  } else if (_ptr.use_count() > 1) {
    // Shared: clone this level. The items' own storage stays shared and is cloned in turn when
    // written through their list_mut()/dict_mut().
    _ptr = std::make_shared<ValueList>(list_ref());
  }
  return list_ref();
}

ValueDict& Value::dict_mut() {
  if (!is_dict()) {
    *this = Value(ValueDict());
  } else if (_ptr.use_count() > 1) {
    // Clones one level, as in list_mut(): the new dict has its own entries and index, while nested
    // values keep sharing their storage.
    _ptr = std::make_shared<ValueDict>(dict_ref());
  }
  return dict_ref();
}

// Judges text by whether it is empty, so "false" and "0" are true here, while as_bool() reads them
// as false. A nan counts as true.
bool Value::truthy() const {
  switch (_type) {
    case ValueType::Null:
      return false;
    case ValueType::Bool:
      return _scalar.flag;
    case ValueType::Int:
      return _scalar.whole != 0;
    case ValueType::Real:
      return _scalar.real != 0.0;
    case ValueType::Text:
      return !text_ref().empty();
    case ValueType::List:
      return !list_ref().empty();
    case ValueType::Dict:
      return !dict_ref().empty();
  }
  return false;
}

// Returns a value that shares no storage with this one at any level, unlike the one-level clone in
// list_mut() and dict_mut().
Value Value::deep_copy() const {
  switch (_type) {
    case ValueType::Text:
      return Value(text_ref());
    case ValueType::List: {
      ValueList out;
      out.reserve(list_ref().size());
      for (const Value& v : list_ref()) out.push_back(v.deep_copy());
      return Value(std::move(out));
    }
    case ValueType::Dict: {
      ValueDict out = dict_ref();  // keys and index copied; values still shared here
      // Only the values are replaced, so the copied index stays correct.
      for (auto& entry : out) entry.second = entry.second.deep_copy();
      return Value(std::move(out));
    }
    default:
      return *this;
  }
}

// ---------------------------------------------------------------------------------------------
// Equality

namespace {

// Exact comparison of an int64 with a double (no rounding of large ints).
bool int_equals_real(int64_t i, double r) {
  // 2^63 is exact as a double while the int64 maximum is not, so the range test is written against
  // it. Out-of-range values must be turned away before the cast, which would be undefined for
  // them; a nan fails the test as well.
  constexpr double two63 = 9223372036854775808.0;
  if (!(r >= -two63 && r < two63) || std::trunc(r) != r) return false;
  // Compared as integers: 9007199254740993 and 9007199254740992.0 differ here, but turning the int
  // into a double would round it and make them equal.
  return static_cast<int64_t>(r) == i;
}

}  // namespace

bool Value::operator==(const Value& other) const {
  const ValueType a = _type, b = other._type;
  // Int and Real compare by numeric value, so 1 equals 1.0. Other mixed types are unequal, so true
  // does not equal 1.
  if (a == ValueType::Int && b == ValueType::Real) return int_equals_real(_scalar.whole, other._scalar.real);
  if (a == ValueType::Real && b == ValueType::Int) return int_equals_real(other._scalar.whole, _scalar.real);
  if (a != b) return false;
  switch (a) {
    case ValueType::Null:
      return true;
    case ValueType::Bool:
      return _scalar.flag == other._scalar.flag;
    case ValueType::Int:
      return _scalar.whole == other._scalar.whole;
    case ValueType::Real:
      return _scalar.real == other._scalar.real;
    // Shared storage is equal without a look (even a list holding a nan equals its copy).
    case ValueType::Text:
      return _ptr == other._ptr || text_ref() == other.text_ref();
    case ValueType::List:
      return _ptr == other._ptr || list_ref() == other.list_ref();
    case ValueType::Dict:
      return _ptr == other._ptr || dict_ref() == other.dict_ref();
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Text form: writer

namespace {

void write_quoted(std::string& out, std::string_view text) {
  static const char hex[] = "0123456789abcdef";
  out.push_back('"');
  for (char ch : text) {
    // Plain char may be signed. Bytes from 0x80 up would then be negative and pass the < 0x20
    // test, so UTF-8 text would be escaped byte by byte.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += "\\u00";
          out.push_back(hex[c >> 4]);
          out.push_back(hex[c & 0xf]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

void write_real(std::string& out, double d) {
  // The text form has no spelling for nan or infinity, so they are written as null and read back
  // as Null.
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, d);  // shortest exact representation
  const std::string_view digits(buf, static_cast<size_t>(res.ptr - buf));
  out += digits;
  // A whole real such as 3.0 prints as "3", which would read back as an int. The suffix keeps its
  // type; a form with an exponent already reads as a real.
  if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

}  // namespace

// quote_text affects only a text at the top. Inside lists and dicts text is quoted regardless, or
// an item holding a comma or the word true would read back as something else.
void Value::write(std::string& out, bool quote_text) const {
  switch (_type) {
    case ValueType::Null:
      out += "null";
      break;
    case ValueType::Bool:
      out += _scalar.flag ? "true" : "false";
      break;
    case ValueType::Int: {
      char buf[24];
      const auto res = std::to_chars(buf, buf + sizeof buf, _scalar.whole);
      out.append(buf, res.ptr);
      break;
    }
    case ValueType::Real:
      write_real(out, _scalar.real);
      break;
    case ValueType::Text:
      if (quote_text)
        write_quoted(out, text_ref());
      else
        out += text_ref();
      break;
    case ValueType::List: {
      out.push_back('[');
      bool first = true;
      for (const Value& item : list_ref()) {
        if (!first) out += ", ";
        first = false;
        item.write(out, true);
      }
      out.push_back(']');
      break;
    }
    case ValueType::Dict: {
      out.push_back('{');
      bool first = true;
      for (const auto& [key, item] : dict_ref()) {
        if (!first) out += ", ";
        first = false;
        write_quoted(out, key);
        out += ": ";
        item.write(out, true);
      }
      out.push_back('}');
      break;
    }
  }
}

std::string Value::to_text(bool quote_top_level_text) const {
  std::string out;
  write(out, quote_top_level_text);
  return out;
}

// Text comes back as it is, without quotes; other types give their written form.
std::string Value::as_text() const { return is_text() ? text_ref() : to_text(false); }

// ---------------------------------------------------------------------------------------------
// Text form: reader

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// The characters allowed in text and keys without quotes, enough for paths and dotted names. Bytes
// from 0x80 up are included, so UTF-8 characters stay whole.
bool is_word_char(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || is_digit(c) || c == '_' || c == '.' || c == '/' ||
         c == '-' || u >= 0x80;
}

// Recursive-descent reader that moves _pos through the text. The bool methods return false once an
// error is recorded, and callers pass that straight up. It keeps a view, so the text must outlive
// the reader.
class Reader {
public:
  explicit Reader(std::string_view s) : _s(s) {}

  std::optional<Value> read_document() {
    Value v;
    skip_space();
    if (!read_value(v, 0)) return std::nullopt;
    skip_space();
    if (_pos != _s.size()) return fail(_pos, "unexpected text after the value");
    return v;
  }

  // A number, true or false filling the whole text (surrounding whitespace allowed).
  std::optional<Value> read_scalar() {
    skip_space();
    Value v;
    if (starts_number()) {
      if (!read_number(v)) return std::nullopt;
    } else if (_s.substr(_pos).starts_with("true")) {
      v = Value(true);
      _pos += 4;
    } else if (_s.substr(_pos).starts_with("false")) {
      v = Value(false);
      _pos += 5;
    } else {
      return std::nullopt;
    }
    skip_space();
    // Rejects leftovers such as those in "true1" or "5 apples", so a text converts only when the
    // scalar fills it.
    if (_pos != _s.size()) return std::nullopt;
    return v;
  }

  const std::string& error() const { return _error; }

private:
  std::nullopt_t fail(size_t at, const std::string& message) {
    // Keeps the first error, which lies closest to the cause.
    if (_error.empty()) _error = "offset " + std::to_string(at) + ": " + message;
    return std::nullopt;
  }
  bool failed(size_t at, const std::string& message) {
    fail(at, message);
    return false;
  }

  bool unterminated(const char* what, size_t start) {
    return failed(_s.size(), std::string("unterminated ") + what + " (opened at offset " + std::to_string(start) + ")");
  }

  bool at_end() const { return _pos >= _s.size(); }
  // Past the end this gives '\0', so callers can compare without a bounds check. A real zero byte
  // looks the same, which is why the end itself is tested with at_end().
  char peek(size_t ahead = 0) const { return _pos + ahead < _s.size() ? _s[_pos + ahead] : '\0'; }
  void skip_space() {
    while (!at_end() && is_space(_s[_pos])) ++_pos;
  }

  bool starts_number() const {
    const char c = peek();
    if (is_digit(c)) return true;
    if (c == '.') return is_digit(peek(1));
    // A sign or a dot starts a number only if a digit follows: -5 and -.5 are numbers, while -abc
    // is a word.
    if (c == '-' || c == '+') return is_digit(peek(1)) || (peek(1) == '.' && is_digit(peek(2)));
    return false;
  }

  bool read_value(Value& out, int depth) {
    if (at_end()) return failed(_pos, "expected a value");
    const char c = peek();
    if (c == '[' || c == '{') {
      // depth counts the enclosing lists and dicts, starting at 0, so 256 nested levels pass and
      // the 257th is refused.
      if (depth >= kMaxDepth) return failed(_pos, "nested deeper than 256 levels");
      return c == '[' ? read_list(out, depth + 1) : read_dict(out, depth + 1);
    }
    if (c == '"' || c == '\'') {
      std::string text;
      if (!read_quoted(text)) return false;
      out = Value(std::move(text));
      return true;
    }
    // Must come before the word test, since digits, '-' and '.' are word characters too.
    if (starts_number()) return read_number(out);
    if (is_word_char(c)) {
      // Just these exact lower-case spellings are special; another bare word, such as True,
      // becomes text.
      const std::string_view word = read_word();
      if (word == "null")
        out = Value();
      else if (word == "true")
        out = Value(true);
      else if (word == "false")
        out = Value(false);
      else
        out = Value(word);
      return true;
    }
    return failed(_pos, "unexpected character");
  }

  std::string_view read_word() {
    const size_t start = _pos;
    while (!at_end() && is_word_char(_s[_pos])) ++_pos;
    return _s.substr(start, _pos - start);
  }

  bool read_number(Value& out) {
    const size_t start = _pos;
    if (peek() == '+') ++_pos;  // from_chars does not take '+'
    const size_t body = _pos;
    if (peek() == '-') ++_pos;
    bool real = false;
    while (is_digit(peek())) ++_pos;
    if (peek() == '.') {
      real = true;
      ++_pos;
      while (is_digit(peek())) ++_pos;
    }
    if (peek() == 'e' || peek() == 'E') {
      real = true;
      ++_pos;
      if (peek() == '+' || peek() == '-') ++_pos;
      if (!is_digit(peek())) return failed(start, "malformed number exponent");
      while (is_digit(peek())) ++_pos;
    }
    // Text glued to a number is an error instead of a second token: 12px, 1.2.3 and 1+2 are
    // refused.
    if (!at_end() && (is_word_char(peek()) || peek() == '+')) return failed(start, "malformed number");
    const char* first = _s.data() + body;
    const char* last = _s.data() + _pos;
    if (!real) {
      int64_t i = 0;
      const auto res = std::from_chars(first, last, i);
      // 9223372036854775808 is one past the int64 maximum, so it fails here and becomes a real.
      if (res.ec == std::errc() && res.ptr == last) {
        out = Value(i);
        return true;
      }
      // Too large for int64: read it as a real below.
    }
    double d = 0.0;
    const auto res = std::from_chars(first, last, d);
    if (res.ec == std::errc::result_out_of_range) return failed(start, "number out of range");
    if (res.ec != std::errc() || res.ptr != last) return failed(start, "malformed number");
    out = Value(d);
    return true;
  }

  static int hex_value(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // Reads the 4 hex digits after "\u"; _pos is at the first digit.
  bool read_hex4(uint32_t& code) {
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = hex_value(peek());
      if (h < 0) return failed(_pos, "expected 4 hex digits after \\u");
      // Each digit shifts the earlier ones up by four bits: 00e9 gives 0, 0, 14 and then 14 * 16 +
      // 9 = 233.
      code = code * 16 + static_cast<uint32_t>(h);
      ++_pos;
    }
    return true;
  }

  // Encodes a code point in one to four bytes: the lead byte marks the length and each later byte
  // carries six bits. 0xe9 becomes 0xc3 0xa9. Surrogates don't get here, since read_escape() joins
  // or refuses them.
  static void append_utf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xc0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xe0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
    } else {
      out.push_back(static_cast<char>(0xf0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
    }
  }

  bool read_escape(std::string& out) {
    const size_t at = _pos;  // at the backslash
    ++_pos;
    if (at_end()) return failed(at, "unterminated escape");
    const char c = _s[_pos++];
    switch (c) {
      case '"':
      case '\'':
      case '\\':
      case '/':
        out.push_back(c);
        return true;
      case 'n':
        out.push_back('\n');
        return true;
      case 't':
        out.push_back('\t');
        return true;
      case 'r':
        out.push_back('\r');
        return true;
      case 'b':
        out.push_back('\b');
        return true;
      case 'f':
        out.push_back('\f');
        return true;
      case 'u': {
        uint32_t code = 0;
        if (!read_hex4(code)) return false;
        if (code >= 0xdc00 && code <= 0xdfff) return failed(at, "lone low surrogate in \\u escape");
        if (code >= 0xd800 && code <= 0xdbff) {
          if (peek() != '\\' || peek(1) != 'u') return failed(at, "high surrogate without a low one");
          _pos += 2;
          uint32_t low = 0;
          if (!read_hex4(low)) return false;
          if (low < 0xdc00 || low > 0xdfff) return failed(at, "high surrogate without a low one");
          code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
        }
        append_utf8(out, code);
        return true;
      }
      default:
        return failed(at, "unknown escape");
    }
  }

  bool read_quoted(std::string& out) {
    const size_t start = _pos;
    // The text ends at the same kind of quote that opened it, so the other kind may appear inside
    // without a backslash.
    const char quote = _s[_pos++];
    for (;;) {
      if (at_end()) return unterminated("text", start);
      const char c = _s[_pos];
      if (c == quote) {
        ++_pos;
        return true;
      }
      if (c == '\\') {
        if (!read_escape(out)) return false;
      } else {
        // Raw line breaks are taken as they are, so quoted text may span lines.
        out.push_back(c);
        ++_pos;
      }
    }
  }

  bool read_list(Value& out, int depth) {
    const size_t start = _pos++;  // '['
    ValueList items;
    skip_space();
    // Tested again after a comma, so a trailing one is accepted: [1, 2,] has two items. A comma
    // with no item before it fails in read_value().
    while (peek() != ']') {
      if (at_end()) return unterminated("list", start);
      Value item;
      if (!read_value(item, depth)) return false;
      items.push_back(std::move(item));
      skip_space();
      if (peek() == ',') {
        ++_pos;
        skip_space();
      } else if (peek() != ']') {
        return at_end() ? unterminated("list", start) : failed(_pos, "expected ',' or ']'");
      }
    }
    ++_pos;  // ']'
    // Assigned only once the closing bracket is found, so a failed read leaves out untouched.
    out = Value(std::move(items));
    return true;
  }

  bool read_dict(Value& out, int depth) {
    const size_t start = _pos++;  // '{'
    ValueDict dict;
    skip_space();
    while (peek() != '}') {
      if (at_end()) return unterminated("dict", start);
      std::string key;
      const char c = peek();
      if (c == '"' || c == '\'') {
        if (!read_quoted(key)) return false;
      } else if (is_word_char(c)) {
        // A bare key is kept as text even if it looks like something else: the key in {1: a} is
        // "1".
        key = read_word();
      } else {
        return failed(_pos, "expected a key");
      }
      skip_space();
      if (peek() != ':') return failed(_pos, "expected ':' after the key");
      ++_pos;
      skip_space();
      Value item;
      if (!read_value(item, depth)) return false;
      // A repeated key is no error: {a: 1, a: 2} gives a single a with the value 2.
      dict.set(std::move(key), std::move(item));
      skip_space();
      if (peek() == ',') {
        ++_pos;
        skip_space();
      } else if (peek() != '}') {
        return at_end() ? unterminated("dict", start) : failed(_pos, "expected ',' or '}'");
      }
    }
    ++_pos;  // '}'
    out = Value(std::move(dict));
    return true;
  }

  std::string_view _s;
  size_t _pos = 0;
  std::string _error;
};

// The number, true or false a text holds, if it holds one.
std::optional<Value> text_scalar(const std::string& text) { return Reader(text).read_scalar(); }

int64_t real_to_int(double d, int64_t fallback) {
  constexpr double two63 = 9223372036854775808.0;
  if (std::isnan(d)) return fallback;
  // Clamps instead of casting, since a cast out of range is undefined: 1e300 gives the int64
  // maximum. The lower test is strict because -2^63 fits exactly.
  if (d >= two63) return std::numeric_limits<int64_t>::max();
  if (d < -two63) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);  // truncates toward zero
}

}  // namespace

std::optional<Value> Value::parse(std::string_view text, std::string* error) {
  Reader reader(text);
  std::optional<Value> result = reader.read_document();
  // Cleared on success, so a message from an earlier call doesn't linger.
  if (error) *error = result ? std::string() : reader.error();
  return result;
}

// ---------------------------------------------------------------------------------------------
// Conversions

bool Value::as_bool(bool fallback) const {
  switch (_type) {
    case ValueType::Bool:
      return _scalar.flag;
    case ValueType::Int:
      return _scalar.whole != 0;
    case ValueType::Real:
      return _scalar.real != 0.0;
    case ValueType::Text:
      // "false" gives false and " 1 " gives true, while "yes" gives the fallback. The parsed value
      // is a bool or a number, never text, so the call recurses once at most.
      if (const std::optional<Value> v = text_scalar(text_ref())) return v->as_bool(fallback);
      return fallback;
    default:
      return fallback;
  }
}

int64_t Value::as_int(int64_t fallback) const {
  switch (_type) {
    case ValueType::Bool:
      return _scalar.flag ? 1 : 0;
    case ValueType::Int:
      return _scalar.whole;
    case ValueType::Real:
      return real_to_int(_scalar.real, fallback);
    case ValueType::Text:
      // Fractions and oversized numbers in text follow the rules for reals: "2.9" gives 2.
      if (const std::optional<Value> v = text_scalar(text_ref())) return v->as_int(fallback);
      return fallback;
    default:
      return fallback;
  }
}

double Value::as_real(double fallback) const {
  switch (_type) {
    case ValueType::Bool:
      return _scalar.flag ? 1.0 : 0.0;
    case ValueType::Int:
      // Ints beyond 2^53 may be rounded to the nearest double.
      return static_cast<double>(_scalar.whole);
    case ValueType::Real:
      return _scalar.real;
    case ValueType::Text:
      if (const std::optional<Value> v = text_scalar(text_ref())) return v->as_real(fallback);
      return fallback;
    // Null, lists and dicts have no numeric reading.
    default:
      return fallback;
  }
}

}  // namespace zad
