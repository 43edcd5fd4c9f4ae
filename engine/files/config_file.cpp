/*
 * Keeps a two-level dictionary, sections holding keys, and turns it into line-based text and back.
 * Erasing the last key of a section removes the section, and parse drops empty sections too before
 * it replaces the content. load and save take the lock for the path first, then use the plain or
 * the encrypted file helpers depending on whether a password is given, and pass the text to parse
 * or take it from to_text. name_text and read_name are the two halves of the quoting of names, so
 * a change to one has to be matched in the other.
 */
#include "engine/files/config_file.h"

#include "engine/core/strings.h"
#include "engine/files/atomic_write.h"
#include "engine/files/encrypted_file.h"
#include "engine/files/file_lock.h"

namespace zad {

namespace {

bool plain_word(std::string_view s) {
  // read_name refuses a bare empty name, so an empty one has to count as not plain and be written
  // quoted to be read back.
  if (s.empty()) return false;
  for (char c : s) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '.' || c == '-' || c == '/';
    if (!ok) return false;
  }
  return true;
}

std::string name_text(std::string_view name) {
  return plain_word(name) ? std::string(name) : Value(std::string(name)).to_text();
}

// Length of the quoted text at the start of s (quotes included), 0 when it does not close.
size_t quoted_length(std::string_view s) {
  // Reads s[0] unchecked: callers pass text that starts with a quote. Only the same character
  // closes it, so a ' inside "..." is ordinary text.
  const char q = s[0];
  for (size_t i = 1; i < s.size(); ++i) {
    if (s[i] == '\\') {
      // Steps over the escaped character. In "a\"b"=1 the backslash at 2 skips the quote at 3, and
      // the quote at 5 closes the text with length 6.
      ++i;
    } else if (s[i] == q) {
      return i + 1;
    }
  }
  return 0;
}

bool read_name(std::string_view s, std::string& out) {
  s = strings::trim(s, strings::LINE_BLANKS);
  if (!s.empty() && (s[0] == '"' || s[0] == '\'')) {
    // The quotes have to span the whole name: "a"b gives 3 against a size of 4 and is refused. An
    // unclosed quote gives 0 and fails here too.
    if (quoted_length(s) != s.size()) return false;
    auto v = Value::parse(s);
    if (!v || !v->is_text()) return false;
    out = v->as_text();
    return true;
  }
  out = std::string(s);
  return !out.empty();
}

}  // namespace

void ConfigFile::set_value(std::string_view section, std::string_view key, const Value& value) {
  if (value.is_null()) {
    erase_section_key(section, key);
    return;
  }
  _data[section].dict_mut().set(std::string(key), value);
}

Value ConfigFile::get_value(std::string_view section, std::string_view key, const Value& fallback) const {
  const Value* s = _data.find(section);
  if (!s) return fallback;
  const Value* v = s->as_dict().find(key);
  return v ? *v : fallback;
}

bool ConfigFile::has_section(std::string_view section) const { return _data.has(section); }

bool ConfigFile::has_section_key(std::string_view section, std::string_view key) const {
  const Value* s = _data.find(section);
  return s && s->as_dict().has(key);
}

std::vector<std::string> ConfigFile::sections() const { return _data.keys(); }

std::vector<std::string> ConfigFile::section_keys(std::string_view section) const {
  const Value* s = _data.find(section);
  return s ? s->as_dict().keys() : std::vector<std::string>{};
}

void ConfigFile::erase_section(std::string_view section) { _data.erase(section); }

void ConfigFile::erase_section_key(std::string_view section, std::string_view key) {
  Value* s = _data.find(section);
  if (!s) return;
  s->dict_mut().erase(key);
  // Without this, to_text would write a header that parse drops, and a reloaded file would not
  // compare equal. s points into _data, so this erase has to stay the last step.
  if (s->as_dict().empty()) _data.erase(section);
}

