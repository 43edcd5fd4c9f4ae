#include "game/services/custom_narrative_events.h"

namespace zad::game {

void CustomNarrativeEvents::bind(ClassBuilder<CustomNarrativeEvents>&) {}

}  // namespace zad::game
