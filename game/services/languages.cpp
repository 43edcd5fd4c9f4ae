/*
 * Applies the game's language by its index in LANGUAGES and remembers the choice in the save
 * store's global info. _ready restores the stored index through change_locale, the same path a new
 * choice takes, which sets the locale, reports the language to analytics and stores the index if
 * asked.
 */
#include "game/services/languages.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "game/services/analytics.h"
#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {

void Languages::bind(ClassBuilder<Languages>& b) {
  b.method("change_locale", &Languages::change_locale, {"index", "persist"}, {Value(true)});
}

namespace {

DialogueRunner* story_runner() {
  GameServices* services = GameServices::current();
  return services ? services->dialogue_runner.get() : nullptr;
}

}  // namespace

void Languages::_ready() {
  DialogueRunner* runner = story_runner();
  const Value stored =
      runner ? runner->saves().global_setting(LANGUAGE_KEY, Value(0), is_index, EXPECTED_INDEX) : Value(0);
  // The index was just read from the store, so it is not written back.
  change_locale(static_cast<int>(stored.as_int(0)), false);
}

void Languages::change_locale(int index, bool persist) {
  // With three languages, 7 becomes 2 and -1 becomes 0. The table must not be empty.
  index = std::clamp(index, 0, static_cast<int>(LANGUAGES.size()) - 1);
  const LanguageEntry& entry = LANGUAGES[static_cast<size_t>(index)];
  if (TranslationServer* server = TranslationServer::current()) server->set_locale(entry.locale);
  log::info(std::string("Changing Language to ") + entry.locale + "...");
  _current = index;
  if (GameServices* services = GameServices::current()) {
    if (Analytics* sink = services->analytics.get()) sink->send_language_select(entry.name);
  }
  if (!persist) return;
  // The clamped index is stored.
  if (DialogueRunner* runner = story_runner()) (void)runner->saves().set_global_info(LANGUAGE_KEY, Value(index));
}

}  // namespace zad::game
