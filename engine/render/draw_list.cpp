#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas_item.h"
#include "engine/render/screen_bounds.h"
#include "engine/render/viewport.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/point_light2d.h"

namespace zad {
namespace {
constexpr int Z_LIMIT = 4096;
// No clipping: far larger than any viewport, small enough not to overflow when intersected.
constexpr PixelRect UNCLIPPED{-(1 << 28), -(1 << 28), 1 << 29, 1 << 29};

}  // namespace

size_t DrawList::item_count() const {
  size_t n = 0;
  for (const auto& p : _passes) n += p.items.size();
  return n;
}

void DrawList::build(Node* root, const Viewport& viewport) {
  _passes.clear();
  _bases.clear();
  _passes.push_back(DrawPass{nullptr, 0, viewport.canvas_modulate, {}, {}});
  _bases.push_back(viewport.canvas_transform());
  if (root) visit(root, {0, viewport.canvas_transform(), {1, 1, 1, 1}, 0, UNCLIPPED});

  // Items keep tree order inside a z index; passes keep tree order inside a layer index, and
  // the world sits before the layers of index 0 and above.
  for (auto& p : _passes) {
    std::stable_sort(p.items.begin(), p.items.end(),
                     [](const DrawCommand& a, const DrawCommand& b) { return a.z < b.z; });
  }
  std::stable_sort(_passes.begin(), _passes.end(), [](const DrawPass& a, const DrawPass& b) {
    auto key = [](const DrawPass& p) { return std::pair{p.layer_index, p.layer ? 1 : 0}; };
    return key(a) < key(b);
  });
}

void DrawList::visit(Node* node, Walk walk) {
  if (!node->is_visible()) return;
  if (auto* layer = dynamic_cast<CanvasLayer*>(node)) {
    _passes.push_back(DrawPass{layer, layer->layer, layer->canvas_modulate, {}, {}});
    _bases.push_back(layer->get_transform());
    walk = {_passes.size() - 1, layer->get_transform(), {1, 1, 1, 1}, 0, UNCLIPPED};
  } else if (auto* item = dynamic_cast<CanvasItem*>(node)) {
    const Transform2D t = walk.transform * item->get_transform();
    const Color chain = walk.modulate * item->modulate;
    const int z = std::clamp(item->z_as_relative ? walk.z + item->z_index : item->z_index, -Z_LIMIT, Z_LIMIT);
    const Color drawn = chain * item->self_modulate;
    if (auto* light = dynamic_cast<PointLight2D*>(item)) {
      if (light->enabled) _passes[walk.pass].lights.push_back({light, t, drawn});
    } else if (drawn.a > 0.0) {
      _passes[walk.pass].items.push_back({item, t, drawn, z, walk.clip});
    }
    const PixelRect clip =
        item->is_clipping_children() ? walk.clip.intersect(screen_bounds(t, item->get_rect())) : walk.clip;
    walk = {walk.pass, t, chain, z, clip};
  } else {
    // A plain node breaks the chains: below it, items start again from their canvas's origin.
    walk = {walk.pass, _bases[walk.pass], {1, 1, 1, 1}, 0, walk.clip};
  }
  for (const auto& child : node->children()) visit(child.get(), walk);
}

}  // namespace zad
