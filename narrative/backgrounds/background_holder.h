#pragma once
// BackgroundHolder: the full-screen place where timelines' backgrounds appear. show_background
// loads a background by content path (a scene, with or without its ".json", or a PNG image),
// fades it in over the one shown before and frees that one once it has faded out; an empty path
// clears. Whether the backgrounds let pointer input through to the game underneath is the
// holder's setting.
//
// A scene whose root is a NarrativeBackground is used as it is; any other scene or an image is
// wrapped in a plain NarrativeBackground that carries the path. Loading goes through the current
// ResourceLoader; a path that cannot be loaded leaves the current background and logs an error.
//
// background_left is raised when a background leaves the holder (after its fade-out, just before
// it is freed). The holder takes pointer input only while it shows a background that blocks it
// (and hands it on as blocked_input); otherwise the pointer passes. Placed by the full-background
// layer; a game scene may place one too.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace zad {

class NarrativeBackground;

class BackgroundHolder : public Registered<BackgroundHolder, Control> {
public:
  static constexpr const char* TYPE_NAME = "BackgroundHolder";
  static void bind(ClassBuilder<BackgroundHolder>& b);

  BackgroundHolder();

  // False (and an error line) when the path does not load; showing the path already shown does
  // nothing.
  bool show_background(std::string_view path, double fade_seconds = 0.0);
  void clear_background(double fade_seconds = 0.0);
  NarrativeBackground* current() const;
  // The path as the timeline gave it ("" when none).
  const std::string& current_path() const { return _path; }

  // Lets pointer input through to what is underneath (true), or blocks it (false, the start).
  bool lets_pointer_through() const { return _pass_pointer; }
  void set_lets_pointer_through(bool pass);

  // Makes the node a background the holder can show (tests and game code that build one).
  std::unique_ptr<NarrativeBackground> load(std::string_view path) const;

  // The content path of the background that left.
  Signal<std::string> background_left;
  // Pointer input the holder kept from the game while a background blocks it.
  Signal<InputEvent*> blocked_input;

  void _gui_input(InputEvent& event) override;

private:
  void replace(std::unique_ptr<NarrativeBackground> next, std::string path, double fade_seconds);
  void retire(NarrativeBackground* old, double fade_seconds);
  void update_pointer_filter();

  std::string _path;
  Weak<NarrativeBackground> _current;
  bool _pass_pointer = false;
};

}  // namespace zad
