#pragma once
// MarketingDemoPanel: a panel for recording promotional material in the running game (debug
// builds and --debug only). A pointer-sensing strip along the screen's right edge brings the
// panel out; it stays while the pointer is over the strip or the panel (or one of its drop-down
// lists is open) and hides when the pointer leaves them, or with its hide button. The strip is
// thin so that the room under the hidden panel stays playable.
//
// - Mood drop-down: warm, cold, evening, dull weather, night (mood_for). A mood is applied by
//   setting ZADRoute.RoomDesign.temperature, ZADRoute.is_evening,
//   ZADRoute.SceneState.dull_weather and ZADRoute.is_night by path, in that order (each notifies,
//   so the looks follow), then raising Events.room.change_room_temperature; the current
//   ZADRoute.is_night is printed after a choice.
// - Empty timeline button: plays "empty_timeline", which clears the screen.
// - Speaker drop-down (the narrator or ZAD) and a text editor: the show-line button plays the
//   typed text as one line of that speaker from a timeline built in memory, then applies the
//   current mood again one frame later, so that the mood survives the timeline's start. Blank
//   text plays nothing.
//
// Children by name (content/ui/debug/marketing_panel.json): Panel with .../MoodOption,
// .../CharacterOption, .../LineText, .../HideButton, .../EmptyTimelineButton,
// .../ShowLineButton.

#include <string>

#include "engine/core/task.h"
#include "engine/ui/control.h"

namespace zad {
class OptionButton;
class TextEdit;
}  // namespace zad

namespace zad::game {

class MarketingDemoPanel : public Registered<MarketingDemoPanel, Control> {
public:
  static constexpr const char* TYPE_NAME = "MarketingDemoPanel";
  static void bind(ClassBuilder<MarketingDemoPanel>& b);

  static constexpr const char* LINE_TIMELINE = "marketing_demo_line";

  struct Mood {
    std::string temperature;
    bool evening = false;
    bool dull_weather = false;
    bool night = false;
    bool operator==(const Mood&) const = default;
  };
  // The mood at a position of the drop-down; the moods from evening on keep the temperature.
  static Mood mood_for(int index, const std::string& current_temperature);

  MarketingDemoPanel();

  void choose_mood(int index);
  void apply_mood(const Mood& mood);
  // The four variables as they are now.
  Mood current_mood() const;
  void choose_character(int index);
  const std::string& speaker() const { return _speaker; }
  void play_empty_timeline();
  // Plays the editor's text; false when it is blank or the runner refused it.
  bool show_line();
  void show_panel();
  void hide_panel();
  bool is_panel_shown() const;

  void _enter_tree() override;
  void _input(InputEvent& event) override;

private:
  Control* panel() const;
  OptionButton* option(const char* name) const;
  TextEdit* line_text() const;
  bool a_list_is_open() const;
  Task reapply_mood_next_frame();

  std::string _speaker = "narrator";
  bool _pointer_inside = false;
};

}  // namespace zad::game
