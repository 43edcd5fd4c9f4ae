/*
 * Zooms the view while an action is held. _process turns a press into zoom_in and a release into
 * zoom_out, which raise and lower the zoom camera's priority, switch the vignette and stop or free
 * the parent's movement. The hovered id picks the text, shown after a short delay, and a lock can
 * hold back the release. Coroutines check _tearing_down after waiting, so they do nothing to the
 * scene once _exit_tree has run.
 */
#include "game/stages/rooms/apartment/bedroom/night/zoom_in_mechanics.h"

#include "engine/animation/animation_player.h"
#include "engine/camera/camera_2d.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/input/input_state.h"
#include "engine/platform/platform.h"
#include "engine/render/viewport.h"
#include "engine/ui/label.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/stages/rooms/apartment/bedroom/night/from_bed_interactive.h"
#include "game/stages/rooms/apartment/bedroom/night/zoom_area_2d.h"
#include "game/stages/rooms/apartment/bedroom/night/zoom_texts.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::night {

namespace {
// is_zoomed_in compares the camera's priority with this value, so the camera itself holds the
// zoomed state and no separate flag can drift from it.
constexpr int ZOOMED_PRIORITY = 5;
constexpr const char* SHOW = "show";
}  // namespace

void ZoomInMechanics::bind(ClassBuilder<ZoomInMechanics>& b) {
  b.field("can_zoom_in", &ZoomInMechanics::can_zoom_in);
  b.method("activate_zoom", &ZoomInMechanics::activate_zoom);
  b.method("deactivate_zoom", &ZoomInMechanics::deactivate_zoom);
  b.method("zoom_in", &ZoomInMechanics::zoom_in);
  b.method("zoom_out", &ZoomInMechanics::zoom_out);
  b.read_only("zoomed_in", &ZoomInMechanics::is_zoomed_in);
  b.read_only("current_hover_id", &ZoomInMechanics::current_hover_id);
  b.read_only("showing_zoom_text", &ZoomInMechanics::is_showing_zoom_text);
  b.read_only("warnings_left", &ZoomInMechanics::warnings_left);
}

void ZoomInMechanics::_ready() {
  _tearing_down = false;
  _pointer_fallback = UiUtils::is_mobile_platform() || Platform::current().is_debug_build();
  // zoom_in takes names from the front, so this fills the list again whenever the node becomes
  // ready.
  _warnings.assign(ZOOM_WARNINGS.begin(), ZOOM_WARNINGS.end());
  if (has_game_services()) {
    SpecificEvent& specific = events().specific;
    specific.activate_night4_zoom.connect(this, [this] { activate_zoom(); });
    specific.night4_stun.connect(this, [this] { deactivate_zoom(); });
    specific.night4_unstun.connect(this, [this] { activate_zoom(); });
  }
  if (Camera2D* zoom = camera()) zoom->set_priority(0);
  if (Node* areas = find_child("ZoomAreas", false)) {
    for (const auto& child : areas->children()) {
      if (auto* area = dynamic_cast<ZoomArea2D*>(child.get())) {
        area->change_hover_id.connect(this, [this](const std::string& id) { update_hover_id(id); });
      }
    }
  }
}

void ZoomInMechanics::_exit_tree() {
  // Set before the rest, so that a hover report or a zoom call arriving during the cleanup returns
  // at once.
  _tearing_down = true;
  can_zoom_in = false;
  _was_pressed = false;
  _hover_id.clear();
  _showing_text = false;
  clear_lock();
  for (const char* name : {"ZoomSpamTimer", "ZoomTooMuchTimer"}) {
    if (Timer* t = timer(name)) t->stop();
  }
  if (Camera2D* zoom = camera()) zoom->set_priority(0);
  _warning_hook.disconnect();
  if (has_game_services()) events().game.hide_vignette.emit();
}

Camera2D* ZoomInMechanics::camera() const { return dynamic_cast<Camera2D*>(find_child("ZoomCamera", false)); }
Timer* ZoomInMechanics::timer(const char* name) const { return dynamic_cast<Timer*>(find_child(name, false)); }

bool ZoomInMechanics::is_zoomed_in() const {
  Camera2D* zoom = camera();
  return zoom && zoom->get_priority() == ZOOMED_PRIORITY;
}

