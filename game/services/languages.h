#pragma once
// Languages: switches the interface language by index into a fixed table (English, German,
// Russian, Chinese, Turkish, Spanish), stores the choice under "language" in the runner's global
// info, and applies the stored language when it starts. Created at start, lives for the whole run.

#include <array>
#include <string>

#include "engine/core/node.h"

namespace zad::game {

struct LanguageEntry {
  const char* name;
  const char* locale;
};

class Languages : public Registered<Languages, Node> {
public:
  static constexpr const char* TYPE_NAME = "Languages";
  static void bind(ClassBuilder<Languages>& b);

  static constexpr std::array<LanguageEntry, 6> LANGUAGES{{{"English", "en"},
                                                           {"German", "de"},
                                                           {"Russian", "ru"},
                                                           {"Chinese", "zh"},
                                                           {"Turkish", "tr"},
                                                           {"Spanish", "es"}}};
  static constexpr const char* LANGUAGE_KEY = "language";
  static constexpr const char* EXPECTED_INDEX = "a language number from 0 to 5";
  // Whether a stored value names one of LANGUAGES by its position.
  static bool is_index(const Value& v) {
    return v.is_int() && v.as_int() >= 0 && v.as_int() < static_cast<int64_t>(LANGUAGES.size());
  }

  // Limits the index to the table, switches the locale, reports the language to analytics and,
  // with persist, stores the index.
  void change_locale(int index, bool persist = true);
  // The index the last change_locale applied.
  int current_index() const { return _current; }

  void _ready() override;

private:
  int _current = 0;
};

}  // namespace zad::game
