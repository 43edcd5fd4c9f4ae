#pragma once
// Night6EndSetup (script night_6_end_setup): the reset at the end of night six, a plain node of
// the toilet's scene. On the text signal "setup_night6_end" it writes false to every night-six
// object condition under ZADRoute.TimelineConditions, in the fixed order below, and to
// ZADRoute.SceneState.night6_cannot_go_to_wc, so the objects' night-six timelines stop applying
// and the toilet door opens again. Other arguments are ignored. Lives with the toilet.

#include <array>

#include "engine/core/node.h"
#include "game/story/variable_paths.h"

namespace zad::game::wc {

class Night6EndSetup : public Registered<Night6EndSetup, Node> {
public:
  static constexpr const char* TYPE_NAME = "night_6_end_setup";

  // "night6_cannot_go_to_wc" is in this list as well as being cleared under SceneState.
  static constexpr std::array<const char*, 37> CONDITIONS = {
      "night6_window",
      "night6_wardrobe",
      "night6_bed",
      "night6_nightstand",
      "night6_microwave",
      "night6_stove",
      "night6_oven",
      "night6_bar",
      "night6_kettle",
      "night6_cupboards",
      "night6_fridge",
      "night6_kitchen_sink",
      "night6_rainy_window",
      "night6_kitchen_vent",
      "night6_freezer",
      "night6_plants",
      "night6_lamp",
      "night6_dresser",
      "night6_clock",
      "night6_tv",
      "night6_sofa",
      "night6_exit_door",
      "night6_cannot_go_to_wc",
      "night6_big_towel",
      "night6_small_towel",
      "night6_bath",
      "night6_bath_furniture",
      "night6_mirror",
      "night6_bathroom_sink",
      "night6_toothbrush",
      "night6_soap",
      "night6_trash_bin",
      "night6_plunger",
      "night6_broom",
      "night6_toilet_brush",
      "night6_toilet_paper",
      "night6_toilet_bowl",
  };
  static constexpr const char* CANNOT_GO_TO_WC = variable_paths::NIGHT6_CANNOT_GO_TO_WC;

  void _ready() override;

  // The reset itself; the text signal runs it.
  void setup_night6_end();

private:
  void on_text_signal(const Value& argument);
};

}  // namespace zad::game::wc