int ZoomInMechanics::counter_of(const std::string& id) const {
  auto it = _counters.find(id);
  return it == _counters.end() ? 0 : it->second;
}

void ZoomInMechanics::update_hover_id(const std::string& id) {
  if (_tearing_down) return;
  log::info("New Hover-ID: " + id);
  _hover_id = id;
}

void ZoomInMechanics::_process(double) {
  if (_tearing_down) return;
  InputState* input = InputState::current();
  const bool pressed = input && input->is_action_pressed(ZOOM_ACTION);
  // Only the change from up to down counts. A press made while can_zoom_in is false does not turn
  // into a zoom later, even if the key is still held when zooming is allowed.
  if (pressed && !_was_pressed) {
    if (can_zoom_in) zoom_in();
  } else if (!pressed && _was_pressed) {
    // A release during the lock is just noted, and lock_expiry zooms out when the time is up.
    if (_lock) {
      _zoom_out_requested = true;
    } else {
      zoom_out();
    }
  }
  _was_pressed = pressed;
}

void ZoomInMechanics::activate_zoom() {
  if (_tearing_down) return;
  can_zoom_in = true;
  if (has_game_services()) events().hint.show_hint.emit(HINT);
  hide_hint_later();
}

Task ZoomInMechanics::hide_hint_later() {
  co_await seconds(this, HINT_SECONDS);
  if (!_tearing_down && has_game_services()) events().hint.hide_hint.emit();
}

// Blocks new zooms without ending a current one; the release still zooms out.
void ZoomInMechanics::deactivate_zoom() { can_zoom_in = false; }

Vector2 ZoomInMechanics::interaction_point() const {
  if (auto* view = dynamic_cast<FromBedInteractive*>(parent())) return view->get_interaction_pointer_global_position();
  SceneTree* tree = get_tree();
  return tree ? Viewport::of(*tree).viewport_to_canvas(Viewport::of(*tree).mouse_position()) : Vector2{};
}

std::string ZoomInMechanics::spot_at(Vector2 canvas_point) const {
  Node* areas = find_child("ZoomAreas", false);
  if (!areas) return "";
  for (const auto& child : areas->children()) {
    auto* area = dynamic_cast<ZoomArea2D*>(child.get());
    if (area && area->contains_canvas_point(canvas_point)) return area->id;
  }
  return "";
}

void ZoomInMechanics::set_parent_can_move(bool on) {
  if (auto* view = dynamic_cast<FromBedInteractive*>(parent())) view->can_move = on;
}

void ZoomInMechanics::zoom_in() {
  // _showing_text stays true until a second after zoom_out, so the next zoom waits until the old
  // line begins to fade.
  if (_tearing_down || _showing_text) return;
  Timer* spam = timer("ZoomSpamTimer");
  if (spam && !spam->is_stopped()) return;
  // With the fallback, the spot is looked up at the moment of zooming and replaces what the hover
  // signals last reported.
  if (_pointer_fallback) _hover_id = spot_at(interaction_point());
  clear_lock();

  // zoom_out starts this timer, so zooming in while it runs is the offence. The list begins with
  // five warnings: offences one to five each use one up, and the sixth finds it empty and emits
  // skip_night4. can_zoom_in stays false until resume_story or activate_zoom sets it again.
  if (Timer* too_much = timer("ZoomTooMuchTimer"); too_much && !too_much->is_stopped()) {
    log::info("You zoomed in too much...");
    can_zoom_in = false;
    std::string warning;
    if (!_warnings.empty()) {
      warning = _warnings.front();
      _warnings.pop_front();
    }
    log::info("Interrupting with timeline: " + (warning.empty() ? std::string("<null>") : warning));
    if (!warning.empty()) {
      interrupt_with(warning);
    } else {
      zoom_out();
      if (has_game_services()) events().specific.skip_night4.emit();
    }
  }

  if (spam) spam->start();
  if (Camera2D* zoom = camera()) {
    // A zoom camera that follows nothing frames the point looked at.
    if (zoom->get_follow_target().empty() && !zoom->get_follow_node()) zoom->set_global_position(interaction_point());
    zoom->set_priority(ZOOMED_PRIORITY);
  }
  if (has_game_services()) events().game.show_vignette.emit();
  set_parent_can_move(false);
  log::info("Current hover id: " + _hover_id);
  if (_hover_id.empty()) return;
  // The lock lasts 2 s and the text comes after 0.3 s, so the line appears before a quick release
  // can zoom out. A spot without texts gets no lock, and its release acts at once.
  if (zoom_texts_of(_hover_id)) start_lock(LOCK_SECONDS);
  show_text_later(_hover_id);
}

