/*
 * Parses CSV translation tables, merges them into one map from key to texts, and looks texts up
 * for the current locale. Each key's texts are indexed by position in _columns, which grows as
 * files bring new locale codes. The positions of the current and fallback locales are cached, so
 * they are worked out again after each successful load_csv and each set_locale with a non-empty
 * code. tr reads through those cached positions, and tr_format passes its result to format to fill
 * the placeholders.
 */
#include "engine/i18n/translation_server.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/strings.h"
#include "engine/files/content_fs.h"

namespace zad {

namespace {

TranslationServer* g_current = nullptr;

// RFC 4180 rows: quoted fields may hold commas, doubled quotes and line breaks; CRLF or LF.
std::vector<std::vector<std::string>> parse_csv(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  // Tells an opening quote from one inside a field: "a,b" in quotes is one field, while a quote
  // after plain text, as in 5"x, is kept as a character.
  bool field_started = false;
  size_t i = 0;
  // Skips a UTF-8 byte order mark, which would otherwise become part of the first header name and
  // hide the key column.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  auto end_field = [&] {
    row.push_back(std::move(field));
    field.clear();
    field_started = false;
  };
  auto end_row = [&] {
    end_field();
    // A blank line parses as one empty field and is dropped. A line holding just a comma has two
    // fields and is kept.
    const bool blank = row.size() == 1 && row[0].empty();
    if (!blank) rows.push_back(std::move(row));
    row.clear();
  };
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        // A doubled quote inside a quoted field stands for one quote; the extra step of i passes
        // over the second.
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field += c;
      }
    } else if (c == '"' && !field_started) {
      quoted = true;
      field_started = true;
    } else if (c == ',') {
      end_field();
    } else if (c == '\n') {
      end_row();
    } else if (c == '\r') {
      // In CRLF the LF ends the row, so the CR is skipped; a lone CR ends the row itself.
      if (i + 1 < text.size() && text[i + 1] == '\n') continue;
      end_row();
    } else {
      field += c;
      field_started = true;
    }
  }
  // Flushes a last row that has no line break. After a final line break the three tests are false,
  // so no extra row is made.
  if (field_started || !field.empty() || !row.empty()) end_row();
  return rows;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

// Instances nest: the newest becomes current, and destroying it brings back the one before.
TranslationServer::TranslationServer() : _previous(g_current) { g_current = this; }

TranslationServer::~TranslationServer() {
  if (g_current == this) g_current = _previous;
}

TranslationServer* TranslationServer::current() { return g_current; }

// The locale itself is kept, so tables loaded afterwards are matched to it again. Missing keys may
// be reported once more.
void TranslationServer::clear() {
  _columns.clear();
  _texts.clear();
  _reported_missing.clear();
  _locale_column = -1;
  _fallback_column = -1;
}

bool TranslationServer::load(const ContentFS& fs, std::string_view directory) {
  bool any = false;
  for (const auto& path : fs.list_recursive(directory, ".csv")) {
    auto text = fs.read_text(path);
    if (!text) {
      log::warning("Cannot read translations " + path);
      continue;
    }
    // load_csv stands on the left of the || so that it runs for each file; the other way round,
    // the first success would skip the rest.
    any = load_csv(*text, path) || any;
  }
  if (!any) log::warning("No translations found in " + std::string(directory));
  return any;
}

