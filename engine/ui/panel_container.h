#pragma once
// PanelContainer: a panel whose children fill the inside of its "panel" style box (the box's
// content margins keep them off the border). Its minimum size is its largest child's plus those
// margins.

#include "engine/ui/container.h"

namespace zad {

class PanelContainer : public Registered<PanelContainer, Container> {
public:
  static constexpr const char* TYPE_NAME = "PanelContainer";

  PanelContainer() { mouse_filter = MouseFilter::Stop; }

  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;

protected:
  void _sort_children() override;
};

}  // namespace zad
