#pragma once
// PhysicsSpace: the collision world of one scene tree (tree.extension<PhysicsSpace>()). It knows
// every area and body inside the tree, answers point queries, and once per frame, at the start of
// the processing phase, runs the pointer picking pass (mouse_entered / mouse_exited) and the
// overlap pass (area_entered / area_exited and the body signals).
//
// Coordinates: objects live in the canvas space of the world (moved by the camera) or of their
// canvas layer. A point query takes a point of one such space; viewport_to_canvas() converts
// viewport pixels for a given object. Point queries see every object in the tree, hidden or not
// (it is a collision query); only disabled shapes and objects outside the tree are left out.
// Pointer picking follows what is drawn: hidden and unpickable objects are never under it.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace zad {

class SceneTree;
class CanvasItem;
class CanvasLayer;
class CollisionObject2D;
class Area2D;

struct PointQuery {
  Vector2 position;
  uint32_t collision_mask = 0xFFFFFFFFu;
  int max_results = 32;
  bool collide_with_areas = false;
  bool collide_with_bodies = true;
  // The canvas `position` is in: null for the world, else a canvas layer.
  const CanvasLayer* canvas = nullptr;
};

struct PointHit {
  CollisionObject2D* collider = nullptr;
  int shape = -1;
};

class PhysicsSpace {
public:
  PhysicsSpace() = default;
  ~PhysicsSpace();
  PhysicsSpace(const PhysicsSpace&) = delete;
  PhysicsSpace& operator=(const PhysicsSpace&) = delete;

  static PhysicsSpace& of(SceneTree& tree);

  // Objects on a layer of the mask with a shape holding the point, topmost first (higher canvas
  // layer, then higher z index, then later in the tree), at most max_results of them.
  std::vector<PointHit> intersect_point(const PointQuery& query) const;
  std::vector<PointHit> intersect_point(Vector2 world_point, uint32_t collision_mask, int max_results,
                                        bool collide_with_areas, bool collide_with_bodies) const;
  // The same for a point in viewport pixels, each object tested in its own canvas (world through
  // the camera, or its layer's transform); the canvas of `query` is ignored.
  std::vector<PointHit> intersect_viewport_point(Vector2 viewport_point, const PointQuery& query) const;

  // Viewport pixels -> the canvas space an item lives in.
  static Vector2 viewport_to_canvas(const CanvasItem& item, Vector2 viewport_point);

  // Both passes run by themselves each frame; tests and tools may run them at other times.
  void update_picking();
  void update_overlaps();

  size_t object_count() const { return _objects.size(); }

  // Used by CollisionObject2D when it enters and leaves the tree.
  void add(CollisionObject2D* object);
  void remove(CollisionObject2D* object);

private:
  void attach(SceneTree& tree);
  std::vector<PointHit> query(const PointQuery& q, bool viewport_point) const;

  std::vector<CollisionObject2D*> _objects;  // inside the tree, in the order they entered
  SceneTree* _tree = nullptr;
  Connection _frame_hook;
};

}  // namespace zad
