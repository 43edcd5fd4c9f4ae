/*
 * Forwards each call to both pipe sets at once. Every action hands a small lambda to each(), which
 * looks the sets up by name on every call, so no pointer to them is kept.
 */
#include "game/ui/title/pipes_decoration.h"

#include "game/ui/title/menu_decoration_pipes.h"

namespace zad::game {

void PipesDecoration::bind(ClassBuilder<PipesDecoration>& b) {
  b.method("alarm", &PipesDecoration::alarm);
  b.method("lights_off", &PipesDecoration::lights_off);
  b.method("stop_electric_charge", &PipesDecoration::stop_electric_charge);
}

template <typename F>
void PipesDecoration::each(F&& f) {
  for (const char* name : {"RightPipes", "LeftPipes"}) {
    // A null or a node of another type fails the cast and is skipped; the other set still gets the
    // call.
    if (auto* pipes = dynamic_cast<MenuDecorationPipes*>(find_child(name, false))) f(*pipes);
  }
}

void PipesDecoration::alarm() {
  each([](MenuDecorationPipes& p) { p.alarm(); });
}

void PipesDecoration::lights_off() {
  each([](MenuDecorationPipes& p) { p.lights_off(); });
}

void PipesDecoration::stop_electric_charge() {
  each([](MenuDecorationPipes& p) { p.stop_electric_charge(); });
}

}  // namespace zad::game
