/*
 * Picks one background and one cloud image for the current time of day and hands them to the child
 * nodes. Entering the tree and three signals all lead to refresh, which works the look out from
 * the story variables each time and keeps no record of the last one.
 */
#include "game/stages/rooms/common/sky.h"

#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/scene2d/texture_rect.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/stages/rooms/common/time_of_day.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void Sky::bind(ClassBuilder<Sky>& b) {
  b.field("_blue_bg", &Sky::_blue_bg);
  b.field("_blue_clouds", &Sky::_blue_clouds);
  b.field("_grey_bg", &Sky::_grey_bg);
  b.field("_grey_clouds", &Sky::_grey_clouds);
  b.field("_red_bg", &Sky::_red_bg);
  b.field("_red_clouds", &Sky::_red_clouds);
  b.field("_night_bg", &Sky::_night_bg);
}

void Sky::_enter_tree() {
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  _timeline_ended = runner.timeline_ended.connect(this, [this] { refresh(); });
  _variable_changed = runner.variables().variable_changed.connect(this, [this](const Value&) { refresh(); });
  _on_load = events().room.on_load.connect(this, [this] { refresh(); });
  // The signals report only later changes, so this call sets the right look at once on entering.
  refresh();
}

void Sky::_exit_tree() {
  for (Connection* c : {&_timeline_ended, &_on_load, &_variable_changed}) c->disconnect();
}

void Sky::refresh() {
  if (!has_game_services()) return;
  // Both start null, and the night case leaves clouds null. That null is passed on below and takes
  // away the cloud image left from the day.
  std::shared_ptr<Texture> background, clouds;
  switch (current_time_of_day(dialogue_runner().variables())) {
    case TimeOfDay::Night:
      background = _night_bg;
      break;
    case TimeOfDay::DullWeather:
      background = _grey_bg, clouds = _grey_clouds;
      break;
    case TimeOfDay::Evening:
      background = _red_bg, clouds = _red_clouds;
      break;
    case TimeOfDay::Day:
      background = _blue_bg, clouds = _blue_clouds;
      break;
  }
  // Each child is looked up by name on every refresh and skipped when absent, so a scene may leave
  // out the background or either cloud sprite.
  if (auto* rect = get_node_as<TextureRect>("Background")) rect->set_texture(background);
  for (const char* name : {"Clouds", "Clouds2"}) {
    if (auto* sprite = get_node_as<Sprite2D>(name)) sprite->set_texture(clouds);
  }
}

}  // namespace zad::game
