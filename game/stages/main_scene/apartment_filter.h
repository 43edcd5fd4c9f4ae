#pragma once
// ApartmentFilter: a colour rectangle over the room that tints it by the story's look: warm,
// cold or neutral on a plain day, and fixed colours for evening, dull weather and night (with
// the NightStatic image shown over it at night). Its DebugLabel names the look; the label shows
// only in debug builds.
//
// Two uses. The room filter (_is_dialog_filter false) on the game screen steps aside while the
// dialogue is on screen: it hides when a timeline starts and shows again only once no timeline
// runs and the runner's dialogue layout has been hidden or has left the tree (the restore
// protocol; _timeline_visibility_request_id drops restore requests of older timelines). The
// dialogue filter (_is_dialog_filter true) sits inside the dialogue layout and only recolours.
// `active` false keeps either hidden; the dialogue's filter layer sets it.
//
// Recolours on entering, room load, room change, every variable change and timeline start from
// ZADRoute.RoomDesign.temperature; Events.room.change_room_temperature recolours with the
// temperature it carries until the next trigger reads the variable again.

#include <string>

#include "engine/core/signal.h"
#include "engine/scene2d/color_rect.h"

namespace zad::game {

class ApartmentFilter : public Registered<ApartmentFilter, ColorRect> {
public:
  static constexpr const char* TYPE_NAME = "ApartmentFilter";
  static void bind(ClassBuilder<ApartmentFilter>& b);

  Color _warm_color{1.0, 0.72, 0.45, 0.12};
  Color _cold_color{0.45, 0.62, 1.0, 0.12};
  Color _neutral_color{1, 1, 1, 0};
  Color _evening_color{0.9, 0.4, 0.2, 0.2};
  Color _dull_weather_color{0.45, 0.5, 0.58, 0.25};
  Color _night_color{0.05, 0.07, 0.2, 0.45};
  bool _is_dialog_filter = false;

  // False keeps the filter hidden.
  bool active = true;
  // The number of the latest timeline start.
  int _timeline_visibility_request_id = 0;

  void _enter_tree() override;
  void _exit_tree() override;

  // Recolours with a temperature text ("warm", "cold", anything else is neutral).
  void recolour(const std::string& temperature);
  void recolour_from_story();

private:
  void on_timeline_started();
  void try_to_show(int request);
  void attach_restore_hooks(int request);
  void disconnect_restore_hooks();

  Connection _on_load;
  Connection _change_room;
  Connection _change_room_temperature;
  Connection _variable_changed;
  Connection _timeline_started;
  Connection _timeline_ended;
  // Restore hooks on the dialogue layout, for one request number.
  Connection _layout_exiting;
  Connection _layout_visibility;
  Weak<Node> _hooked_layout;
  int _hooked_request = -1;
};

}  // namespace zad::game
