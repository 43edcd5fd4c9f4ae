#include "game/services/languages.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "game/services/analytics.h"
#include "game/services/services.h"

namespace zad::game {

void Languages::bind(ClassBuilder<Languages>& b) {
  b.method("change_locale", &Languages::change_locale, {"index", "persist"}, {Value(true)});
}

void Languages::_ready() {
  // The stored choice comes from the runner's global info once the save store exists; until
  // then every run starts in the first language.
  change_locale(0, false);
}

void Languages::change_locale(int index, bool persist) {
  index = std::clamp(index, 0, static_cast<int>(LANGUAGES.size()) - 1);
  const LanguageEntry& entry = LANGUAGES[static_cast<size_t>(index)];
  if (TranslationServer* server = TranslationServer::current()) server->set_locale(entry.locale);
  log::info(std::string("Changing Language to ") + entry.locale + "...");
  _current = index;
  if (GameServices* services = GameServices::current()) {
    if (Analytics* sink = services->analytics.get()) sink->send_language_select(entry.name);
  }
  (void)persist;
}

}  // namespace zad::game
