/*
 * Swaps a group of moving boxes for furniture, either at once or by a fade. Setup reads the
 * group's story variable and puts on the matching look; later the room.unpack signal starts the
 * animated path, which records the variable before it fades and finishes in the same unpack_now
 * that setup uses. Nodes are looked up from their paths on each call, so no raw node pointers are
 * kept between calls.
 */
#include "game/stages/rooms/apartment/common/unpacking.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/canvas_item.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {

void set_alpha(CanvasItem* item, double alpha) {
  item->modulate.a = alpha;
  item->queue_redraw();
}

DialogueRunner* current_runner() {
  GameServices* services = GameServices::current();
  return services ? services->dialogue_runner.get() : nullptr;
}

}  // namespace

void Unpacking::bind(ClassBuilder<Unpacking>& b) {
  b.field("_narrative_unpacked_scene_state_var", &Unpacking::_narrative_unpacked_scene_state_var);
  b.property("_boxes", &Unpacking::get_boxes, &Unpacking::set_boxes);
  b.field("_unpacked", &Unpacking::_unpacked);
  b.method("unpack_animated", &Unpacking::unpack_animated);
  b.method("unpack_now", &Unpacking::unpack_now);
}

ValueList Unpacking::get_boxes() const {
  ValueList list;
  for (const auto& path : _boxes) list.emplace_back(path);
  return list;
}

// Keeps one entry per list element so positions match the scene's list: text is stored as it is,
// and anything else becomes an empty path. For example "A", null, "B" is stored as "A", "", "B",
// and get_boxes returns the null as an empty string.
void Unpacking::set_boxes(ValueList paths) {
  _boxes.clear();
  for (const Value& v : paths) {
    if (v.is_text()) {
      _boxes.push_back(v.as_text());
    } else {
      // null is how a scene leaves an entry unset.
      if (!v.is_null()) log::warning("unpacking '" + name() + "': a box is a node path, not " + v.to_text());
      _boxes.emplace_back();
    }
  }
}

std::string Unpacking::leaf_path() const {
  return std::string(variable_paths::UNPACKED) + "." + _narrative_unpacked_scene_state_var;
}

std::vector<CanvasItem*> Unpacking::resolved_boxes() const {
  std::vector<CanvasItem*> out;
  for (const auto& path : _boxes) {
    if (path.empty()) continue;
    if (auto* box = get_node_as<CanvasItem>(path)) out.push_back(box);
  }
  return out;
}

CanvasItem* Unpacking::resolved_unpacked() const {
  return _unpacked.empty() ? nullptr : get_node_as<CanvasItem>(_unpacked);
}

void Unpacking::_ready() {
  for (const auto& path : _boxes) {
    if (!path.empty() && !get_node_as<CanvasItem>(path)) {
      log::warning("unpacking '" + get_path() + "': no drawn node at box path '" + path + "'");
    }
  }
  if (!_unpacked.empty() && !resolved_unpacked()) {
    log::warning("unpacking '" + get_path() + "': no drawn node at '" + _unpacked + "'");
  }
  if (_narrative_unpacked_scene_state_var.empty()) {
    log::warning("unpacking '" + get_path() + "': _narrative_unpacked_scene_state_var is not set");
  }

  // Connected before the variable is looked at, so a group answers the command whichever look it
  // starts with.
  GameServices* services = GameServices::current();
  if (services && services->custom_narrative_events) {
    services->custom_narrative_events->room.unpack.connect(this, [this] { unpack_animated(); });
  }

  // Without a runner the group counts as still packed.
  DialogueRunner* runner = current_runner();
  const bool unpacked = runner && runner->variables().is_true(leaf_path());
  if (unpacked) {
    log::info(_narrative_unpacked_scene_state_var + " is true. This room is unpacked");
    unpack_now();
  } else {
    log::info(_narrative_unpacked_scene_state_var + " is false. This room is still full of boxes");
    // Only the furniture is touched here; the boxes keep whatever visibility the scene gave them.
    if (CanvasItem* furniture = resolved_unpacked()) furniture->hide();
  }
}

void Unpacking::unpack_animated() {
  if (auto* sound = get_node_as<AudioStreamPlayer>(SOUND_NAME)) sound->play();
  if (DialogueRunner* runner = current_runner()) {
    // Written directly: nothing listens for it, and the slot saves it with the rest.
    if (!runner->variables().write(leaf_path(), Value(true))) {
      log::warning("unpacking '" + get_path() + "': the story has no variable " + leaf_path());
    }
  }
  // A command that arrives during a fade drops the running tween first, so two tweens never drive
  // the same alphas.
  if (_fade) _fade->kill();
  _fade = create_tween();
  // Parallel lets the boxes and the furniture fade over the same two seconds; chain() below then
  // places the closing callback after all of them.
  _fade->set_parallel(true);
  bool any = false;
  for (CanvasItem* box : resolved_boxes()) {
    box->show();
    set_alpha(box, 1.0);
    // The box may be freed while the tween still runs, so the step holds a weak reference and does
    // nothing once the box is gone.
    Weak<CanvasItem> weak(box);
    _fade->tween_method(
        [weak](double a) {
          if (CanvasItem* b = weak.get()) set_alpha(b, a);
        },
        1.0, 0.0, FADE_SECONDS);
    any = true;
  }
  if (CanvasItem* furniture = resolved_unpacked()) {
    furniture->show();
    // Alpha goes to 0 in the same call as show(), so the furniture does not appear at full
    // strength before the fade begins.
    set_alpha(furniture, 0.0);
    Weak<CanvasItem> weak(furniture);
    _fade->tween_method(
        [weak](double a) {
          if (CanvasItem* f = weak.get()) set_alpha(f, a);
        },
        0.0, 1.0, FADE_SECONDS);
    any = true;
  }
  // Nothing to fade still takes the same time, so the look changes when a group's would.
  if (!any) _fade->tween_interval(FADE_SECONDS);
  _fade->chain().tween_callback([this] { unpack_now(); });
}

bool Unpacking::is_fading() const { return _fade && _fade->is_running(); }

void Unpacking::unpack_now() {
  for (CanvasItem* box : resolved_boxes()) {
    // After a fade the alpha stands at 0. Hiding takes over from it, and resetting alpha to 1
    // means a later show() gives a visible box.
    box->hide();
    set_alpha(box, 1.0);
  }
  if (CanvasItem* furniture = resolved_unpacked()) {
    furniture->show();
    set_alpha(furniture, 1.0);
  }
}

}  // namespace zad::game
