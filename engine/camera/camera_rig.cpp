/*
 * Picks the active camera of a tree and writes the matching canvas transform to the viewport
 * before each frame is drawn. Cameras, default cameras and shakes register themselves here; adding
 * or removing a camera marks the choice stale, and refresh settles it and starts a cut or a blend.
 * update then moves the view towards the active camera, adds the shakes and sets the transform.
 * With no active camera the last view stays.
 */
#include "engine/camera/camera_rig.h"

#include <algorithm>

#include "engine/camera/camera_2d.h"
#include "engine/camera/camera_shake.h"
#include "engine/camera/default_camera_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/render/viewport.h"

namespace zad {

// The hook's lambda captures this rig, so it must not be called once the rig is gone.
CameraRig::~CameraRig() { _frame_hook.disconnect(); }

CameraRig& CameraRig::of(SceneTree& tree) {
  CameraRig& rig = tree.extension<CameraRig>();
  // The extension is created without a tree; the first use attaches it, and the test keeps the
  // frame hook from being connected twice.
  if (!rig._tree) rig.attach(tree);
  return rig;
}

void CameraRig::attach(SceneTree& tree) {
  _tree = &tree;
  _frame_hook = tree.frame_post_draw_prepare.connect([this] { update(); });
}

void CameraRig::add_camera(Camera2D* camera) {
  if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end()) _cameras.push_back(camera);
  // The choice waits for the next update or get_active_camera, so several cameras entering
  // together cause one change of view.
  _dirty = true;
}

void CameraRig::remove_camera(Camera2D* camera) {
  std::erase(_cameras, camera);
  _dirty = true;
}

void CameraRig::camera_changed() { refresh(); }

void CameraRig::add_default_camera(DefaultCamera2D* camera) {
  // Adding a camera again moves it to the back, and the back one is the default in force.
  std::erase(_defaults, camera);
  _defaults.push_back(camera);
}

void CameraRig::remove_default_camera(DefaultCamera2D* camera) { std::erase(_defaults, camera); }

void CameraRig::add_shake(CameraShake* shake) {
  if (std::find(_shakes.begin(), _shakes.end(), shake) == _shakes.end()) _shakes.push_back(shake);
}

void CameraRig::remove_shake(CameraShake* shake) { std::erase(_shakes, shake); }

DefaultCamera2D* CameraRig::get_default_camera() const { return _defaults.empty() ? nullptr : _defaults.back(); }

double CameraRig::get_transition_duration() const {
  const DefaultCamera2D* d = get_default_camera();
  return d ? d->transition_duration : 0.0;
}

Camera2D* CameraRig::get_active_camera() {
  if (_dirty) refresh();
  Camera2D* c = _active.get();
  return c && c->is_inside_tree() ? c : nullptr;
}

// Highest priority wins, then the latest stamp: of priorities 5, 5 and 3 with stamps 2, 7 and 9,
// the second is chosen. Returns null when no camera is enabled.
Camera2D* CameraRig::choose() const {
  Camera2D* best = nullptr;
  for (Camera2D* c : _cameras) {
    if (!c->is_enabled()) continue;
    if (!best || c->get_priority() > best->get_priority() ||
        (c->get_priority() == best->get_priority() && c->priority_stamp() > best->priority_stamp())) {
      best = c;
    }
  }
  // Cameras never raised tie on stamp 0: the one with the view keeps it.
  Camera2D* current = _active.get();
  if (best && current && current != best && current->is_enabled() &&
      std::find(_cameras.begin(), _cameras.end(), current) != _cameras.end() &&
      current->get_priority() == best->get_priority() && current->priority_stamp() == best->priority_stamp()) {
    best = current;
  }
  return best;
}

void CameraRig::refresh() {
  _dirty = false;
  Camera2D* best = choose();
  Camera2D* old = _active.get();
  // A camera that has left the list is reported as null and gets no became_inactive.
  if (old && std::find(_cameras.begin(), _cameras.end(), old) == _cameras.end()) old = nullptr;
  if (best == _active.get()) return;
  _active.reset(best);
  if (best) {
    // The first view has nothing to blend from, so it cuts, as does a change with no transition
    // time.
    if (!_has_view || get_transition_duration() <= 0) {
      _view = view_of(*best);
      _transitioning = false;
    } else {
      // Starts from the view as shown, so a change in the middle of a blend carries on from there
      // without a jump.
      _from = _view;
      _elapsed = 0.0;
      _duration = get_transition_duration();
      _transitioning = true;
      _fresh = true;
    }
    _has_view = true;
  } else {
    _transitioning = false;
  }
  // A handler of the first signal may free either camera, so both are held weakly and looked up
  // again before their own signals.
  Weak<Camera2D> old_handle(old), new_handle(best);
  active_camera_changed.emit(best, old);
  if (Camera2D* o = old_handle.get()) o->became_inactive.emit();
  if (Camera2D* n = new_handle.get()) n->became_active.emit();
}

