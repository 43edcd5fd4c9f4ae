#pragma once
// Global: the run state that outlives screen changes within one run and is never saved.

#include <string>

#include "engine/core/node.h"

namespace zad::game {

class Global : public Registered<Global, Node> {
public:
  static constexpr const char* TYPE_NAME = "Global";
  static void bind(ClassBuilder<Global>& b) {
    b.field("current_slot_name", &Global::current_slot_name);
    b.field("opened_game_session_flag", &Global::opened_game_session_flag);
    b.field("new_ending_unlocked", &Global::new_ending_unlocked);
  }

  // The save slot the player is playing in.
  std::string current_slot_name;
  // The title screen has played its welcome-back timeline in this run.
  bool opened_game_session_flag = false;
  // "zad_" + the id of the ending just unlocked for the first time; empty once shown.
  std::string new_ending_unlocked;
};

}  // namespace zad::game
