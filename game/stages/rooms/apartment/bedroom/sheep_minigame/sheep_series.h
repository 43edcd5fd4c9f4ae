#pragma once
// The sheep of each counting night, step by step: a sheep with its number (upright, upside down
// or unchanged), the big sheep with its endless number, and the hand-over that ends the night (a
// room change or a timeline). A step may name a heckle: a timeline in which ZAD comments while
// the player keeps typing. Plain data, no state.

#include <string>
#include <vector>

namespace zad::game::sheep_minigame {

enum class StepKind { Sheep, BigSheep, ChangeRoom, StartTimeline };
// Keep: the sheep stays as the step before left it.
enum class Pose { Keep, Upright, UpsideDown };

struct SeriesStep {
  StepKind kind = StepKind::Sheep;
  // The sheep's number as decimal text, the room name or the timeline name.
  std::string value;
  Pose pose = Pose::Keep;
  // Timeline started as the step runs ("" for none).
  std::string heckle;
};

inline constexpr const char* BEDROOM = "apartment/bedroom/bedroom";
inline constexpr const char* NIGHT4_AFTER_SHEEP = "zad_condition_night4_after_sheeps";
inline constexpr const char* ENDING_ROUTER = "zad_ending_router";
inline constexpr const char* DEFAULT_BIG_NUMBER = "10946177112865746368542069100";
inline constexpr int FALLBACK_NIGHT = 7;

// Nights 2, 4 and 7 have a series; any other night has none (an empty list).
const std::vector<SeriesStep>& series_of_night(int night);
bool has_series(int night);
// Whether a step of any night names this timeline as its heckle.
bool is_heckle(const std::string& timeline);
// "zad_sheeps_night_<night>": the night's entry in the progress record's minigames.
std::string completion_id(int night);

}  // namespace zad::game::sheep_minigame