bool CameraRig::transition_runs() const {
  // The default camera's own processing rule decides whether the blend advances; without one, it
  // stops while the tree is paused.
  if (const DefaultCamera2D* d = get_default_camera()) return d->can_process();
  return _tree && !_tree->is_paused();
}

Rect2 CameraRig::get_camera_rect(const Camera2D& camera) const {
  View v = view_of(camera);
  Vector2 size{Viewport::WIDTH / v.zoom.x, Viewport::HEIGHT / v.zoom.y};
  return {v.center - size * 0.5, size};
}

CameraRig::View CameraRig::view_of(const Camera2D& camera) const {
  View v;
  v.zoom = camera.zoom;
  // Zoom is divided by below, so zero or less on an axis falls back to 1.
  if (v.zoom.x <= 0) v.zoom.x = 1;
  if (v.zoom.y <= 0) v.zoom.y = 1;
  Vector2 c = camera.get_target_position();
  const Vector2 half{Viewport::WIDTH / (2.0 * v.zoom.x), Viewport::HEIGHT / (2.0 * v.zoom.y)};
  // Right and bottom first, so that a view wider than its limits sits at the left and top ones.
  if (c.x + half.x > camera.limit_right) c.x = camera.limit_right - half.x;
  if (c.y + half.y > camera.limit_bottom) c.y = camera.limit_bottom - half.y;
  // Take a view 640 wide with limits 0 and 400: the right limit first puts the centre at 80, then
  // the left one moves it to 320, so the view shows 0 to 640.
  if (c.x - half.x < camera.limit_left) c.x = camera.limit_left + half.x;
  if (c.y - half.y < camera.limit_top) c.y = camera.limit_top + half.y;
  v.center = c;
  return v;
}

void CameraRig::update() {
  if (_dirty) refresh();
  Camera2D* active = _active.get();
  if (active && !active->is_inside_tree()) active = nullptr;

  bool arrived = false;
  if (active) {
    // Worked out anew each frame, so a blend heads for where a moving camera is now.
    const View target = view_of(*active);
    if (_transitioning) {
      // The first frame drawn after a change shows the view where it was; time counts from there.
      if (_fresh) {
        _fresh = false;
      } else if (_tree && transition_runs()) {
        _elapsed += _tree->delta();
      }
      // Reaches 1 when the time is up, and is 1 at once for a zero duration; a blend of 2 s is at
      // 0.25 after 0.5 s.
      const double t = _duration > 0 ? std::min(1.0, _elapsed / _duration) : 1.0;
      if (t >= 1.0 - 1e-9) {
        _transitioning = false;
        _view = target;
        arrived = true;
      } else {
        const DefaultCamera2D* d = get_default_camera();
        const double e = ease_value(t, d ? d->transition : TransitionType::Sine, d ? d->ease : EaseType::InOut);
        _view.center = _from.center.lerp(target.center, e);
        _view.zoom = _from.zoom.lerp(target.zoom, e);
      }
    } else {
      _view = target;
    }
  }

  _shake = {};
  for (CameraShake* s : _shakes) _shake += s->get_offset();

  if (!_has_view || !_tree) return;
  Transform2D t;
  t.x_axis = {_view.zoom.x, 0};
  t.y_axis = {0, _view.zoom.y};
  // Puts the view's centre in the middle of the viewport: with zoom 2 and centre (100, 50), the
  // origin is the viewport's middle less (200, 100). The shake is added after the zoom, so it is
  // in screen pixels.
  t.origin = Vector2{Viewport::WIDTH / 2.0, Viewport::HEIGHT / 2.0} - _view.center * _view.zoom + _shake;
  Viewport::of(*_tree).set_canvas_transform(t);
  // Emitted last, so handlers find the final transform already set.
  if (arrived) transition_finished.emit(active);
}

}  // namespace zad
