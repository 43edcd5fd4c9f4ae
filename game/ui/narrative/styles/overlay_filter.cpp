/*
 * Keeps a copy of the active room's colour grade, and an optional blur, under the dialogue. The
 * constructor builds both children. refresh then decides what shows: it finds the room's filter
 * through room_filter, takes its colours with copy_look and recolours last. It runs on entering
 * the tree, again one frame later, and at each timeline start of the attached runner.
 */
#include "game/ui/narrative/styles/overlay_filter.h"

#include "engine/core/scene_tree.h"
#include "engine/core/task.h"
#include "engine/render/material.h"
#include "engine/scene2d/color_rect.h"
#include "engine/scene2d/texture_rect.h"
#include "game/stages/main_scene/apartment_filter.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void OverlayFilter::bind(ClassBuilder<OverlayFilter>& b) {
  b.field("blur_rgb_shift", &OverlayFilter::blur_rgb_shift);
  b.field("_temperature_overlay_active", &OverlayFilter::_temperature_overlay_active);
}

OverlayFilter::OverlayFilter() {
  _blur = make_child<ColorRect>("BlurRGBShift");
  _blur->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
  _blur->mouse_filter = MouseFilter::Ignore;
  _blur->set_color(Color(1, 1, 1, 0));
  auto blur = std::make_shared<ShaderMaterial>("blur");
  _blur->material = blur;
  _blur->hide();
  _filter = make_child<ApartmentFilter>("DialogueApartmentFilter");
  // This flag keeps room_filter from taking the copy for the room's own filter, since its search
  // covers the whole tree.
  _filter->_is_dialog_filter = true;
  _filter->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
  _filter->mouse_filter = MouseFilter::Ignore;
}

void OverlayFilter::_enter_tree() {
  LayoutLayer::_enter_tree();
  refresh();  // at once, so the first line already has the grade
  // The second pass picks up a room filter that becomes active only after this node has entered.
  refresh_next_frame();
}

void OverlayFilter::_runner_attached(DialogueRunner& runner) {
  // A style kept from an earlier timeline may now show over another screen.
  runner.timeline_started.connect(this, [this] { refresh(); });
}

Task OverlayFilter::refresh_next_frame() {
  co_await next_frame();
  refresh();
}

ApartmentFilter* OverlayFilter::room_filter() const {
  SceneTree* tree = get_tree();
  if (!tree || !tree->root()) return nullptr;
  for (ApartmentFilter* f : tree->root()->find_all_of_type<ApartmentFilter>()) {
    if (!f->_is_dialog_filter && f->active) return f;
  }
  return nullptr;
}

void OverlayFilter::copy_look(const ApartmentFilter& room) {
  // The room's scene sets the grade's colours; the same ones here, or every line would shift them.
  _filter->_warm_color = room._warm_color;
  _filter->_cold_color = room._cold_color;
  _filter->_neutral_color = room._neutral_color;
  _filter->_evening_color = room._evening_color;
  _filter->_dull_weather_color = room._dull_weather_color;
  _filter->_night_color = room._night_color;
  auto* source = room.get_node_as<TextureRect>("NightStatic");
  auto* copy = _filter->get_node_as<TextureRect>("NightStatic");
  // The child is made once, for the first room that has a NightStatic; later refreshes only update
  // its texture and stretch mode.
  if (source && !copy) {
    copy = _filter->make_child<TextureRect>("NightStatic");
    copy->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    copy->mouse_filter = MouseFilter::Ignore;
  }
  if (source && copy) {
    copy->set_texture(source->get_texture());
    copy->stretch_mode = source->stretch_mode;
  }
}

void OverlayFilter::refresh() {
  _blur->set_visible(blur_rgb_shift);
  // With the setting off the search is skipped and room stays null, just as on a screen without an
  // active room filter; the copy is then inactive and hidden.
  ApartmentFilter* room = _temperature_overlay_active ? room_filter() : nullptr;
  if (room) copy_look(*room);
  _filter->active = room != nullptr;
  _filter->set_visible(room != nullptr);
  // Comes after copy_look, so the recolouring starts from the room's colours and not from those of
  // an earlier room.
  if (room) _filter->recolour_from_story();
}

}  // namespace zad::game
