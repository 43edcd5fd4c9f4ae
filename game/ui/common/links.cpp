/*
 * Routes outside addresses to the platform, with an in-game popup as the fallback.
 */
#include "game/ui/common/links.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "game/services/events.h"
#include "game/services/services.h"

namespace zad::game {

bool open_link(const std::string& url) {
  if (url.empty()) return false;
  if (Platform::current().open_address(url)) return true;
  show_link_notice(url);
  // False even when the notice is shown: the result tells only whether a handler started. An empty
  // address returns earlier, without a notice.
  return false;
}

void show_link_notice(const std::string& url) {
  if (!Platform::is_openable_address(url)) return;
  log::info("No handler opened '" + url + "'; showing the address");
  if (has_game_services()) events().popup.show_link_notice.emit(url);
}

void show_privacy_policy(const std::string& url) {
  if (has_game_services()) events().popup.show_privacy_policy.emit(url);
}

}  // namespace zad::game
