/*
 * Holds the fixed step lists of the counting nights and answers lookups on them. Small builders
 * turn a number, room or timeline name into a SeriesStep; series_of_night keeps one static list
 * per night, and has_series and is_heckle both read through it. The lists are built on its first
 * call and not changed afterwards, so the references it returns stay valid while the program runs.
 */
#include "game/stages/rooms/apartment/bedroom/sheep_minigame/sheep_series.h"

namespace zad::game::sheep_minigame {

namespace {

// Keep carries the earlier pose along, so a flip lasts until a step names Upright: on night seven
// 28 turns the sheep over, 35, 42 and 49 leave it so, and 56 rights it.
SeriesStep sheep(std::string number, Pose pose = Pose::Keep, std::string heckle = "") {
  return {StepKind::Sheep, std::move(number), pose, std::move(heckle)};
}
SeriesStep big_sheep(std::string number, std::string heckle) {
  return {StepKind::BigSheep, std::move(number), Pose::Keep, std::move(heckle)};
}
SeriesStep change_room(std::string room) { return {StepKind::ChangeRoom, std::move(room), Pose::Keep, ""}; }
SeriesStep start_timeline(std::string name) { return {StepKind::StartTimeline, std::move(name), Pose::Keep, ""}; }

}  // namespace

const std::vector<SeriesStep>& series_of_night(int night) {
  // Night two counts up the usual way until ZAD gets bored at 67.
  static const std::vector<SeriesStep> night2 = {
      sheep("1", Pose::Keep, "zad_sheep_heckle_night2_start"),
      sheep("1"),
      sheep("2"),
      sheep("3"),
      sheep("5"),
      sheep("8"),
      sheep("13"),
      sheep("21"),
      sheep("34"),
      sheep("55"),
      sheep("67", Pose::UpsideDown, "zad_sheep_heckle_night2_upside_down"),
      sheep("144", Pose::Upright),
      change_room(BEDROOM),
  };
  // Resumes night two's sums: 89 + 144 = 233, as though 67 had not stood in for 89.
  static const std::vector<SeriesStep> night4 = {
      sheep("233"),
      sheep("377"),
      sheep("610"),
      sheep("987"),
      sheep("1597"),
      sheep("2584"),
      sheep("4181"),
      sheep("6765", Pose::UpsideDown, "zad_sheep_heckle_night4_upside_down"),
      sheep("1", Pose::Upright, "zad_sheep_heckle_night4_drop"),
      sheep("1"),
      big_sheep(DEFAULT_BIG_NUMBER, "zad_sheep_heckle_night4_big_sheep"),
      start_timeline(NIGHT4_AFTER_SHEEP),
  };
  static const std::vector<SeriesStep> night7 = {
      sheep("7"),
      sheep("14"),
      sheep("21"),
      sheep("28", Pose::UpsideDown, "zad_sheep_heckle_night7_upside_down"),
      sheep("35"),
      sheep("42"),
      sheep("49"),
      sheep("56", Pose::Upright),
      sheep("63"),
      sheep("70"),
      sheep("77"),
      sheep("777"),
      big_sheep("7777777", "zad_sheep_heckle_night7_big_sheep"),
      start_timeline(ENDING_ROUTER),
  };
  // The function returns a reference, so the empty answer also needs an object that outlives the
  // call.
  static const std::vector<SeriesStep> none;
  switch (night) {
    case 2:
      return night2;
    case 4:
      return night4;
    case 7:
      return night7;
    default:
      return none;
  }
}

bool has_series(int night) { return !series_of_night(night).empty(); }

bool is_heckle(const std::string& timeline) {
  // Steps without a heckle store "", so an empty name would otherwise match one of them.
  if (timeline.empty()) return false;
  // Keep these nights in step with the switch above, or a new night's heckles go unrecognised.
  for (int night : {2, 4, 7}) {
    for (const SeriesStep& step : series_of_night(night)) {
      if (step.heckle == timeline) return true;
    }
  }
  return false;
}

std::string completion_id(int night) { return "zad_sheeps_night_" + std::to_string(night); }

}  // namespace zad::game::sheep_minigame
