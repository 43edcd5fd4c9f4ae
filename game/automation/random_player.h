#pragma once
// RandomPlayer: a seeded random player for soak runs. Each turn it picks one thing a player does
// (clicks a visible button, clicks anywhere, presses a key the game listens to, blinks, zooms,
// advances the dialogue, saves to one of a few slots or loads one) and sends it as real input,
// or through the File service for saves and loads, the way the menus do. The same seed plays the
// same sequence (the game's own timing is fixed in headless runs, so the whole run repeats).
//
// Buttons that would end the run or leave the program (Exit, outside links, the privacy
// refusal, erasing every save) are never pressed.
//
// The automation command, registered by register_soak_commands:
//
//   random-play SECONDS SEED [MAX_GROWTH_MB]
//       plays for SECONDS of game time, then fails unless no error line was logged meanwhile,
//       the resident memory grew by at most MAX_GROWTH_MB (default 256) after the first tenth of
//       the run, and every save slot loads. Logs one line with its figures.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace zad {
class AutomationDriver;
class SceneTree;
class Node;
}  // namespace zad

namespace zad::game {

class RandomPlayer {
public:
  static constexpr const char* SLOTS[] = {"Soak 1", "Soak 2", "Soak 3"};

  explicit RandomPlayer(uint64_t seed) : _random(seed) {}

  // One turn; mouse presses are released on the next turn, as a hand lets go.
  void play(SceneTree& tree);
  void release(SceneTree& tree);

  int64_t actions() const { return _actions; }
  int64_t saves() const { return _saves; }
  int64_t loads() const { return _loads; }

private:
  void click(SceneTree& tree, Vector2 at);
  void key(SceneTree& tree, const char* name);
  bool click_a_button(SceneTree& tree);
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }

  std::mt19937_64 _random;
  bool _pressed = false;
  int _held_key = 0;
  Vector2 _pointer;
  int64_t _actions = 0;
  int64_t _saves = 0;
  int64_t _loads = 0;
};

void register_soak_commands(AutomationDriver& driver);

}  // namespace zad::game
