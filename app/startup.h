#pragma once
// The hook where the game starts. The application calls start_game() once its services are up
// (content, translations, display, audio, the scene tree and, with --script, the automation
// driver); the game creates its services and shows its first screen there, and answers true.
// With --demo (or when the first screen cannot be built) it answers false and the application
// shows the engine's demo scene (content/demo/demo.json) instead.

#include <cstdint>
#include <string>

namespace zad {

class AutomationDriver;
class SceneTree;

struct StartupContext {
  SceneTree& tree;
  // Null without --script; layers above register their commands on it (advance, choose, ...).
  AutomationDriver* driver = nullptr;
  bool headless = false;
  // --seed, for the game's random generators (0: choose one).
  uint64_t seed = 0;
  // --demo: the engine's demo scene, not the game.
  bool demo = false;
};

bool start_game(StartupContext& context);

// Starts decoding the images of the game's first screens in the background, before the display
// opens, so that the title's first frame does not wait for them (nothing with --demo).
void preload_first_screens(bool demo);

// Where the player is, for the frame-time readout: the game's current room, else the name of the
// tree's current scene ("" when neither).
std::string current_place(SceneTree& tree);

}  // namespace zad
