#pragma once
// ClockTicking (script clock_ticking): the living room's clock, heard only on night six, and not
// by a player who was fond of the clock ("P" under ZADRoute.Night6InteractedObjects.night6_clock).
// When it ticks, the text signal "stop_clock" silences it for the rest of the visit; otherwise it
// stays silent and ignores text signals. Decided when the room is built; lives with the room.

#include "engine/audio/audio_stream_player.h"
#include "game/story/variable_paths.h"

namespace zad::game::living_room {

class ClockTicking : public Registered<ClockTicking, AudioStreamPlayer> {
public:
  static constexpr const char* TYPE_NAME = "clock_ticking";

  static constexpr int TICKING_NIGHT = 6;
  static constexpr const char* CLOCK_FEELING = variable_paths::NIGHT6_CLOCK;
  static constexpr const char* FOND = "P";

  void _ready() override;

private:
  void on_text_signal(const Value& argument);
};

}  // namespace zad::game::living_room
