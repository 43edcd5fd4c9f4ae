#pragma once
// Container: a control that places its children itself (boxes, grids, margins, centring, panels,
// scroll boxes). Children ask for a new layout (queue_sort) when their minimum size, size flags or
// visibility change, or when one comes or goes; the layout runs in GuiInput's layout pass, before
// drawing, parents before children. A container's own minimum size follows from its children's.
//
// Only visible control children that are not top-level (popups) are laid out.

#include <vector>

#include "engine/ui/control.h"

namespace zad {

class Container : public Registered<Container, Control> {
public:
  static constexpr const char* TYPE_NAME = "Container";

  Container();

  // Asks for a layout in the next pass (no-op outside a tree: entering asks again).
  void queue_sort();
  bool sort_pending() const { return _sort_pending; }
  // Lays the children out now (GuiInput's pass calls it).
  void sort_now();

  // Places a child in `rect`, honouring its size flags: without FILL it keeps its minimum size
  // and sits at the begin, centre or end as its SHRINK flag says.
  void fit_child_in_rect(Control* child, const Rect2& rect);

  Signal<> pre_sort_children;
  Signal<> sort_children;

protected:
  virtual void _sort_children() {}
  std::vector<Control*> layout_children() const;

private:
  bool _sort_pending = false;
};

}  // namespace zad
