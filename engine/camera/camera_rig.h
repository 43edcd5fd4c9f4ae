#pragma once
// CameraRig: the view of one scene tree (tree.extension<CameraRig>()). It knows the cameras,
// default cameras and shake emitters inside the tree, decides which camera has the view, moves the
// view to a newly chosen camera over the default camera's transition duration, and writes the
// Viewport's canvas transform (world -> viewport pixels: scroll and zoom, plus shake) once per
// frame, after the frees and the scene swap and before rendering. Until a camera has had the view
// it leaves the canvas transform alone.
//
// Choosing: the enabled camera inside the tree with the highest priority; among equal priorities,
// the one raised last. The choice is made at once when a priority or enabled flag changes, and at
// the end of the frame when cameras enter or leave. The first camera ever chosen takes the view at
// once; later changes transition from wherever the view is (also mid-transition) towards the new
// camera, following it if it moves. Without a default camera the view cuts.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace zad {

class SceneTree;
class Camera2D;
class DefaultCamera2D;
class CameraShake;

class CameraRig {
public:
  CameraRig() = default;
  ~CameraRig();
  CameraRig(const CameraRig&) = delete;
  CameraRig& operator=(const CameraRig&) = delete;

  static CameraRig& of(SceneTree& tree);

  Camera2D* get_active_camera();
  DefaultCamera2D* get_default_camera() const;
  // The default camera's duration, 0 without one.
  double get_transition_duration() const;
  bool is_transitioning() const { return _transitioning; }

  // The view as last written (without shake): the world point at the viewport's centre, and zoom.
  Vector2 get_view_center() const { return _view.center; }
  Vector2 get_view_zoom() const { return _view.zoom; }
  Vector2 get_shake_offset() const { return _shake; }
  // World rectangle a camera shows, with its limits applied.
  Rect2 get_camera_rect(const Camera2D& camera) const;

  // Runs once per frame by itself; tests may call it to apply changes at once.
  void update();

  // (new camera, old camera); either may be null.
  Signal<Camera2D*, Camera2D*> active_camera_changed;
  // The view has arrived at the camera it was moving to.
  Signal<Camera2D*> transition_finished;

  // Used by the camera nodes.
  void add_camera(Camera2D* camera);
  void remove_camera(Camera2D* camera);
  void camera_changed();
  void add_default_camera(DefaultCamera2D* camera);
  void remove_default_camera(DefaultCamera2D* camera);
  void add_shake(CameraShake* shake);
  void remove_shake(CameraShake* shake);

private:
  struct View {
    Vector2 center;
    Vector2 zoom{1, 1};
  };

  void attach(SceneTree& tree);
  View view_of(const Camera2D& camera) const;
  Camera2D* choose() const;
  void refresh();
  bool transition_runs() const;

  SceneTree* _tree = nullptr;
  Connection _frame_hook;
  std::vector<Camera2D*> _cameras;  // inside the tree
  std::vector<DefaultCamera2D*> _defaults;
  std::vector<CameraShake*> _shakes;
  Weak<Camera2D> _active;
  bool _dirty = false;
  bool _has_view = false;
  View _view;
  View _from;
  bool _transitioning = false;
  double _elapsed = 0.0;
  double _duration = 0.0;
  bool _fresh = false;  // the transition has not been drawn yet
  Vector2 _shake;
};

}  // namespace zad