bool TranslationServer::load_csv(std::string_view text, std::string_view source) {
  auto rows = parse_csv(text);
  if (rows.empty()) {
    log::warning("Translations " + std::string(source) + " are empty");
    return false;
  }
  const auto& header = rows[0];
  int key_index = -1;
  // Maps a field's position in this file to its index in _columns, since files may order their
  // locales differently. -1 marks the key column and unnamed columns, which are ignored.
  std::vector<int> column_of_field(header.size(), -1);
  for (size_t f = 0; f < header.size(); ++f) {
    const std::string name = std::string(strings::trim(header[f], strings::SPACES_AND_TABS));
    const std::string lname = lower(name);
    if (key_index < 0 && (lname == "key" || lname == "keys")) {
      key_index = static_cast<int>(f);
      continue;
    }
    if (name.empty()) continue;
    auto it = std::find(_columns.begin(), _columns.end(), name);
    if (it == _columns.end()) {
      _columns.push_back(name);
      // Existing keys get an empty text for the new column, so their vectors stay as long as
      // _columns.
      for (auto& [k, texts] : _texts) texts.resize(_columns.size());
      it = _columns.end() - 1;
    }
    column_of_field[f] = static_cast<int>(it - _columns.begin());
  }
  if (key_index < 0) {
    log::warning("Translations " + std::string(source) + " have no key column");
    return false;
  }
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto& row = rows[r];
    if (static_cast<size_t>(key_index) >= row.size()) continue;
    const std::string key = std::string(strings::trim(row[key_index], strings::SPACES_AND_TABS));
    if (key.empty()) continue;
    auto& texts = _texts[key];
    texts.resize(_columns.size());
    for (size_t f = 0; f < row.size() && f < column_of_field.size(); ++f) {
      // Empty cells are skipped, so a later file overrides a text only where it has one of its
      // own.
      if (column_of_field[f] >= 0 && !row[f].empty()) texts[column_of_field[f]] = row[f];
    }
  }
  _locale_column = column_for(_locale);
  _fallback_column = column_for(FALLBACK_LOCALE);
  return true;
}

int TranslationServer::column_for(std::string_view locale) const {
  auto find = [&](std::string_view code) -> int {
    for (size_t i = 0; i < _columns.size(); ++i) {
      if (lower(_columns[i]) == lower(code)) return static_cast<int>(i);
    }
    return -1;
  };
  int c = find(locale);
  if (c >= 0) return c;
  // "de_DE" without an exact column is cut at index 2 and looked up as "de". Case is ignored in
  // both lookups.
  const size_t cut = locale.find_first_of("_-");
  return cut == std::string_view::npos ? -1 : find(locale.substr(0, cut));
}

void TranslationServer::set_locale(std::string_view locale) {
  if (locale.empty()) return;
  const bool changed = locale != _locale;
  _locale = std::string(locale);
  // Both columns are updated before the signal and the notification, so listeners that call tr
  // already get the new language.
  _locale_column = column_for(_locale);
  _fallback_column = column_for(FALLBACK_LOCALE);
  if (!changed) return;
  locale_changed.emit(_locale);
  if (SceneTree* tree = SceneTree::current()) tree->notify_all(Notification::TranslationChanged);
}

std::vector<std::string> TranslationServer::loaded_locales() const { return _columns; }

std::string TranslationServer::tr(std::string_view key) const {
  auto it = _texts.find(std::string(key));
  if (it != _texts.end()) {
    const auto& texts = it->second;
    if (_locale_column >= 0 && static_cast<size_t>(_locale_column) < texts.size() && !texts[_locale_column].empty()) {
      return texts[_locale_column];
    }
    if (_fallback_column >= 0 && static_cast<size_t>(_fallback_column) < texts.size() &&
        !texts[_fallback_column].empty()) {
      return texts[_fallback_column];
    }
  }
  // Reached for unknown keys and for known ones whose current and fallback texts are both empty.
  // The set is mutable because this const lookup records what it has reported.
  if (!key.empty() && _reported_missing.find(key) == _reported_missing.end()) {
    _reported_missing.emplace(key);
    log::warning("Missing translation for '" + std::string(key) + "'");
  }
  return std::string(key);
}

std::string TranslationServer::tr_format(std::string_view key, const ValueDict& args) const {
  return format(tr(key), args);
}

std::string TranslationServer::format(std::string_view text, const ValueDict& args) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('{', i);
    if (open == std::string_view::npos) break;
    const size_t close = text.find('}', open + 1);
    if (close == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
    const std::string_view name = text.substr(open + 1, close - open - 1);
    // A name holding another "{" means the first brace was plain text. In "{a {n}" with n = 5, the
    // first "{" is copied and the scan resumes after it, giving "{a 5". Inserted values are not
    // scanned again.
    if (const Value* v = args.find(name); v && name.find('{') == std::string_view::npos) {
      out += v->as_text();
      i = close + 1;
    } else {
      out += '{';
      i = open + 1;
    }
  }
  out.append(text.substr(i));
  return out;
}

}  // namespace zad
