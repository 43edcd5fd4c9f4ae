#pragma once
// WindowModeTarget: what the display offers the Platform for reading and switching the window
// mode. The display implements it and registers itself with Platform::set_window_target; without
// one (headless runs) the Platform only remembers the mode it was asked for.

namespace zad {

// The numbers are the ones stored in the settings ("window_mode": 0 windowed, 3 full screen).
enum class WindowMode { Windowed = 0, Minimized = 1, Maximized = 2, Fullscreen = 3, ExclusiveFullscreen = 4 };

class WindowModeTarget {
public:
  virtual ~WindowModeTarget() = default;
  virtual WindowMode window_mode() const = 0;
  virtual void set_window_mode(WindowMode mode) = 0;
};

}  // namespace zad
