#pragma once
// UrlButton: a button that opens an address with the system's handler (browser or store
// client); when that cannot be started it tries its fallback address. Both are settings of each
// button on the screen. Addresses go through Platform::open_address, which starts only http,
// https, mailto and steam addresses; when neither opens, the address shows in a popup.

#include <string>

#include "engine/ui/button.h"

namespace zad::game {

class UrlButton : public Registered<UrlButton, Button> {
public:
  static constexpr const char* TYPE_NAME = "url_button";
  static void bind(ClassBuilder<UrlButton>& b);

  // Settings.
  std::string _url;
  std::string _fallback_url;
  // The privacy policy's button: its text is shown in the game (with the address) instead.
  bool _privacy_policy = false;

  // Answers whether one of the two addresses was handed to the system.
  bool open_url();

  void _pressed() override;
};

}  // namespace zad::game
