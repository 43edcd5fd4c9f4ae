/*
 * Keeps the list of collision objects in a tree and runs the per-frame picking and overlap passes
 * over it. Point queries filter that list, test shapes and sort the hits topmost first. The
 * picking pass compares each object's fresh result with `_mouse_over`; the overlap pass compares
 * each area's fresh list with `_overlaps`. Both raise signals only for differences, and hold weak
 * handles while listeners run, since these may free objects or change the list.
 */
#include "engine/picking/physics_space.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/scene_tree.h"
#include "engine/picking/area_2d.h"
#include "engine/picking/collision_shape_base_2d.h"
#include "engine/render/viewport.h"
#include "engine/scene2d/canvas_layer.h"

namespace zad {
namespace {

// Positions in tree order, as child indices from the root. Each parent's children are counted
// once per query, so many hits under one parent cost one pass over its children.
class TreeOrder {
public:
  std::vector<int> position(const Node* n) {
    std::vector<int> path;
    // The root has no parent and adds no index. A node that is the third child of the root's first
    // child gets {0, 2}.
    for (; n && n->parent(); n = n->parent()) path.push_back(index_of(n));
    std::reverse(path.begin(), path.end());
    return path;
  }

private:
  int index_of(const Node* n) {
    auto it = _index.find(n);
    if (it != _index.end()) return it->second;
    const auto& siblings = n->parent()->children();
    for (size_t i = 0; i < siblings.size(); ++i) _index[siblings[i].get()] = static_cast<int>(i);
    return _index[n];
  }
  std::unordered_map<const Node*, int> _index;
};

// Items outside any canvas layer rank as layer 0.
int layer_index(const CanvasItem& item) {
  const CanvasLayer* layer = item.get_canvas_layer();
  return layer ? layer->layer : 0;
}

struct WorldShapes {
  CollisionObject2D* object;
  std::vector<WorldShape> shapes;
  Rect2 bounds;
};

WorldShapes world_shapes_of(CollisionObject2D* o) {
  WorldShapes w{o, {}, {}};
  bool first = true;
  for (CollisionShapeBase2D* s : o->get_shapes()) {
    if (s->disabled) continue;
    WorldShape shape = s->world_shape();
    // A shape without points has no area, and its bounds must not widen the object's.
    if (shape.points.empty()) continue;
    // The first shape sets the bounds outright; merging it with the default rectangle would bring
    // that rectangle into the result.
    w.bounds = first ? shape.bounds : w.bounds.merge(shape.bounds);
    first = false;
    w.shapes.push_back(std::move(shape));
  }
  return w;
}

// The cheap test of the merged bounds comes first and spares most distant objects the
// shape-by-shape loop. Objects left without usable shapes overlap nothing, and their bounds are
// not looked at.
bool overlap(const WorldShapes& a, const WorldShapes& b) {
  if (a.shapes.empty() || b.shapes.empty() || !geometry::bounds_touch(a.bounds, b.bounds)) return false;
  for (const WorldShape& sa : a.shapes) {
    for (const WorldShape& sb : b.shapes) {
      if (geometry::shapes_overlap(sa, sb)) return true;
    }
  }
  return false;
}

}  // namespace

// The hook's lambda captures `this`, so it must not outlive the space.
PhysicsSpace::~PhysicsSpace() { _frame_hook.disconnect(); }

PhysicsSpace& PhysicsSpace::of(SceneTree& tree) {
  PhysicsSpace& space = tree.extension<PhysicsSpace>();
  // The first call for a tree hooks the space to its frames; later calls find `_tree` set and do
  // not connect again.
  if (!space._tree) space.attach(tree);
  return space;
}

void PhysicsSpace::attach(SceneTree& tree) {
  _tree = &tree;
  _frame_hook = tree.process_frame.connect([this] {
    update_picking();
    update_overlaps();
  });
}

void PhysicsSpace::add(CollisionObject2D* object) {
  if (std::find(_objects.begin(), _objects.end(), object) == _objects.end()) _objects.push_back(object);
}

// `_objects` and the overlap lists hold raw pointers, so the object is taken out of every one of
// them here, before it can be freed. No exit signals are raised.
void PhysicsSpace::remove(CollisionObject2D* object) {
  std::erase(_objects, object);
  object->_mouse_over = false;
  if (auto* area = dynamic_cast<Area2D*>(object)) area->_overlaps.clear();
  for (CollisionObject2D* o : _objects) {
    if (auto* a = dynamic_cast<Area2D*>(o)) std::erase(a->_overlaps, object);
  }
}

Vector2 PhysicsSpace::viewport_to_canvas(const CanvasItem& item, Vector2 viewport_point) {
  if (const CanvasLayer* layer = item.get_canvas_layer()) {
    // The layer's transform leads from layer space to the viewport, so its inverse is applied.
    return layer->get_transform().affine_inverse().xform(viewport_point);
  }
  SceneTree* tree = item.get_tree();
  if (!tree) return viewport_point;
  return Viewport::of(*tree).viewport_to_canvas(viewport_point);
}

std::vector<PointHit> PhysicsSpace::intersect_point(const PointQuery& q) const { return query(q, false); }

std::vector<PointHit> PhysicsSpace::intersect_point(Vector2 world_point, uint32_t collision_mask, int max_results,
                                                    bool collide_with_areas, bool collide_with_bodies) const {
  PointQuery q;
  q.position = world_point;
  q.collision_mask = collision_mask;
  q.max_results = max_results;
  q.collide_with_areas = collide_with_areas;
  q.collide_with_bodies = collide_with_bodies;
  return query(q, false);
}

std::vector<PointHit> PhysicsSpace::intersect_viewport_point(Vector2 viewport_point, const PointQuery& query_in) const {
  PointQuery q = query_in;
  q.position = viewport_point;
  return query(q, true);
}

std::vector<PointHit> PhysicsSpace::query(const PointQuery& q, bool viewport_point) const {
  struct Found {
    PointHit hit;
    int layer;
    int z;
    std::vector<int> order;
  };
  std::vector<Found> found;
  if (q.max_results <= 0) return {};
  TreeOrder order;
  for (CollisionObject2D* o : _objects) {
    const bool is_area = dynamic_cast<Area2D*>(o) != nullptr;
    if (is_area ? !q.collide_with_areas : !q.collide_with_bodies) continue;
    if ((o->collision_layer & q.collision_mask) == 0) continue;
    // A point in canvas space means something only to objects of that same canvas. Viewport points
    // skip this check because each object converts them for itself.
    if (!viewport_point && o->get_canvas_layer() != q.canvas) continue;
    Vector2 p = viewport_point ? viewport_to_canvas(*o, q.position) : q.position;
    int shape = o->shape_at(p);
    if (shape < 0) continue;
    found.push_back({{o, shape}, layer_index(*o), o->get_effective_z_index(), order.position(o)});
  }
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.layer != b.layer) return a.layer > b.layer;
    if (a.z != b.z) return a.z > b.z;
    // Paths compare lexicographically: {0, 2} beats {0, 1}, and a child beats its parent, whose
    // path is a prefix of its own.
    return a.order > b.order;
  });
  std::vector<PointHit> out;
  // The limit is applied after sorting, so it keeps the topmost hits and not the first ones found.
  for (size_t i = 0; i < found.size() && static_cast<int>(i) < q.max_results; ++i) out.push_back(found[i].hit);
  return out;
}

