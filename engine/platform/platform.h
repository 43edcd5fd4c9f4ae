#pragma once
// Platform: what the game asks about the machine it runs on and the services it gets from it:
// feature tests ("web", "mobile", "release"), the debug-build test, the window mode, the
// clipboard, opening an address with the system's handler, and quitting. The app fills the features from the build
// type and the command line (`--feature mobile`, `--feature web`, `--debug`) before the first
// screen. One instance is current (the app's, or a test's); without one a default serves.
//
// Main thread only.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/platform/window_mode_target.h"

namespace zad {

class Platform {
public:
  Platform();
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // The current instance, or a process-wide default one when none exists.
  static Platform& current();

  // --- features ---
  // "release" starts on for Release and MinSizeRel builds.
  bool has_feature(std::string_view name) const;
  void set_feature(std::string_view name, bool on);
  // Debug build type, or --debug.
  bool is_debug_build() const { return _debug; }
  void set_debug(bool debug) { _debug = debug; }
  // The CMake build type this engine was compiled with ("RelWithDebInfo").
  static const char* build_type();

  // --- window ---
  void set_window_target(WindowModeTarget* target) { _window = target; }
  WindowModeTarget* window_target() const { return _window; }
  WindowMode window_mode() const;
  void set_window_mode(WindowMode mode);
  // The mode the command line asked for (--windowed, --fullscreen): for this run it wins over a
  // stored setting. None when the command line named no mode.
  std::optional<WindowMode> requested_window_mode() const { return _requested_mode; }
  void set_requested_window_mode(std::optional<WindowMode> mode) { _requested_mode = mode; }
  // The player's shortcut (F11, Alt+Enter): full screen from any other mode, else windowed.
  // Raises window_mode_toggled with the new mode.
  WindowMode toggle_window_mode();
  Signal<WindowMode> window_mode_toggled;

  // --- clipboard ---
  // The system clipboard while a window is open (SDL's video subsystem runs); otherwise, as in
  // headless runs and tests, a clipboard of this instance, so copy and paste still work in them.
  // Setting answers whether the text got onto the clipboard.
  std::string clipboard_text() const;
  bool set_clipboard_text(const std::string& text);

  // --- addresses ---
  // Starts the system handler (xdg-open) for the address, given as one argument (never through
  // a shell). Answers whether the handler could be started, not whether a browser opened.
  bool open_address(std::string_view url);
  // Tests replace the launcher so that nothing is started.
  using AddressOpener = std::function<bool(const std::string& url)>;
  void set_address_opener(AddressOpener opener) { _opener = std::move(opener); }
  // Addresses the system handler is given: http, https, mailto and steam, no option-like text.
  static bool is_openable_address(std::string_view url);

  // --- quitting ---
  // Asks the current scene tree to end the main loop after this frame.
  void request_quit(int exit_code = 0);

private:
  static bool spawn_opener(const std::string& url);

  std::set<std::string, std::less<>> _features;
  bool _debug = false;
  WindowModeTarget* _window = nullptr;
  WindowMode _remembered_mode = WindowMode::Windowed;
  std::optional<WindowMode> _requested_mode;
  AddressOpener _opener;

  std::string _clipboard;
  Platform* _previous = nullptr;
};

}  // namespace zad
