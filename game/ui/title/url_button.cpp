#include "game/ui/title/url_button.h"

#include "engine/platform/platform.h"
#include "game/ui/common/links.h"

namespace zad::game {

void UrlButton::bind(ClassBuilder<UrlButton>& b) {
  b.field("_url", &UrlButton::_url);
  b.field("_fallback_url", &UrlButton::_fallback_url);
  b.field("_privacy_policy", &UrlButton::_privacy_policy);
  b.method("open_url", &UrlButton::open_url);
}

void UrlButton::_pressed() {
  if (_privacy_policy) {
    show_privacy_policy(_url);
    return;
  }
  (void)open_url();
}

bool UrlButton::open_url() {
  Platform& platform = Platform::current();
  if (!_url.empty() && platform.open_address(_url)) return true;
  if (!_fallback_url.empty() && platform.open_address(_fallback_url)) return true;
  // The fallback is the one a person can read (a web page, not a store client's address).
  show_link_notice(_fallback_url.empty() ? _url : _fallback_url);
  return false;
}

}  // namespace zad::game
