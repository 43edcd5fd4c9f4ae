#pragma once
// Kitchen (script kitchen): the kitchen's root. On day one, a player who has looked at the bedroom
// before coming here gets the "checked_everything" variant of the kitchen's entry timeline
// ("zad_day1_kitchen_checked_everything"), and the story learns that dinner will not be cooked
// here (ZADRoute.TimelineConditions.dinner_no_kitchen). The bedroom flag is spent on the way, so
// the variant plays at most once per setting of it. The hook runs only when the entry procedure
// gets that far: with a timeline running or a room condition timeline started, nothing changes.

#include <string>

#include "game/stages/rooms/common/room.h"
#include "game/story/timeline_names.h"
#include "game/story/variable_paths.h"

namespace zad::game::kitchen {

class Kitchen : public Registered<Kitchen, Room> {
public:
  static constexpr const char* TYPE_NAME = "kitchen";

  static constexpr const char* DAY1_ENTRY = timeline_names::room_entries::ZAD_DAY1_KITCHEN;
  static constexpr const char* CHECKED_EVERYTHING = "checked_everything";
  static constexpr const char* BEDROOM_DAY1_VISITED = variable_paths::BEDROOM_DAY1_VISITED;
  static constexpr const char* DINNER_NO_KITCHEN = variable_paths::DINNER_NO_KITCHEN;

protected:
  std::string _get_extra_data() override;
};

}  // namespace zad::game::kitchen
