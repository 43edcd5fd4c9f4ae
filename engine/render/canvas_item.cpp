/*
 * Works out what an item inherits from the nodes above it: transform, modulation, z index,
 * material and canvas layer. Nothing is cached, so each call walks the parents again and sees
 * their present values. The first four follow parent_item() and end at the first parent that is
 * not a CanvasItem, while the layer search passes through any node.
 */
#include "engine/render/canvas_item.h"

#include "engine/render/material.h"
#include "engine/resources/resource.h"
#include "engine/scene2d/canvas_layer.h"

namespace zad {
namespace {
constexpr int Z_LIMIT = 4096;

// The transform and modulation chains stop at the first ancestor that is not a canvas item
// (a plain Node or a CanvasLayer): what is below it starts again from its canvas's origin.
const CanvasItem* parent_item(const CanvasItem& item) { return dynamic_cast<const CanvasItem*>(item.parent()); }
}  // namespace

void CanvasItem::bind(ClassBuilder<CanvasItem>& b) {
  b.property("modulate", &CanvasItem::get_modulate, &CanvasItem::set_modulate);
  b.property("self_modulate", &CanvasItem::get_self_modulate, &CanvasItem::set_self_modulate);
  b.field("z_index", &CanvasItem::z_index);
  b.field("z_as_relative", &CanvasItem::z_as_relative);
  b.field("use_parent_material", &CanvasItem::use_parent_material);
  b.field("material", &CanvasItem::material);
  b.method("queue_redraw", &CanvasItem::queue_redraw);
  b.method("has_shader_material", &CanvasItem::has_shader_material);
  b.method("set_shader_parameter", &CanvasItem::set_shader_parameter, {"name", "value"});
  b.method("get_shader_parameter", &CanvasItem::get_shader_parameter, {"name"});
}

Transform2D CanvasItem::get_global_transform() const {
  Transform2D t = get_transform();
  // Each parent multiplies on the left, so a point goes through the item's own transform first and
  // the outermost ancestor's last.
  for (const CanvasItem* p = parent_item(*this); p; p = parent_item(*p)) t = p->get_transform() * t;
  return t;
}

Color CanvasItem::get_modulate_in_tree() const {
  Color c = self_modulate * modulate;
  for (const CanvasItem* p = parent_item(*this); p; p = parent_item(*p)) c = c * p->modulate;
  return c;
}

int CanvasItem::get_effective_z_index() const {
  int z = z_index;
  if (z_as_relative) {
    if (const CanvasItem* p = parent_item(*this)) z += p->get_effective_z_index();
  }
  // The limit applies at every level of the recursion: a parent at 4000 with a relative child of
  // 200 gives 4096, and a grandchild of -100 then gets 3996, not 4100.
  return std::clamp(z, -Z_LIMIT, Z_LIMIT);
}

std::shared_ptr<Material> CanvasItem::effective_material() const {
  const CanvasItem* item = this;
  // The walk ends at the first item with the flag clear, even if its material is null; it does not
  // look further up for one that is set.
  while (item->use_parent_material) {
    item = parent_item(*item);
    if (!item) return nullptr;
  }
  return item->material;
}

bool CanvasItem::has_shader_material() const {
  return dynamic_cast<ShaderMaterial*>(effective_material().get()) != nullptr;
}

void CanvasItem::set_shader_parameter(const std::string& name, const Value& value) {
  // The returned shared_ptr is gone once m is set; the item that owns the material keeps it alive
  // for the call.
  if (auto* m = dynamic_cast<ShaderMaterial*>(effective_material().get())) m->set_shader_parameter(name, value);
}

Value CanvasItem::get_shader_parameter(const std::string& name) const {
  auto* m = dynamic_cast<ShaderMaterial*>(effective_material().get());
  return m ? m->get_shader_parameter(name) : Value();
}

CanvasLayer* CanvasItem::get_canvas_layer() const {
  for (Node* n = parent(); n; n = n->parent()) {
    if (auto* layer = dynamic_cast<CanvasLayer*>(n)) return layer;
  }
  return nullptr;
}

}  // namespace zad