std::string ConfigFile::to_text() const {
  std::string out;
  for (const auto& [section, entries] : _data) {
    if (!out.empty()) out += '\n';
    out += '[' + name_text(section) + "]\n";
    for (const auto& [key, value] : entries.as_dict()) {
      out += name_text(key);
      out += '=';
      // parse reads one entry per line, so this relies on the text form of a value holding no line
      // break.
      out += value.to_text();
      out += '\n';
    }
  }
  return out;
}

FileStatus ConfigFile::parse(std::string_view text) {
  // Filled in place of _data, so that an early return on a bad line changes nothing in the object.
  ValueDict data;
  std::string section;
  size_t line_no = 0;
  size_t pos = 0;
  auto fail = [&](const std::string& what) {
    return FileStatus::failure(FileError::Corrupt, "line " + std::to_string(line_no) + ": " + what);
  };
  // A UTF-8 byte order mark would otherwise stick to the first name or hide a leading '['.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = strings::trim(text.substr(pos, end - pos), strings::LINE_BLANKS);
    pos = end + 1;
    ++line_no;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      // A lone "[" already fails the first test, so size() - 2 cannot wrap around. "[]" is refused
      // as an empty bare name.
      if (line.back() != ']' || !read_name(line.substr(1, line.size() - 2), section)) {
        return fail("bad section header");
      }
      // A header that appears a second time continues its section instead of emptying it.
      if (!data.has(section)) data.set(section, Value(ValueDict{}));
      continue;
    }
    size_t eq;
    if (line[0] == '"' || line[0] == '\'') {
      // A quoted key may contain '=', so the separator is searched for after the closing quote:
      // "a=b"=1 gives q = 5 and eq = 5.
      size_t q = quoted_length(line);
      if (q == 0) return fail("unclosed quoted key");
      eq = line.find('=', q);
      if (eq == std::string_view::npos || !strings::trim(line.substr(q, eq - q), strings::LINE_BLANKS).empty())
        return fail("expected '=' after the key");
    } else {
      // The first '=' ends a bare key and any later one belongs to the value. name_text quotes
      // names that contain '='.
      eq = line.find('=');
      if (eq == std::string_view::npos) return fail("expected key=value");
    }
    std::string key;
    if (!read_name(line.substr(0, eq), key)) return fail("bad key");
    std::string error;
    auto value = Value::parse(line.substr(eq + 1), &error);
    if (!value) return fail("value of '" + key + "': " + error);
    // Needed for entries that come before any header, whose section "" has not been created yet.
    if (!data.has(section)) data.set(section, Value(ValueDict{}));
    data[section].dict_mut().set(std::move(key), std::move(*value));
  }
  // Sections that ended up empty carry no information; drop them so a round trip is exact.
  ValueDict kept;
  for (auto& [name, entries] : data) {
    if (!entries.as_dict().empty()) kept.set(name, entries);
  }
  _data = std::move(kept);
  return FileStatus::success();
}

FileStatus ConfigFile::load(const std::string& path, std::string_view password) {
  FileLock lock(path);
  auto text = password.empty() ? read_file(path) : EncryptedFile::read_text(path, password);
  if (!text) return FileStatus::failure(text.error, text.message);
  // Sealed bytes would otherwise reach parse and be reported as a syntax error instead of a
  // missing password.
  if (password.empty() && EncryptedFile::looks_encrypted(
                              std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text->data()), text->size()))) {
    return FileStatus::failure(FileError::Unauthorized, "'" + path + "' is encrypted and no password was given");
  }
  FileStatus st = parse(*text);
  if (!st) st.message = "'" + path + "' " + st.message;
  return st;
}

FileStatus ConfigFile::save(const std::string& path, std::string_view password) const {
  FileLock lock(path);
  const std::string text = to_text();
  return password.empty() ? atomic_write_text(path, text) : EncryptedFile::write_text(path, text, password);
}

}  // namespace zad
