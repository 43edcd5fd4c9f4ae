#pragma once
// LicenseManager (script license_manager): the slowly rising list of the licences of every
// library and font the game ships. The texts come from the build ("credits/licenses.json", made
// from the installed packages' copyright files), one heading and one text per entry, stacked in its
// "Content" (a plain Control: the scroller stacks them itself and draws only those on screen). Whenever it is shown the
// list starts again below the screen (at 1080) and rises at _slow_speed units a second; holding the default action
// rises at _fast_speed. At the end the list stops with its bottom on the bottom of the scroller, the "Hint" label says
// CREDITS_HINT_2 from then on, and the next press of the default action closes the scroller.
//
// A child of the credits panel; lives with it.

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace zad::game {

class LicenseManager : public Registered<LicenseManager, Control> {
public:
  static constexpr const char* TYPE_NAME = "license_manager";
  static void bind(ClassBuilder<LicenseManager>& b);

  static constexpr const char* CONTENT = "Content";
  static constexpr const char* HINT = "Hint";
  static constexpr const char* DEFAULT_ACTION = "narrative_default_action";
  static constexpr double START_POSITION = 1080.0;
  static constexpr double SEPARATION = 12.0;

  // Settings.
  int _slow_speed = 128;
  int _fast_speed = 1024;
  std::string _licenses_file = "credits/licenses.json";
  int _heading_font_size = 34;
  int _text_font_size = 20;

  // The names of the entries shown, in order (tests and the automation driver read them).
  const std::vector<std::string>& entry_names() const { return _entry_names; }
  int entry_count() const { return static_cast<int>(_entry_names.size()); }
  int current_speed() const { return _speed; }
  bool is_at_end() const { return _is_at_end; }
  double end_position() const { return _end_position; }
  // The list's vertical position (START_POSITION when it has just been shown).
  double content_y() const;
  // Where the list's bottom edge is; at the end it is the scroller's height.
  double content_bottom() const;

  void return_to_credits();
  // Reads the licence file into the content; false (with an error line) when it is missing or
  // broken, and the scroller then shows only its hint.
  bool load_licenses();

  void _ready() override;
  void _process(double delta) override;
  void _input(InputEvent& event) override;
  void _visibility_changed() override;

private:
  Control* content() const;
  void restart();
  void measure_end();
  void lay_out();
  void show_only_what_is_on_screen();

  std::vector<std::string> _entry_names;
  int _speed = 128;
  bool _is_at_end = false;
  bool _measured = false;
  double _end_position = 0.0;
  double _content_height = 0.0;
};

}  // namespace zad::game