void PhysicsSpace::update_picking() {
  if (!_tree) return;
  const Vector2 pointer = _tree->input_state().mouse_position();
  // Listeners may add, move or free objects: work from handles.
  std::vector<Weak<CollisionObject2D>> snapshot(_objects.begin(), _objects.end());
  for (auto& w : snapshot) {
    CollisionObject2D* o = w.get();
    // An object may have been freed or have left the tree through an earlier listener in this same
    // pass.
    if (!o || !o->is_inside_tree() || !o->can_process()) continue;
    // Hiding an object or making it unpickable counts as the pointer leaving, so `mouse_exited`
    // follows.
    bool over = o->input_pickable && o->is_visible_in_tree() && o->shape_at(viewport_to_canvas(*o, pointer)) >= 0;
    if (over == o->_mouse_over) continue;
    // Stored before the signal, so that a listener calling `is_mouse_over()` sees the new state;
    // `o` is not used after the emit, which may free it.
    o->_mouse_over = over;
    if (over) {
      o->mouse_entered.emit();
    } else {
      o->mouse_exited.emit();
    }
  }
}

void PhysicsSpace::update_overlaps() {
  if (!_tree) return;
  // Only areas that watch, or that are watched, need their shapes in canvas space.
  std::vector<WorldShapes> shapes;
  bool any_monitoring = false;
  for (CollisionObject2D* o : _objects) {
    auto* a = dynamic_cast<Area2D*>(o);
    if (a && a->monitoring) any_monitoring = true;
  }
  bool any_overlaps = false;
  for (CollisionObject2D* o : _objects) {
    if (auto* a = dynamic_cast<Area2D*>(o); a && !a->_overlaps.empty()) any_overlaps = true;
  }
  // Leftover overlaps keep the pass going even when no area monitors any more, because their exit
  // signals are still due.
  if (!any_monitoring && !any_overlaps) return;
  shapes.reserve(_objects.size());
  for (CollisionObject2D* o : _objects) shapes.push_back(world_shapes_of(o));

  struct Change {
    Weak<Area2D> area;
    Weak<CollisionObject2D> other;
    bool entered;
  };
  std::vector<Change> changes;
  // Each pair's geometry is tested once, whichever of the two asks first.
  const size_t n = shapes.size();
  std::vector<int8_t> memo(n * n, -1);
  auto overlapping = [&](size_t i, size_t j) {
    // The smaller index always picks the row, so both orders share a cell: with n = 3, (1, 2) and
    // (2, 1) both use 5. A cell of -1 has not been tested yet.
    int8_t& m = memo[i < j ? i * n + j : j * n + i];
    if (m < 0) m = overlap(shapes[i], shapes[j]) ? 1 : 0;
    return m == 1;
  };
  for (size_t i = 0; i < shapes.size(); ++i) {
    auto* a = dynamic_cast<Area2D*>(shapes[i].object);
    // An area that cannot process keeps its old list, and changes show up once it can again.
    if (!a || !a->can_process()) continue;
    std::vector<CollisionObject2D*> now;
    // With monitoring off, `now` stays empty, so everything in the old list is reported as exited.
    if (a->monitoring) {
      for (size_t j = 0; j < shapes.size(); ++j) {
        if (i == j) continue;
        CollisionObject2D* o = shapes[j].object;
        auto* other_area = dynamic_cast<Area2D*>(o);
        if (other_area && !other_area->monitorable) continue;
        // Only the watcher's mask counts, so one area can see another without being seen. A mask
        // of 2 finds an object whose layer bits are 2, whatever that object's own mask holds.
        if ((a->collision_mask & o->collision_layer) == 0) continue;
        if (a->get_canvas_layer() != o->get_canvas_layer()) continue;
        if (overlapping(i, j)) now.push_back(o);
      }
    }
    for (CollisionObject2D* o : a->_overlaps) {
      if (std::find(now.begin(), now.end(), o) == now.end()) changes.push_back({a, o, false});
    }
    for (CollisionObject2D* o : now) {
      if (std::find(a->_overlaps.begin(), a->_overlaps.end(), o) == a->_overlaps.end()) changes.push_back({a, o, true});
    }
    // Every list is up to date before the first signal goes out, so listeners that ask any area
    // for its overlaps get this pass's result.
    a->_overlaps = std::move(now);
  }
  for (Change& c : changes) {
    Area2D* a = c.area.get();
    CollisionObject2D* o = c.other.get();
    // An earlier listener may have freed either side; the change is then dropped.
    if (!a || !o) continue;
    if (auto* other_area = dynamic_cast<Area2D*>(o)) {
      if (c.entered) {
        a->area_entered.emit(other_area);
      } else {
        a->area_exited.emit(other_area);
      }
    } else if (c.entered) {
      a->body_entered.emit(o);
    } else {
      a->body_exited.emit(o);
    }
  }
}

}  // namespace zad
