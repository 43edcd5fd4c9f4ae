/*
 * Tints the room by listening to the event bus and the dialogue runner, with the triggers ending
 * in recolour, which picks the colour. The room filter also hides on a timeline start and has to
 * find the right moment to return. Each start takes a new request number; the end of the timeline
 * and one-shot hooks on the dialogue layout then call try_to_show, which shows the filter only if
 * its number is still the latest, nothing runs and the layout is out of sight. Connections are
 * made on entering the tree and dropped on leaving it.
 */
#include "game/stages/main_scene/apartment_filter.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene2d/texture_rect.h"
#include "engine/ui/label.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/stages/rooms/common/time_of_day.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void ApartmentFilter::bind(ClassBuilder<ApartmentFilter>& b) {
  b.field("_warm_color", &ApartmentFilter::_warm_color);
  b.field("_cold_color", &ApartmentFilter::_cold_color);
  b.field("_neutral_color", &ApartmentFilter::_neutral_color);
  b.field("_evening_color", &ApartmentFilter::_evening_color);
  b.field("_dull_weather_color", &ApartmentFilter::_dull_weather_color);
  b.field("_night_color", &ApartmentFilter::_night_color);
  b.field("_is_dialog_filter", &ApartmentFilter::_is_dialog_filter);
  b.field("active", &ApartmentFilter::active);
}

void ApartmentFilter::_enter_tree() {
  if (!active) {
    hide();
    return;
  }
  // Only a visible label is touched, so one hidden in the scene stays hidden in debug builds too.
  if (auto* label = get_node_as<Label>("DebugLabel"); label && label->is_visible()) {
    label->set_visible(Platform::current().is_debug_build());
  }
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  Events& bus = events();
  _on_load = bus.room.on_load.connect(this, [this] { recolour_from_story(); });
  _change_room = bus.room.change_room.connect(this, [this](const std::string&) { recolour_from_story(); });
  _change_room_temperature =
      bus.room.change_room_temperature.connect(this, [this](const std::string& t) { recolour(t); });
  _variable_changed =
      runner.variables().variable_changed.connect(this, [this](const Value&) { recolour_from_story(); });
  // The signals report only later changes, so the present state is applied once by hand.
  recolour_from_story();
  if (_is_dialog_filter) {
    _timeline_started = runner.timeline_started.connect(this, [this] { recolour_from_story(); });
    return;
  }
  _timeline_started = runner.timeline_started.connect(this, [this] { on_timeline_started(); });
  // Tried at the end of the frame, so a timeline started right after this one ended (by another
  // listener of the same end) keeps the filter hidden without a blink.
  _timeline_ended = runner.timeline_ended.connect(
      this, [this] { try_to_show(_timeline_visibility_request_id); }, ConnectFlags::Deferred);
  // Entered in the middle of a timeline, whose start signal was missed; the end signal connected
  // above brings the filter back.
  if (runner.is_running()) hide();
}

// Entering the tree connects everything again, so a connection left here would make each signal
// recolour twice after a return.
void ApartmentFilter::_exit_tree() {
  for (Connection* c : {&_on_load, &_change_room, &_change_room_temperature, &_variable_changed, &_timeline_started,
                        &_timeline_ended}) {
    c->disconnect();
  }
  disconnect_restore_hooks();
}

void ApartmentFilter::recolour_from_story() {
  if (!has_game_services()) return;
  recolour(current_temperature(dialogue_runner().variables()));
}

// The time of day outranks the temperature: "warm" at night still gives the night colour, and only
// on a plain day does "warm" or "cold" count. NightStatic is hidden first and shown again for
// night alone, so no other look has to clear it.
void ApartmentFilter::recolour(const std::string& temperature) {
  if (!active) {
    hide();
    return;
  }
  log::info("Changing room day filter to " + temperature + "...");
  auto* night_static = get_node_as<CanvasItem>("NightStatic");
  if (night_static) night_static->hide();
  // Without services there is no story to read, so the look counts as day and the temperature
  // alone decides.
  const TimeOfDay look = has_game_services() ? current_time_of_day(dialogue_runner().variables()) : TimeOfDay::Day;
  Color colour = _neutral_color;
  const char* text = "NEUTRAL";
  switch (look) {
    case TimeOfDay::Night:
      colour = _night_color, text = "NIGHT";
      if (night_static) night_static->show();
      break;
    case TimeOfDay::DullWeather:
      colour = _dull_weather_color, text = "DULL WEATHER";
      break;
    case TimeOfDay::Evening:
      colour = _evening_color, text = "EVENING";
      break;
    case TimeOfDay::Day:
      if (temperature == "warm") {
        colour = _warm_color, text = "WARM";
      } else if (temperature == "cold") {
        colour = _cold_color, text = "COLD";
      }
      break;
  }
  set_color(colour);
  if (auto* label = get_node_as<Label>("DebugLabel")) label->set_text(text);
}

void ApartmentFilter::on_timeline_started() {
  // Raising the number makes older requests stale: once request 3 exists, a deferred call still
  // carrying 2 returns at once from try_to_show.
  const int request = ++_timeline_visibility_request_id;
  hide();
  recolour_from_story();
  attach_restore_hooks(request);
}

// May be called early or more than once, as each call tests the state afresh. The listener for a
// timeline's end passes the number current when it runs, so there the running check is what
// catches a new timeline.
void ApartmentFilter::try_to_show(int request) {
  if (request != _timeline_visibility_request_id) return;
  if (!active) {
    hide();
    return;
  }
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  if (runner.is_running()) return;
  Node* layout = runner.active_layout_node();
  // The timeline is over but its layout is still on screen, so the hooks are renewed and the next
  // hiding or exit of the layout tries again.
  if (layout && layout->is_inside_tree() && layout->is_visible_in_tree()) {
    attach_restore_hooks(request);
    return;
  }
  recolour_from_story();
  show();
}

void ApartmentFilter::attach_restore_hooks(int request) {
  if (!has_game_services()) return;
  Node* layout = dialogue_runner().active_layout_node();
  if (!layout) return;
  // Hooks left from an older request or another layout would only be dropped when they fire.
  if (_hooked_request != request || _hooked_layout.get() != layout) disconnect_restore_hooks();
  _hooked_request = request;
  _hooked_layout.reset(layout);
  // Each hook fires once, so a repeated call for the same request and layout connects only the one
  // that is spent and does not double the other.
  if (!_layout_exiting.connected()) {
    _layout_exiting = layout->tree_exiting.connect(
        this, [this, request] { try_to_show(request); }, ConnectFlags::Once | ConnectFlags::Deferred);
  }
  if (!_layout_visibility.connected()) {
    _layout_visibility = layout->visibility_changed.connect(
        this, [this, request] { try_to_show(request); }, ConnectFlags::Once | ConnectFlags::Deferred);
  }
}

void ApartmentFilter::disconnect_restore_hooks() {
  _layout_exiting.disconnect();
  _layout_visibility.disconnect();
  _hooked_layout.reset();
  // Request numbers start at 0 and count up, so -1 matches none of them.
  _hooked_request = -1;
}

}  // namespace zad::game
