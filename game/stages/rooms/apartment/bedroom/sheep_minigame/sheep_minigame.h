#pragma once
// SheepMinigame (script sheep_minigame): counting sheep to fall asleep on nights two, four and
// seven, loaded as a room. A sheep comes on with a number, the player types it (Backspace takes a
// digit back, Enter answers) and the sheep jumps the fence; a wrong answer shakes the number and
// clears what was typed. Each night runs its own series (sheep_series.h) and ends with its
// hand-over, which also marks the night's sheep as counted in the progress record. On a phone it
// answers every sheep by itself; a debug build shows a button that turns that on. Any other night
// on entering falls back to night seven's first sheep and sends the player to the bedroom.
//
// Parts, by name below the root: the sheep (AnimatedSprite2D "SheepRig/Sheep" with "default" and
// "comedic"), the labels "SheepRig/Plate/NumberLabel" and "SheepRig/Plate/InputLabel", the players
// "SheepAnimation" ("appear", "jump"), "InputAnimation" ("correct_number"), "NumberAnimation"
// ("wrong_number"), "BigSheepAnimation" ("summon_big_sheep", "big_sheep_end"), and the button
// "DebugLayer/DebugButton". Lives with its room; the hand-over's room change frees it.

#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/stages/rooms/apartment/bedroom/sheep_minigame/sheep_key_reader.h"
#include "game/stages/rooms/apartment/bedroom/sheep_minigame/sheep_series.h"
#include "game/stages/rooms/common/room.h"

namespace zad {
class AnimatedSprite2D;
class AnimationPlayer;
class Button;
class Label;
}  // namespace zad

namespace zad::game::sheep_minigame {

class SheepMinigame : public Registered<SheepMinigame, Room> {
public:
  static constexpr const char* TYPE_NAME = "sheep_minigame";
  static void bind(ClassBuilder<SheepMinigame>& b);

  static constexpr const char* SHEEP = "SheepRig/Sheep";
  static constexpr const char* NUMBER_LABEL = "SheepRig/Plate/NumberLabel";
  static constexpr const char* INPUT_LABEL = "SheepRig/Plate/InputLabel";
  static constexpr const char* SHEEP_ANIMATION = "SheepAnimation";
  static constexpr const char* INPUT_ANIMATION = "InputAnimation";
  static constexpr const char* NUMBER_ANIMATION = "NumberAnimation";
  static constexpr const char* BIG_SHEEP_ANIMATION = "BigSheepAnimation";
  static constexpr const char* DEBUG_BUTTON = "DebugLayer/DebugButton";
  static constexpr const char* MUSIC = "uid://music_sheep";
  // Printed as "ERROR: NIGHT IS NOT CORRECT! USING FALLBACK.".
  static constexpr const char* FALLBACK_ERROR = "NIGHT IS NOT CORRECT! USING FALLBACK.";
  static constexpr int BIG_SHEEP_PASS_WRONGS = 3;

  // Settings.
  double _auto_solve_delay_sec = 0.45;
  // How long a heckle stays on screen before the minigame ends it.
  double _heckle_seconds = 3.0;

  void _ready() override;
  void _exit_tree() override;
  void _unhandled_input(InputEvent& event) override;
  void _process(double delta) override;

  // One answer of the player's (what typing gives after SheepKeyReader).
  void handle_key(const SheepKey& key);
  // The debug button: auto-play from now on.
  void enable_auto_play();

  int step() const { return _step; }
  int night() const { return _night; }
  const std::string& target_number() const { return _target_number; }
  const std::string& input_buffer() const { return _input_buffer; }
  bool is_big() const { return _is_big; }
  int wrong_on_big() const { return _wrong_on_big; }
  bool is_auto_play() const { return _auto_play; }
  // Whether the night's series reached its hand-over.
  bool is_finished() const { return _finished; }

private:
  void run_step();
  void new_sheep(const std::string& number);
  void big_sheep(const std::string& number);
  void hand_over(const SeriesStep& step);
  void next_step();
  void correct();
  void wrong();
  void update_input_label();
  void apply_pose(Pose pose);
  void apply_layout(Vector2 position, const Vector2* size, bool big);
  void start_heckle(const std::string& timeline);
  void end_heckle();
  Task end_heckle_later(int generation);
  Task auto_answer(int generation);
  void request_auto_answer();
  void on_animation_finished(const std::string& name);
  bool is_any_animation_playing() const;
  bool is_sheep_animation_playing() const;

  AnimatedSprite2D* sheep() const;
  Label* number_label() const;
  Label* input_label() const;
  AnimationPlayer* player(const char* path) const;
  Button* debug_button() const;

  int _step = 0;
  int _night = FALLBACK_NIGHT;
  std::string _target_number;
  std::string _input_buffer;
  bool _is_big = false;
  int _wrong_on_big = 0;
  bool _auto_play = false;
  int _auto_solve_generation = 0;
  bool _finished = false;
  bool _tearing_down = false;
  std::string _heckle;
  int _heckle_generation = 0;
  // What the scene gives the labels, put back for every sheep after the big one.
  int _normal_font_size = 0;
  SheepKeyReader _keys;
};

}  // namespace zad::game::sheep_minigame
