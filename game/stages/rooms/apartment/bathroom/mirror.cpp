/*
 * Picks the timeline a click on the mirror plays, from two story variables read afresh at each
 * click. The availability test and the click branch on the same variable, so both agree on when
 * the default timeline is the one in question.
 */
#include "game/stages/rooms/apartment/bathroom/mirror.h"

#include "engine/core/log.h"
#include "game/stages/rooms/apartment/common/object_story.h"
#include "game/story/timeline_names.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::bathroom {

namespace names = timeline_names::objects;

void Mirror::_interact() {
  DialogueRunner* r = runner();
  if (!r) return;
  const StoryVariables& variables = r->variables();
  if (!variables.is_true(object_story::CLOSE_UP_SINK_MIRROR)) {
    log::info("Clicked on interactable object: " + name());
    // The availability test has already asked for this timeline.
    r->start(dialog_timeline);
  } else if (variables.is_true(object_story::NIGHT6_MIRROR)) {
    r->start(names::ZAD_INTERACTION_CONDITION_NIGHT6_MIRROR);
  } else {
    r->start(names::CLOSE_UP_SINK_MIRROR_BLACKSCREEN);
  }
}

bool Mirror::_has_available_action() {
  DialogueRunner* r = runner();
  if (!r) return false;
  if (!r->variables().is_true(object_story::CLOSE_UP_SINK_MIRROR)) return _has_default_timeline();
  return true;
}

}  // namespace zad::game::bathroom