// The id is taken by value because _hover_id may change during the wait, and the text must belong
// to the spot that was zoomed.
Task ZoomInMechanics::show_text_later(std::string id) {
  co_await seconds(this, TEXT_DELAY);
  if (_tearing_down) co_return;
  const auto* texts = zoom_texts_of(id);
  if (!texts) {
    log::info("Key could not be found: " + id);
    co_return;
  }
  // A new id starts at 0. With three texts, the zooms show indexes 0, 1 and 2; the fourth finds
  // the counter at 3 and shows nothing.
  int& counter = _counters[id];
  if (counter >= static_cast<int>(texts->size())) co_return;
  if (auto* label = dynamic_cast<Label*>(find_child("ZoomText", true))) label->set_text((*texts)[counter]);
  if (auto* player = dynamic_cast<AnimationPlayer*>(find_child("ZoomTextAnimation", false))) player->play(SHOW);
  _showing_text = true;
  ++counter;
}

void ZoomInMechanics::zoom_out() {
  if (_tearing_down) return;
  clear_lock();
  if (Camera2D* zoom = camera()) zoom->set_priority(0);
  if (has_game_services()) events().game.hide_vignette.emit();
  set_parent_can_move(true);
  if (Timer* too_much = timer("ZoomTooMuchTimer")) too_much->start();
  if (_showing_text) hide_text_later();
}

Task ZoomInMechanics::hide_text_later() {
  co_await seconds(this, 1.0);
  if (_tearing_down) co_return;
  _showing_text = false;
  if (auto* player = dynamic_cast<AnimationPlayer*>(find_child("ZoomTextAnimation", false)))
    player->play_backwards(SHOW);
}

void ZoomInMechanics::start_lock(double secs) {
  const int generation = ++_lock_generation;
  _lock = true;
  lock_expiry(generation, secs);
}

// Raising the generation makes an expiry that is still waiting useless, so an old lock can neither
// release a newer one nor zoom out.
void ZoomInMechanics::clear_lock() {
  ++_lock_generation;
  _lock = false;
  _zoom_out_requested = false;
}

Task ZoomInMechanics::lock_expiry(int generation, double secs) {
  co_await seconds(this, secs);
  if (!is_inside_tree() || _tearing_down || generation != _lock_generation) co_return;
  _lock = false;
  if (_zoom_out_requested) {
    _zoom_out_requested = false;
    zoom_out();
  }
}

Task ZoomInMechanics::interrupt_with(std::string warning) {
  if (!has_game_services()) co_return;
  // The story's state has to be saved before the warning starts, because the warning takes its
  // place in the runner.
  _interrupted_state = dialogue_runner().get_full_state();
  co_await next_frame(this);
  if (_tearing_down) co_return;
  // Drops a hook left from an earlier warning, so that one ending does not call resume_story
  // twice. The new hook is connected before start, so even a warning that ends at once is heard.
  _warning_hook.disconnect();
  _warning_hook = dialogue_runner().timeline_ended.connect(
      this, [this] { resume_story(); }, ConnectFlags::Once);
  dialogue_runner().start(warning);
}

Task ZoomInMechanics::resume_story() {
  if (_tearing_down) co_return;
  zoom_out();
  can_zoom_in = true;
  co_await next_frame(this);
  if (_tearing_down || !has_game_services()) co_return;
  const Value state = _interrupted_state;
  // If no timeline was running when the warning cut in, the saved state has none and there is
  // nothing to give back.
  if (state.is_dict() && !state.as_dict().get("timeline").is_null()) dialogue_runner().load_full_state(state);
}

}  // namespace zad::game::night
