/*
 * Answers day and night questions straight from the story variables it is handed, keeping no
 * state, so each call reflects the story as it stands now.
 */
#include "game/stages/rooms/apartment/common/object_story.h"

#include "game/story/variable_paths.h"
#include "narrative/variables/story_variables.h"

namespace zad::game::object_story {

int day(const StoryVariables& variables) { return static_cast<int>(variables.get(variable_paths::DAY).as_int()); }

// Read as the clickable areas read it.
bool is_night(const StoryVariables& variables) { return variables.is_true(variable_paths::IS_NIGHT); }

// The flag is negative: on night 6 anything but true counts as the creature being present.
bool is_night6_with_zad_in_rooms(const StoryVariables& variables) {
  return day(variables) == 6 && is_night(variables) && !variables.is_true(NIGHT6_NO_ZAD_IN_ROOMS);
}

}  // namespace zad::game::object_story
