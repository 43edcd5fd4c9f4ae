#pragma once
// The story's look of the apartment: night, dull weather, evening or plain day, and the rooms'
// design temperature. Every node that restyles itself (the day and night overlays, the sky, the
// night tint, the apartment filter) reads the variables through these helpers, so they all agree
// on the precedence: night over dull weather over evening over the plain day. A flag counts only
// when it holds exactly true (StoryVariables::is_true).

#include <string>

#include "game/story/variable_paths.h"

namespace zad {
class StoryVariables;
}

namespace zad::game {

namespace look_paths {
inline constexpr const char* DULL_WEATHER = variable_paths::DULL_WEATHER;
inline constexpr const char* TEMPERATURE = variable_paths::TEMPERATURE;
}  // namespace look_paths

enum class TimeOfDay { Day, Evening, DullWeather, Night };

// The look the four variables give now.
TimeOfDay current_time_of_day(const StoryVariables& variables);

// ZADRoute.RoomDesign.temperature as text (a non-text value in its text form, missing: "").
std::string current_temperature(const StoryVariables& variables);

}  // namespace zad::game
