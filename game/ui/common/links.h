#pragma once
// Outside links: open_link hands an address to the system's handler and, when none can be
// started (no browser, a headless run), asks the screen's popups to show the address so that the
// player can read and copy it. show_privacy_policy asks them for the policy's text in the game.

#include <string>

namespace zad::game {

// Answers whether the system's handler was started.
bool open_link(const std::string& url);
// The popup with the address; nothing for an address the system handler would refuse anyway.
void show_link_notice(const std::string& url);
void show_privacy_policy(const std::string& url);

}  // namespace zad::game
