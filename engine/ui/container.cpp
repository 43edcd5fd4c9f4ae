/*
 * Collects layout requests and runs them. queue_sort hands the container to GuiInput once per
 * pending layout, and sort_now later calls the derived class's _sort_children between two signals.
 * layout_children and fit_child_in_rect are the tools for that step.
 */
#include "engine/ui/container.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/gui_input.h"

namespace zad {

Container::Container() { mouse_filter = MouseFilter::Pass; }

void Container::queue_sort() {
  if (!is_inside_tree()) return;
  if (_sort_pending) return;
  _sort_pending = true;
  GuiInput::of(*get_tree()).queue_sort(this);
}

void Container::sort_now() {
  // Cleared first, so a queue_sort raised during the layout asks for another pass.
  _sort_pending = false;
  // Children may have come or gone since the minimum was cached.
  update_minimum_size();
  pre_sort_children.emit();
  _sort_children();
  sort_children.emit();
  queue_redraw();
}

std::vector<Control*> Container::layout_children() const {
  std::vector<Control*> out;
  for (const auto& child : children()) {
    auto* c = dynamic_cast<Control*>(child.get());
    if (c && c->is_visible() && !c->is_top_level() && !c->is_queued_for_deletion()) out.push_back(c);
  }
  return out;
}

void Container::fit_child_in_rect(Control* child, const Rect2& rect) {
  const Vector2 min = child->get_combined_minimum_size();
  Rect2 r = rect;
  auto axis = [](double& pos, double& len, double min_len, int flags) {
    // FILL wins over the SHRINK flags. Otherwise a child of minimum 30 in a slot of 100 moves by
    // 35 for SHRINK_CENTER or 70 for SHRINK_END and keeps length 30.
    if (flags & SIZE_FILL) return;
    double free = len - min_len;
    if (flags & SIZE_SHRINK_CENTER) {
      pos += std::floor(free / 2);
    } else if (flags & SIZE_SHRINK_END) {
      pos += free;
    }
    len = min_len;
  };
  axis(r.position.x, r.size.x, min.x, child->get_h_size_flags());
  axis(r.position.y, r.size.y, min.y, child->get_v_size_flags());
  child->fit_in_rect(r);
}

}  // namespace zad
