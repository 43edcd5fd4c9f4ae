#include "game/ui/title/url_button.h"

#include "engine/platform/platform.h"

namespace zad::game {

void UrlButton::bind(ClassBuilder<UrlButton>& b) {
  b.field("_url", &UrlButton::_url);
  b.field("_fallback_url", &UrlButton::_fallback_url);
  b.method("open_url", &UrlButton::open_url);
}

void UrlButton::_pressed() { (void)open_url(); }

bool UrlButton::open_url() {
  Platform& platform = Platform::current();
  if (!_url.empty() && platform.open_address(_url)) return true;
  return !_fallback_url.empty() && platform.open_address(_fallback_url);
}

}  // namespace zad::game
