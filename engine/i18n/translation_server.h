#pragma once
// TranslationServer: turns the interface's translation keys into text in the current locale. It
// reads every content/translations/*.csv: a "key" column and one column per locale code (en, de,
// ru, zh, tr, es). Lookup goes current locale, then English, then the key itself; a key no file
// knows is logged once. Switching the locale raises locale_changed and sends the tree's
// TranslationChanged notification so that shown texts refresh.
//
// One instance is current (the app's); main thread only.

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/value.h"

namespace zad {

class ContentFS;

class TranslationServer {
public:
  static constexpr const char* FALLBACK_LOCALE = "en";
  static constexpr const char* DIRECTORY = "translations";

  TranslationServer();
  ~TranslationServer();
  TranslationServer(const TranslationServer&) = delete;
  TranslationServer& operator=(const TranslationServer&) = delete;

  static TranslationServer* current();

  // Loads every .csv below the folder (sorted by path; a later file's cell wins). False when
  // none could be read.
  bool load(const ContentFS& fs, std::string_view directory = DIRECTORY);
  // One CSV text; `source` names it in warnings.
  bool load_csv(std::string_view text, std::string_view source);
  void clear();

  // "de", or "de_DE" (served by the "de" column when there is no exact one).
  void set_locale(std::string_view locale);
  const std::string& locale() const { return _locale; }
  std::vector<std::string> loaded_locales() const;

  std::string tr(std::string_view key) const;
  bool has_key(std::string_view key) const { return _texts.find(std::string(key)) != _texts.end(); }
  // tr, then fills the named placeholders ("{number}") from args.
  std::string tr_format(std::string_view key, const ValueDict& args) const;
  // Replaces each "{name}" whose name is in args with the value's display text; others stay.
  static std::string format(std::string_view text, const ValueDict& args);

  Signal<std::string> locale_changed;

private:
  // Column of a locale: exact code, else its language part; -1 when none.
  int column_for(std::string_view locale) const;

  std::vector<std::string> _columns;                                 // locale codes, in first-seen order
  std::unordered_map<std::string, std::vector<std::string>> _texts;  // key -> text per column
  std::string _locale = FALLBACK_LOCALE;
  int _locale_column = -1;
  int _fallback_column = -1;
  mutable std::set<std::string, std::less<>> _reported_missing;
  TranslationServer* _previous = nullptr;
};

}  // namespace zad
